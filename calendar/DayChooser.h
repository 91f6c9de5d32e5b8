// Choosing a day: the days of a range on which every wanted activity is
// suitable (宜), that clash with none of the people concerned, and that meet
// the options chosen. One search, shared by the window's 择日 page and the
// command line's `find`.
#pragma once

#include "Holidays.h"

#include <chrono>
#include <string>
#include <vector>

namespace lunova::calendar {

struct DayChoice {
    std::chrono::sys_days first{};
    std::chrono::sys_days last{};
    std::vector<std::string> activities;  // all must be among the day's 宜, each as a whole name
    std::vector<int> avoidClash;          // zodiac branches (0 鼠 … 11 猪) the day must not clash with
    bool huangdaoOnly = false;            // only 黄道 days
    bool weekendsOnly = false;            // only Saturdays and Sundays
    // Only days people are off work by this schedule: 休 days, and Saturdays
    // and Sundays that are not 班. None for every day.
    const HolidaySchedule* daysOffBy = nullptr;
    bool notAmongJi = false;              // leave out days that name a wanted activity among their 忌
};

// The days that meet the choice, in date order. Days outside the almanac are
// never chosen; an empty `activities` chooses by the other conditions alone.
// Only the dates: a day's facts are over a kilobyte, and a choice over the
// whole almanac can pick some fifteen thousand days, so whoever shows them
// works out a day's facts when it shows that day.
std::vector<std::chrono::sys_days> ChosenDates(const DayChoice& choice);

}  // namespace lunova::calendar
