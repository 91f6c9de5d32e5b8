// The pieces of JSON that the day objects are written with, appended to a
// string as they come.
#pragma once

#include <string>
#include <string_view>

namespace lunova::present {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest, Chinese included, as UTF-8, with U+FFFD for each byte that is not.
void AppendJsonString(std::string& out, std::string_view text);

// Names parted by spaces, as an array of strings; runs of spaces part no empty names.
void AppendJsonNames(std::string& out, std::string_view names);

// `"key":` after a comma, or without one for the first key of an object. A
// key is one of lunova's own names, plain ASCII that needs no escaping.
void AppendJsonKey(std::string& out, std::string_view key);
void AppendJsonFirstKey(std::string& out, std::string_view key);

}  // namespace lunova::present
