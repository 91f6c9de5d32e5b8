// The heading over a month's calendar: the Gregorian year and month, then the
// lunar year and months the month lies in, as a reader of a printed almanac
// expects them.
#pragma once

#include <chrono>
#include <string>

namespace lunova::present {

// 2024年2月  甲辰年 腊月—正月: the stem-branch of the lunar year in which the
// month ends, and the lunar months of its first and last days (one when they
// are the same). Outside the lunar table, 1850年1月 alone.
std::string MonthHeading(std::chrono::year_month month);

}  // namespace lunova::present
