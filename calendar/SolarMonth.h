// The solar months (节月) of the almanac: twelve a year, each opening on the
// calendar day, China Standard Time, of an even-numbered term (小寒 opens 丑,
// 立春 寅, 惊蛰 卯, … 大雪 子); the solar year they make begins at 立春.
#pragma once

#include "Sexagenary.h"

#include <chrono>
#include <optional>

namespace lunova::calendar {

struct SolarMonth {
    int branch = 0;                // 0 子 … 11 亥
    int solarYear = 0;             // the Gregorian year whose 立春 began the solar year
    StemBranch stemBranch{0};      // the month's stem by the stem of its solar year
    std::chrono::sys_days opened;  // the day of its opening term
    std::chrono::sys_days next;    // the day the month after it opens
};

// Nothing outside the solar-term table, nor in its last month, whose end the
// table cannot tell.
std::optional<SolarMonth> SolarMonthOf(std::chrono::sys_days day);

}  // namespace lunova::calendar
