// The Chinese names of a day: its weekday, and its lunar date for the days
// LunarDateOf knows.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace lunova::calendar {

struct LunarDate;

// 星期一 … 星期日, for the ISO weekday 1 (Monday) … 7 (Sunday); throws
// std::out_of_range for any other number.
std::string_view WeekdayName(unsigned iso);

// Month name followed by day name, as the day detail's first line has always
// written them: 冬月十一, 一月初一, 蜡月三十, or 闰四初一 in a leap month (no 月
// then); empty for a day LunarDateOf does not know.
std::string LunarDateText(std::chrono::sys_days date);
std::string LunarDateText(const LunarDate& lunar);

// The customary names, which everything else writes: 正月初一, 冬月十一, 腊月三十,
// or 闰四月初一 in a leap month; empty for a day LunarDateOf does not know.
std::string CustomaryLunarDateText(std::chrono::sys_days date);
std::string CustomaryLunarDateText(const LunarDate& lunar);

// The two halves of the customary names: 正月, 闰二月, 腊月; 初一 … 三十.
std::string CustomaryMonthText(const LunarDate& lunar);
std::string LunarDayText(int day);

}  // namespace lunova::calendar
