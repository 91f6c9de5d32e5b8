// The almanac engine: a day's entry, the seven texts of the almanac table,
// for every day from 1 January 1901 to 31 December 2050.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lunova::calendar {

inline constexpr std::chrono::sys_days kFirstAlmanacDay{std::chrono::year{1901} / 1 / 1};
inline constexpr std::chrono::sys_days kLastAlmanacDay{std::chrono::year{2050} / 12 / 31};

struct AlmanacEntry {
    std::string wuxing;     // 五行: nayin and day officer
    std::string chong;      // 冲: the clash
    std::string yi;         // 宜
    std::string ji;         // 忌
    std::string pengzu;     // 彭祖百忌
    std::string jishen;     // 吉神宜趋
    std::string xiongshen;  // 凶神宜忌

    bool operator==(const AlmanacEntry&) const = default;
};

// The solar months of the almanac: each opens on the calendar day, in China
// Standard Time, on which its solar term (立春 for 寅, 惊蛰 for 卯, …) falls.
// They are read from the solar-term table (SolarMonth.h); an instance only
// bounds them to the Gregorian years it was made for.
class SolarMonths {
public:
    SolarMonths(int firstYear, int lastYear);  // the Gregorian years to cover

    // 0 子 … 11 亥; nothing outside the years covered.
    std::optional<int> MonthBranch(std::chrono::sys_days day) const;

private:
    std::chrono::sys_days first_;  // the day 子 opened in the year before firstYear
    std::chrono::sys_days last_;   // 31 December of lastYear
};

class Almanac {
public:
    Almanac();  // covers the whole almanac range

    // Nothing for a day outside kFirstAlmanacDay to kLastAlmanacDay.
    std::optional<AlmanacEntry> EntryFor(std::chrono::sys_days day) const;
    std::optional<int> MonthBranch(std::chrono::sys_days day) const;

private:
    SolarMonths months_;
};

}  // namespace lunova::calendar
