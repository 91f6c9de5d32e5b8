// Between Qt's dates, which the window's pickers hold, and the calendar's.
#pragma once

#include <QDate>

#include <chrono>

namespace lunova::present {

QDate ToQDate(std::chrono::year_month_day date);
inline QDate ToQDate(std::chrono::sys_days day) { return ToQDate(std::chrono::year_month_day{day}); }

std::chrono::year_month_day ToYearMonthDay(QDate date);
inline std::chrono::sys_days ToSysDays(QDate date) { return std::chrono::sys_days{ToYearMonthDay(date)}; }

}  // namespace lunova::present
