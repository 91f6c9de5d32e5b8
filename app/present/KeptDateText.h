// A kept date as people read it, and as a calendar file carries it so that
// Lunova can read it back: 农历八月十五, 公历10月1日; lunar;8;0;15;1946;1.
#pragma once

#include "KeptDate.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lunova::present {

// The month and day as kept: 八月十五, 闰二月三十; 10月1日.
QString KeptMonthDayWritten(const calendar::KeptDate& date);
// The same with its calendar before it: 农历八月十五, 公历10月1日.
QString KeptDateWritten(const calendar::KeptDate& date);

// Whether some year has the Gregorian month and day: 2-29 it does, 2-30 not.
bool GregorianDayExists(int month, int day);

// Everything of the date but its name, as one line of plain ASCII: the
// calendar, month, leap (0 or 1), day, year of birth (empty for none) and
// lead, parted by semicolons: lunar;8;0;15;1946;1, solar;10;0;1;;3.
std::string KeptDateCode(const calendar::KeptDate& date);
// The date a code gives, under `name`; nothing for a code that is none or
// names a date that is in no year.
std::optional<calendar::KeptDate> ReadKeptDateCode(std::string_view code, std::string name);

}  // namespace lunova::present
