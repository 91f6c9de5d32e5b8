#include "KeptDate.h"

#include "Almanac.h"
#include "LunarDate.h"

#include <algorithm>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

// Where the date falls in a year of its own calendar: a lunar year as
// AnniversaryIn places it, a Gregorian one on the month's last day when the
// month is shorter (29 February in a common year on the 28th).
std::optional<sys_days> DayInYear(const KeptDate& date, int year) {
    if (date.calendar == KeptDate::Calendar::Lunar) return AnniversaryIn(year, date.month, date.leap, date.day);
    const year_month month{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(date.month)}};
    if (!month.ok() || date.day < 1) return std::nullopt;
    const auto last = year_month_day_last{month.year(), month_day_last{month.month()}}.day();
    return sys_days{month / std::min(std::chrono::day{static_cast<unsigned>(date.day)}, last)};
}

// The year of a day of the calendar in the date's own calendar.
int YearOf(const KeptDate& date, sys_days day) {
    if (date.calendar == KeptDate::Calendar::Lunar) return LunarDateOf(day)->year;
    return static_cast<int>(year_month_day{day}.year());
}

}  // namespace

std::optional<sys_days> NextDayOf(const KeptDate& date, sys_days from) {
    from = std::max(from, kFirstAlmanacDay);
    if (from > kLastAlmanacDay) return std::nullopt;
    int year = YearOf(date, from);
    if (date.birthYear) year = std::max(year, *date.birthYear);
    // The day in the year of `from` may have passed already; the next year's has not.
    for (const int candidate : {year, year + 1})
        if (const auto day = DayInYear(date, candidate); day && *day >= from)
            return InAlmanacRange(*day) ? day : std::nullopt;
    return std::nullopt;
}

std::optional<Age> AgeOn(const KeptDate& date, sys_days day) {
    if (!date.birthYear || !InAlmanacRange(day)) return std::nullopt;
    const int year = YearOf(date, day);
    const auto birthday = DayInYear(date, year);
    if (!birthday) return std::nullopt;
    const int full = year - *date.birthYear - (day < *birthday ? 1 : 0);
    if (full < 0) return std::nullopt;  // not born yet
    // A lunar birthday's year is a lunar one already; a Gregorian birth date
    // lies in the lunar year of its own day.
    int bornInLunarYear = *date.birthYear;
    if (date.calendar == KeptDate::Calendar::Solar) {
        const auto born = DayInYear(date, *date.birthYear);
        const auto lunar = born ? LunarDateOf(*born) : std::nullopt;
        if (!lunar) return std::nullopt;
        bornInLunarYear = lunar->year;
    }
    return Age{full, LunarDateOf(day)->year - bornInLunarYear + 1};
}

}  // namespace lunova::calendar
