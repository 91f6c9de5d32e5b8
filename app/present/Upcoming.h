// The coming days as a person wants them told: their own kept dates, the
// festivals, the solar terms and the public holidays' days off and working
// days, each with the days left and its lunar date, a birthday with the age.
// The command line lists them; the window can show the same rows.
#pragma once

#include "Holidays.h"
#include "KeptDate.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

enum class UpcomingKind { Mine, Festival, Term, Holiday };

// As the rows' kind is written: mine, festival, term, holiday.
std::string_view UpcomingKindName(UpcomingKind kind);

struct UpcomingRow {
    std::chrono::sys_days day;
    int daysLeft = 0;                                 // 0 today
    std::string name;                                 // 奶奶生日, 春节, 清明, 春节 休
    UpcomingKind kind = UpcomingKind::Mine;
    std::string lunar;                                // the day's lunar date: 八月十五, 闰二月初一
    std::optional<calendar::Age> age;                 // a kept birthday's on the day
    std::optional<int> lead;                          // a kept date's reminder lead, in days
    std::optional<std::chrono::sys_seconds> instant;  // a solar term's
    std::string keptCode;                             // a kept date's KeptDateCode, for a file to carry
};

// The days a file of the kept dates alone runs over, as a calendar feed
// does: from `today` to 31 December ten years on, or to the calendar's last day.
int DaysOfTheComingYears(std::chrono::sys_days today);

// The kept dates' rows alone, of the `count` days from `today`, in date order.
std::vector<UpcomingRow> KeptDateRows(std::chrono::sys_days today, int count,
                                      std::span<const calendar::KeptDate> kept);

// The rows of the `count` days from `today` (today the first), in date
// order; on one day the kept dates first, by name as given, then the terms,
// festivals and holidays as a calendar feed orders them (CalendarFeed). Days
// beyond the calendar have none.
std::vector<UpcomingRow> UpcomingRows(std::chrono::sys_days today, int count,
                                      std::span<const calendar::KeptDate> kept,
                                      const calendar::HolidaySchedule& holidays);

// The kept date that falls first on or after `from`, with its days left from
// there; of dates on one day, the first as given. Nothing when none is kept,
// or none falls within the calendar's range.
std::optional<UpcomingRow> NextKeptDate(std::chrono::sys_days from, std::span<const calendar::KeptDate> kept);

// Its countdown, as an almanac page tells it from its own day: 奶奶生日 还有12天,
// and on the day itself 今天是奶奶生日.
std::string KeptCountdownText(const UpcomingRow& row);

// What the row is, as a person reads it: the name, and for a birthday the
// age (奶奶生日 (80周岁, 虚岁81)).
std::string UpcomingWhat(const UpcomingRow& row);

}  // namespace lunova::present
