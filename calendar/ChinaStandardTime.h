// China Standard Time (UTC+8), the time the almanac's days and terms are told in.
#pragma once

#include <chrono>

namespace lunova::calendar {

inline constexpr std::chrono::hours kChinaStandardTime{8};

// The calendar day, China Standard Time, on which an instant falls.
constexpr std::chrono::sys_days ChinaStandardDay(std::chrono::sys_seconds instant) {
    return std::chrono::floor<std::chrono::days>(instant + kChinaStandardTime);
}

}  // namespace lunova::calendar
