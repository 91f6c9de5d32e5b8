// Choosing a day: the days of a range on which every wanted activity is
// suitable (宜), that clash with none of the people concerned, and that meet
// the options chosen. One search, shared by the window's 择日 page and the
// command line's `find`.
#pragma once

#include "Almanac.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::calendar {

struct DayChoice {
    std::chrono::sys_days first{};
    std::chrono::sys_days last{};
    std::vector<std::string> activities;  // all must be among the day's 宜, each as a whole name
    std::vector<int> avoidClash;          // zodiac branches (0 鼠 … 11 猪) the day must not clash with
    bool huangdaoOnly = false;            // only 黄道 days
    bool weekendsOnly = false;            // only Saturdays and Sundays
    bool notAmongJi = false;              // leave out days that name a wanted activity among their 忌
};

// The days that meet the choice, in date order. Days outside the almanac are
// never chosen; an empty `activities` chooses by the other conditions alone.
// Only the dates: a day's facts are over a kilobyte, and a choice over the
// whole almanac can pick some fifteen thousand days, so whoever shows them
// works out a day's facts when it shows that day.
std::vector<std::chrono::sys_days> ChosenDates(const DayChoice& choice);

// The almanac's texts of a day (as table `data` stores them), for showing a
// chosen day's whole entry without a database; nothing outside the almanac.
std::optional<AlmanacEntry> EntryOfDay(std::chrono::sys_days day);

// The activities the almanac knows: every name that some day lists among its
// 宜 or 忌, in a stable order (the order of first appearance in the month table),
// but for the stock phrases.
const std::vector<std::string_view>& KnownActivities();

// The stock phrases that stand in the 宜 and 忌 lists among the activities:
// 诸事不宜 (nothing is suitable) and 馀事勿取 (take up nothing else). They name
// nothing a person does, so no one can choose a day for them.
bool IsStockPhrase(std::string_view name);

// Up to `count` known activities nearest to an unknown name (sharing the most
// characters, then closest in length), for "did you mean".
std::vector<std::string_view> NearestActivities(std::string_view name, std::size_t count = 3);

// The animal's branch for one of 鼠牛虎兔龙蛇马羊猴鸡狗猪; nothing for any other text.
std::optional<int> ZodiacBranchNamed(std::string_view animal);

// The animal of the lunar year in which a person was born (the year turns on 正月初一).
std::optional<int> ZodiacBranchOfBirth(std::chrono::sys_days born);

}  // namespace lunova::calendar
