// The clash (冲) and the 煞 of a day or a double hour, by its stem and branch.
#pragma once

#include "Sexagenary.h"

#include <string_view>

namespace lunova::calendar {

// "冲马(甲午)" for 庚子: the animal of the opposite branch, with the stem four
// places on. One of sixty constant texts, made once.
std::string_view ClashText(StemBranch sb);

// Where the 煞 lies, by the branch's triad: 申子辰 南, 寅午戌 北, 亥卯未 西, 巳酉丑 东.
std::string_view ShaDirection(int branch);

}  // namespace lunova::calendar
