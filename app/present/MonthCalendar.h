// A month as a calendar of weeks shows it, the same in the window, on paper
// and in the terminal: which days its rows hold, and what a day's cell says
// under its date.
#pragma once

#include "DayFacts.h"

#include <chrono>
#include <string>

namespace lunova::present {

enum class WeekStart { Monday, Sunday };

// The first day of the month's first row, which may lie in the month before.
std::chrono::sys_days FirstDayShown(std::chrono::year_month month, WeekStart start);
// How many rows of seven days the month needs: 4 to 6.
int WeeksOf(std::chrono::year_month month, WeekStart start);

// What a cell says under its date: the first festival where one falls, else
// the solar term that falls on the day, else the lunar day, which on 初一 is
// the lunar month's name (正月, 闰二月, 腊月).
struct MonthCellText {
    enum class Kind { LunarDay, LunarMonth, Term, Festival };
    std::string text;
    Kind kind = Kind::LunarDay;
};
MonthCellText CellTextOf(const calendar::DayFacts& facts);

// 2024年2月　农历腊月—正月　癸卯年—甲辰年　乙丑月—丙寅月: the month, and the lunar
// months, years and solar months' stem-branches its days fall in. The brief
// heading leaves out the solar months, to fit over a terminal's month, and
// spans with ～ (腊月～正月), which no terminal draws narrow or wide as it likes.
enum class HeadingDetail { Full, Brief };
std::string MonthHeading(std::chrono::year_month month, HeadingDetail detail = HeadingDetail::Full);

// 公历2027年2月6日 星期六 农历正月初一 春节 休: a cell as a screen reader reads it.
std::string CellSentence(const calendar::DayFacts& facts);

}  // namespace lunova::present
