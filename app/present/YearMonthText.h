// The one reading of a year and a month, and of a date, as people type them:
// in the window's boxes and on the command line alike.
#pragma once

#include "LunarDate.h"

#include <QString>

#include <chrono>
#include <optional>

namespace lunova::present {

enum class YearMonthFault { None, NotAYear, NotAMonth };

struct YearMonthReading {
    std::optional<std::chrono::year_month> month;
    YearMonthFault fault = YearMonthFault::None;  // why there is none
};

// A year of one to four digits; digits may be full-width and blanks may stand
// around them (NormalizedNumberText).
std::optional<std::chrono::year> ReadYear(const QString& text);

// A year of one to four digits and a month of one or two from 1 to 12; digits
// may be full-width and blanks may stand around them (NormalizedNumberText).
YearMonthReading ReadYearMonth(const QString& yearText, const QString& monthText);

enum class DateFault { None, NotADate, NoSuchDay, NoSuchLunarDay };

struct DateReading {
    std::optional<std::chrono::year_month_day> day;
    DateFault fault = DateFault::None;  // why there is none
    std::optional<calendar::LunarDate> lunar;  // the lunar date asked for, when one was
};

// YYYY-MM-DD, with the digits and blanks of a year and a month: 2013-01-05,
// ２０１３－０１－０５; or a lunar date (ReadLunarDate), 农历2027-01-01 or
// 2027年正月初一.
DateReading ReadDate(const QString& text);

// A Gregorian month and day without a year, as a yearly date is given: 10-01,
// 2-29, ２－２９; nothing when the text is no month and day or the day is in
// no year (2-30).
std::optional<std::chrono::month_day> ReadMonthDay(const QString& text);

}  // namespace lunova::present
