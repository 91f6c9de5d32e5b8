// A date a person keeps, which recurs every year: a lunar month-day, such as
// a grandparent's 忌日 on 三月初八 or a mother's birthday on 八月十五, or a
// Gregorian one. A birthday keeps the year of birth too, in the same
// calendar, so that the age can be told.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace lunova::calendar {

struct KeptDate {
    enum class Calendar { Lunar, Solar };

    std::string name;              // unique among the dates kept
    Calendar calendar = Calendar::Lunar;
    int month = 0;                 // 1 to 12
    bool leap = false;             // a lunar leap month (闰二月); never for a Gregorian date
    int day = 0;                   // 1 to 30 for a lunar date, 1 to 31 for a Gregorian one
    // The year of birth in the date's own calendar: for a lunar birthday the
    // lunar year, named by the Gregorian year of its 正月初一 (LunarDate::year);
    // for a Gregorian one the Gregorian year. Nothing for a date that is no birthday.
    std::optional<int> birthYear;
    int lead = 1;                  // reminded this many days before the day, and on it

    bool operator==(const KeptDate&) const = default;
};

// The first day on or after `from` on which the date falls. A lunar date
// falls as AnniversaryIn places it (a 三十 in a month of 29 days on its 廿九,
// a leap-month date in a year without that leap month in the regular month),
// a 29 February in a common year on the 28th. Never before the birth of a
// birthday. Nothing when that day lies beyond the calendar's range.
std::optional<std::chrono::sys_days> NextDayOf(const KeptDate& date, std::chrono::sys_days from);

// A person's age on a day their birthday falls: 周岁, the whole years since
// birth, and 虚岁, one at birth and one more at every 正月初一 (the lunar
// years counted, whatever the birthday's calendar).
struct Age {
    int full = 0;     // 周岁
    int nominal = 0;  // 虚岁
    bool operator==(const Age&) const = default;
};

// The age on `day`, one on which NextDayOf places the birthday; nothing for a
// date without a birth year or a day outside the calendar's range.
std::optional<Age> AgeOn(const KeptDate& date, std::chrono::sys_days day);

}  // namespace lunova::calendar
