/*
 * Builds the rows of the coming days out of the kept dates and the calendar feed's events, and
 * words them for display. Row fills in what every row has; KeptRow adds what belongs to a kept
 * date, and UpcomingRows adds a feed event's instant. Both list builders count `today` as the
 * first day and put their rows in date order at the end, through ByDay. NextKeptDate needs no
 * list: it keeps the earliest day found so far.
 */
#include "Upcoming.h"

#include "Almanac.h"
#include "CalendarFeed.h"
#include "DateCn.h"
#include "KeptDateText.h"

#include <algorithm>

namespace lunova::present {

namespace {

using namespace std::chrono;

constexpr unsigned kEveryFeedKind = static_cast<unsigned>(FeedKind::Terms) |
                                    static_cast<unsigned>(FeedKind::Festivals) |
                                    static_cast<unsigned>(FeedKind::Holidays);

// There is no default case, so a compiler that checks switches can point out a new FeedKind.
// Holidays leaves by the return below the switch.
UpcomingKind KindOf(FeedKind kind) {
    switch (kind) {
        case FeedKind::Terms: return UpcomingKind::Term;
        case FeedKind::Festivals: return UpcomingKind::Festival;
        case FeedKind::Holidays: break;
    }
    return UpcomingKind::Holiday;
}

UpcomingRow Row(sys_days today, sys_days day, std::string name, UpcomingKind kind) {
    UpcomingRow row;
    row.day = day;
    row.daysLeft = static_cast<int>((day - today).count());
    row.name = std::move(name);
    row.kind = kind;
    row.lunar = calendar::CustomaryLunarDateText(day);
    return row;
}

UpcomingRow KeptRow(sys_days today, sys_days day, const calendar::KeptDate& date) {
    UpcomingRow row = Row(today, day, date.name, UpcomingKind::Mine);
    row.age = calendar::AgeOn(date, day);
    row.lead = date.lead;
    row.keptCode = KeptDateCode(date);
    return row;
}

// The kept dates come first and the feed's in its order; a stable sort keeps that within a day.
void ByDay(std::vector<UpcomingRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const UpcomingRow& a, const UpcomingRow& b) { return a.day < b.day; });
}

}  // namespace

std::string_view UpcomingKindName(UpcomingKind kind) {
    switch (kind) {
        case UpcomingKind::Mine: return "mine";
        case UpcomingKind::Festival: return "festival";
        case UpcomingKind::Term: return "term";
        case UpcomingKind::Holiday: break;
    }
    return "holiday";
}

int DaysOfTheComingYears(sys_days today) {
    // The + 1 counts today itself, so the result serves as the `count` of KeptDateRows. From
    // 2025-12-31 to 2035-12-31 are 3652 days, which gives 3653, unless the almanac ends sooner.
    // For a `today` past the almanac's last day it is 0 or less, and KeptDateRows then gives no
    // rows.
    const sys_days last =
        std::min(sys_days{(year_month_day{today}.year() + years{10}) / December / 31}, calendar::kLastAlmanacDay);
    return static_cast<int>((last - today).count()) + 1;
}

std::vector<UpcomingRow> KeptDateRows(sys_days today, int count, std::span<const calendar::KeptDate> kept) {
    std::vector<UpcomingRow> rows;
    if (count < 1) return rows;
    const sys_days last = today + days{count - 1};
    for (const calendar::KeptDate& date : kept) {
        // One kept date gives a row for each of its days in the span. The search goes on from the
        // day after the one found; from the same day it would find that day again without end.
        for (auto day = calendar::NextDayOf(date, today); day && *day <= last;
             day = calendar::NextDayOf(date, *day + days{1})) {
            rows.push_back(KeptRow(today, *day, date));
        }
    }
    ByDay(rows);
    return rows;
}

std::optional<UpcomingRow> NextKeptDate(sys_days from, std::span<const calendar::KeptDate> kept) {
    std::optional<UpcomingRow> next;
    for (const calendar::KeptDate& date : kept) {
        const auto day = calendar::NextDayOf(date, from);
        // An equal day does not replace the one held, so of two dates on one day the first given
        // wins.
        if (!day || (next && next->day <= *day)) continue;
        next = KeptRow(from, *day, date);
    }
    return next;
}

std::string KeptCountdownText(const UpcomingRow& row) {
    if (row.daysLeft == 0) return "今天是" + row.name;
    return row.name + " 还有" + std::to_string(row.daysLeft) + "天";
}

std::vector<UpcomingRow> UpcomingRows(sys_days today, int count, std::span<const calendar::KeptDate> kept,
                                      const calendar::HolidaySchedule& holidays) {
    std::vector<UpcomingRow> rows = KeptDateRows(today, count, kept);
    // Checked here as well: with a count of 0 the feed's last day below would fall before `today`.
    if (count < 1) return rows;
    for (FeedEvent& event : FeedEvents(today, today + days{count - 1}, kEveryFeedKind, holidays)) {
        // The summary is moved out of the event, so the name is not to be read from it after this;
        // the day, kind and instant still are.
        rows.push_back(Row(today, event.day, std::move(event.summary), KindOf(event.kind)));
        rows.back().instant = event.instant;
    }
    ByDay(rows);
    return rows;
}

std::string UpcomingWhat(const UpcomingRow& row) {
    if (!row.age) return row.name;
    return row.name + " (" + std::to_string(row.age->full) + "周岁, 虚岁" + std::to_string(row.age->nominal) + ')';
}

}  // namespace lunova::present
