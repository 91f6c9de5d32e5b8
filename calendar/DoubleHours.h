// The twelve double hours (时辰) of a day.
#pragma once

#include "Sexagenary.h"

#include <array>
#include <string_view>

namespace lunova::calendar {

// One double hour (时辰). 子 runs from 23:00 of the evening before to 00:59.
struct HourFacts {
    int branch = 0;          // 0 子 … 11 亥
    std::string_view start;  // "23:00"
    std::string_view end;    // "00:59"
    StemBranch ganzhi{0};    // the hour's stem and branch
    std::string_view god;    // its officer god, one of the twelve (青龙 … 勾陈)
    bool lucky = false;      // 吉 under a 黄道 god, 凶 under a 黑道 one
    std::string_view clash;  // "冲马(甲午)": the animal it clashes with, and that hour's stem-branch
    std::string_view sha;    // the direction of its 煞: 东, 南, 西 or 北
};

// 子 first; the 子 hour that begins at 23:00 of the evening before is the day's own.
// They follow from the day's place in the cycle alone, so the sixty sets are
// worked out once and every day reads its own.
const std::array<HourFacts, 12>& DoubleHoursOf(StemBranch day);

}  // namespace lunova::calendar
