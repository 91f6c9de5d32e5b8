// Simplified text converted through the script tables (ScriptTables.h) the
// way OpenCC converts it: the text cut into the phrase dictionary's longest
// matches, and each piece passed through every step of the configuration's
// chain. Text in characters the tables do not cover is OpenCC's to convert.
#pragma once

#include "ScriptTables.h"

#include <string>
#include <string_view>

namespace lunova::present {

// Every character of the text is ASCII or tabulated.
bool TablesCover(std::string_view text);

// OpenCC's conversion of text the tables cover.
std::string TabledConversion(const ScriptTable& table, std::string_view text);

}  // namespace lunova::present
