// A lunar date as people type it, wherever a date is taken: 农历2027-01-01,
// 农历2023-闰02-15, 2027年正月初一, 2023年闰二月十五, 农历二〇二七年正月初一. The
// month goes by its name or its number (正月 or 一月, 冬月 or 十一月, 腊月 or
// 十二月); the day by its name (初一 … 三十, 二十一 as well as 廿一). Either
// script: 農曆2023年閏二月十五 and 臘月 read as their Simplified forms.
#pragma once

#include "LunarDate.h"

#include <QString>

#include <optional>

namespace lunova::present {

// The lunar date the text names, whether or not it exists; nothing when the
// text is no lunar date.
std::optional<calendar::LunarDate> ReadLunarDate(const QString& text);

// A lunar month and day without a year, as a lunar birthday is given: 8-15,
// 08-15, 闰2-15, 八月十五, 正月初一, 闰二月十五, 腊月三十.
struct LunarMonthDay {
    int month = 0;  // 1 to 12
    bool leap = false;
    int day = 0;  // 1 to 30
};
std::optional<LunarMonthDay> ReadLunarMonthDay(const QString& text);

// 八月十五, 闰二月三十: the month and day as the customary calendar writes them.
QString LunarMonthDayWritten(const LunarMonthDay& date);

// 农历2024年正月三十, 农历2023年闰二月十五: the customary way to write a lunar date.
QString LunarDateWritten(const calendar::LunarDate& lunar);

}  // namespace lunova::present
