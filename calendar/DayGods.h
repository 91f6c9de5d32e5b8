// Where the gods of a day sit: the fetal god (胎神), and the directions of
// the gods of joy (喜神), fortune (福神) and wealth (财神).
#pragma once

#include "Sexagenary.h"

#include <string_view>

namespace lunova::calendar {

// "占门碓 外东南": what the fetal god occupies, and where.
std::string_view FetalGod(StemBranch day);

// By the day's stem, 0 甲 … 9 癸.
std::string_view JoyDirection(int stem);
std::string_view FortuneDirection(int stem);
std::string_view WealthDirection(int stem);

}  // namespace lunova::calendar
