// A day's date in the lunar calendar, computed once from the year table and
// read by the lunar date code, the lunar texts, the year's stem-branch and
// the festivals alike.
#pragma once

#include <chrono>
#include <optional>

namespace lunova::calendar {

struct LunarDate {
    int year = 0;       // the Gregorian year in which its 正月初一 falls
    int month = 0;      // 1 to 12
    bool leap = false;  // a leap month, which repeats the month before it
    int day = 0;        // 1 to 30

    bool operator==(const LunarDate&) const = default;
};

// Nothing outside the Gregorian years 1901 to 2050.
std::optional<LunarDate> LunarDateOf(std::chrono::sys_days date);

}  // namespace lunova::calendar
