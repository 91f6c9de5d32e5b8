#include "CalendarFeed.h"

#include "Almanac.h"
#include "DayFacts.h"
#include "Festivals.h"
#include "IcsLines.h"
#include "SolarTerms.h"

#include <algorithm>
#include <cstdio>

namespace lunova::present {

namespace {

using namespace std::chrono;

constexpr FeedKindChoice kKinds[] = {
    {"terms", "节气", FeedKind::Terms, "the 24 solar terms, each at its instant"},
    {"festivals", "节日", FeedKind::Festivals, "the festivals, each all day"},
    {"holidays", "假日", FeedKind::Holidays,
     "the public holidays' days off (春节 休) and the weekend days worked for them (春节 班), each all day, "
     "as Lunova carries them and the user's holiday file corrects them"},
};

bool Wanted(unsigned kinds, FeedKind kind) { return (kinds & static_cast<unsigned>(kind)) != 0; }

// A term comes once in each Gregorian year, so its index and year name it
// whatever second the ephemerides give its instant.
std::string TermId(const calendar::TermOnDay& term, sys_days day) {
    char text[32];
    std::snprintf(text, sizeof text, "term-%02d-%04d", term.index, static_cast<int>(year_month_day{day}.year()));
    return text;
}

// The festivals' keys, not their places in the table, name them: a festival
// added later leaves the others' ids as they were.
std::string FestivalId(std::string_view name, sys_days day) {
    return "festival-" + std::string(calendar::FestivalNamed(name)->key) + '-' + IcsDate(year_month_day{day});
}

std::string HolidaySummary(std::string_view holiday, calendar::Shift shift) {
    return std::string(holiday) + ' ' + std::string(calendar::ShiftName(shift));
}

}  // namespace

std::span<const FeedKindChoice> FeedKinds() { return kKinds; }

const FeedKindChoice* FeedKindNamed(std::string_view name) {
    for (const FeedKindChoice& kind : kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

std::vector<FeedEvent> FeedEvents(sys_days first, sys_days last, unsigned kinds,
                                  const calendar::HolidaySchedule& holidays) {
    std::vector<FeedEvent> events;
    for (sys_days day = std::max(first, calendar::kFirstAlmanacDay); day <= std::min(last, calendar::kLastAlmanacDay);
         day += days{1}) {
        const auto facts = calendar::FactsOf(day, holidays);
        if (!facts) continue;
        if (Wanted(kinds, FeedKind::Terms) && facts->term)
            events.push_back({FeedKind::Terms, TermId(*facts->term, day),
                              std::string(calendar::SolarTermName(facts->term->index)), day, facts->term->instant});
        if (Wanted(kinds, FeedKind::Festivals))
            for (const std::string_view festival : facts->festivals)
                events.push_back({FeedKind::Festivals, FestivalId(festival, day), std::string(festival), day, {}});
        if (Wanted(kinds, FeedKind::Holidays) && facts->shift != calendar::Shift::None)
            events.push_back({FeedKind::Holidays, "holiday-" + IcsDate(year_month_day{day}),
                              HolidaySummary(facts->holiday, facts->shift), day, {}});
    }
    return events;
}

}  // namespace lunova::present
