// Everything an almanac page tells of a day beyond the seven stored texts: the
// stem-branches of its year, month and day and the year's animal, the solar
// term that falls on it, its festivals and the next ones after it, its
// officer god, lunar mansion and fetal god, the directions of the gods of
// joy, fortune and wealth, its twelve double hours, and its public holiday. Each is a pure function of the
// day over constant tables (the holidays: over the schedule given); nothing
// here is stored.
#pragma once

#include "DoubleHours.h"
#include "Festivals.h"
#include "Holidays.h"
#include "LunarDate.h"
#include "Sexagenary.h"

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::calendar {

// The solar term that falls on a day, China Standard Time.
struct TermOnDay {
    int index = 0;                         // 0 小寒 … 23 冬至, as SolarTermName()
    std::chrono::sys_seconds instant{};    // UTC, to the second
};

struct DayFacts {
    std::chrono::sys_days day{};
    int weekday = 1;                       // 1 Monday … 7 Sunday
    LunarDate lunar;
    StemBranch year{0};                    // of the lunar year: it turns on 正月初一
    std::string_view zodiac;               // the animal of the lunar year
    StemBranch month{0};                   // of the solar month: it turns on the day of its term
    StemBranch dayCycle{0};
    std::optional<TermOnDay> term;         // the term that falls on this day, if one does
    int termInProgress = 0;                // the term the day lies in (the last one on or before it)
    int daysSinceTerm = 0;                 // since that term's day: 0 on the day itself
    int nextTerm = 0;                      // the term after it
    int daysToNextTerm = 0;                // 1 or more
    std::vector<std::string_view> festivals;
    std::optional<ComingFestival> nextFestival;  // the first day after this one with festivals
    std::string_view holiday;              // the public holiday the day belongs to; empty for none
    Shift shift = Shift::None;             // 休, 班, or neither
    Region holidayRegion = Region::Mainland;  // whose schedule the holiday and shift are read from
    std::string_view dayGod;               // 值神, one of the twelve
    bool huangdao = false;                 // 黄道 (true) or 黑道
    std::string_view mansion;              // 星宿, e.g. 角木蛟
    bool mansionLucky = false;             // 吉 or 凶
    std::string_view fetalGod;             // 胎神, e.g. "仓库门 外正南"
    std::string_view joyDirection;         // 喜神, e.g. 东北
    std::string_view fortuneDirection;     // 福神
    std::string_view wealthDirection;      // 财神
    std::span<const HourFacts> hours;      // the twelve, 子 first: constant, the same for every day of its cycle
};

// Nothing for a day outside kFirstAlmanacDay to kLastAlmanacDay. The holiday
// and its 休 or 班 are read from `holidays`, which must outlive the facts.
std::optional<DayFacts> FactsOf(std::chrono::sys_days day,
                                const HolidaySchedule& holidays = HolidaySchedule::BuiltIn());

// "2013-01-05T12:33:38+08:00": an instant in China Standard Time, to the second.
std::string ChinaStandardTimeText(std::chrono::sys_seconds instant);

}  // namespace lunova::calendar
