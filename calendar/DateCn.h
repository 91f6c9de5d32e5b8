// The traditional Chinese lunar calendar for the Gregorian years 1901 to 2050:
// a date's lunar month and day, packed as a lunar date code, and its Chinese name.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace lunova::calendar {

struct LunarDate;

// One year's description of the lunar months that run through it, in its
// four stored bytes (byte 0 first).
struct LunarYearRecord {
    std::array<std::uint8_t, 4> bytes;

    // Set: the month in progress on 1 January is month 12; clear: month 11.
    constexpr bool StartMonthFlag() const { return (bytes[0] & 0x80) != 0; }
    // The lunar day that 1 January is within that month.
    constexpr int StartDay() const { return bytes[0] & 0x7F; }
    // Bit 15 - j: position j of the year's month run has 30 days (else 29).
    constexpr std::uint16_t MonthSizeMask() const {
        return static_cast<std::uint16_t>((bytes[1] << 8) | bytes[2]);
    }
    // 0, or the number of the month that a leap month follows.
    constexpr int LeapMonth() const { return bytes[3]; }
};

inline constexpr int kFirstLunarYear = 1901;
inline constexpr int kLastLunarYear = 2050;

// Index Y - 1901 holds the record of Gregorian year Y.
extern const std::array<LunarYearRecord, kLastLunarYear - kFirstLunarYear + 1> LunarYearTable;

// 1 for 1 January up to 365 or 366 for 31 December.
int DayOfYearNumber(std::chrono::year_month_day date);

// month * 100 + day, negated inside a leap month; 0 outside 1901 to 2050.
int LunarDateCode(std::chrono::sys_days date);

// The names of the day detail's first line, kept as the almanac has always
// written them.
// The lunar month's name: 一月, 冬月, 蜡月, or 闰四 for a leap month (no 月 then).
std::string LunarMonthText(std::chrono::sys_days date);
// The lunar day's name: 初一 to 三十.
std::string LunarDayText(std::chrono::sys_days date);
// Month name followed by day name, such as 冬月十一; empty outside 1901 to 2050.
std::string LunarDateText(std::chrono::sys_days date);
std::string LunarDateText(const LunarDate& lunar);

// The customary names, which everything else writes.
// The lunar month's name: 正月, 二月 … 冬月, 腊月, or 闰二月 for a leap month.
std::string CustomaryLunarMonthText(std::chrono::sys_days date);
// Month name followed by day name, such as 正月初一 or 闰四月初一; empty outside 1901 to 2050.
std::string CustomaryLunarDateText(std::chrono::sys_days date);
std::string CustomaryLunarDateText(const LunarDate& lunar);

// The time of day plays no part: any instant converts as its (UTC) calendar day.
template <class Duration>
int LunarDateCode(std::chrono::sys_time<Duration> instant) {
    return LunarDateCode(std::chrono::floor<std::chrono::days>(instant));
}
template <class Duration>
std::string LunarDateText(std::chrono::sys_time<Duration> instant) {
    return LunarDateText(std::chrono::floor<std::chrono::days>(instant));
}

}  // namespace lunova::calendar
