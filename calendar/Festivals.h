// The festivals a day can carry, reckoned in the Gregorian calendar, the
// lunar calendar or by a solar term.
#pragma once

#include "LunarDate.h"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace lunova::calendar {

enum class FestivalRule {
    Gregorian,     // a Gregorian month and day
    Lunar,         // a lunar month and day, in the regular month of that number, never the leap one
    LunarYearEnd,  // the last day of the lunar year, 廿九 or 三十 of 腊月: the eve of 正月初一
    SolarTerm,     // the day a solar term falls on, China Standard Time
};

struct Festival {
    std::string_view name;
    std::string_view key;  // its name in ASCII (pinyin), for identifiers that must outlive the table's order
    FestivalRule rule;
    int month;      // Gregorian or lunar; the term's index (0 小寒 … 23 冬至) for SolarTerm
    int day;        // Gregorian or lunar; 0 for LunarYearEnd and SolarTerm
    int firstYear;  // the first Gregorian year in which it is kept
};

// In the order a day lists them.
extern const std::array<Festival, 23> kFestivals;

// The festival of that name; null for a name that is none.
const Festival* FestivalNamed(std::string_view name);

// The festivals of a day, given its lunar date and the index of the solar
// term that falls on it, if one does.
std::vector<std::string_view> FestivalsOn(std::chrono::sys_days day, const LunarDate& lunar,
                                          std::optional<int> termOnDay);

// The first day after a day that has festivals, as an almanac page counts
// down to it: 距春节还有52天.
struct ComingFestival {
    std::chrono::sys_days day{};
    int daysLeft = 0;                      // 1 or more
    std::vector<std::string_view> names;   // that day's festivals, as FestivalsOn lists them
};

// The festivals next after `day` (not those of the day itself, which
// FestivalsOn tells), given its lunar date; nothing when none falls after it
// within the almanac's range, up to kLastAlmanacDay.
std::optional<ComingFestival> NextFestivalAfter(std::chrono::sys_days day, const LunarDate& lunar);

}  // namespace lunova::calendar
