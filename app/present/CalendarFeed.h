// The events of a calendar feed: the solar terms at their instants, the
// festivals, and the public holidays' days off (休) and working days (班),
// for a calendar program to show beside the user's own. Each event has an id
// that stays the same from feed to feed, so that importing a feed again
// replaces its events instead of doubling them. The kinds are listed once,
// below: the option, the help, the manual page and the completion read it.
#pragma once

#include "Holidays.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

enum class FeedKind : unsigned { Terms = 1, Festivals = 2, Holidays = 4 };

struct FeedKindChoice {
    std::string_view name;   // as the command line names it: terms
    std::string_view label;  // as a calendar shows it: 节气
    FeedKind kind;
    std::string_view help;   // what its events are, for the help and the manual page
};

// Every kind, in the order a day's events come.
std::span<const FeedKindChoice> FeedKinds();

// Nothing for a name no kind has.
const FeedKindChoice* FeedKindNamed(std::string_view name);

struct FeedEvent {
    FeedKind kind;
    // term-06-2024 (清明 of 2024: the term's index, 0 小寒 … 23 冬至, and its
    // year), festival-chunjie-20240210, holiday-20240210: unique among every
    // event of every kind, and none an almanac day's 20240210.
    std::string id;
    std::string summary;                              // 清明, 春节, 春节 休, 春节 班
    std::chrono::sys_days day;                        // the day it falls on, China Standard Time
    std::optional<std::chrono::sys_seconds> instant;  // a term's; the others last the whole day
};

// The events of the kinds (FeedKind values or'ed together) from `first` to
// `last`, in date order, and on one day in the order of FeedKinds(); the
// holidays as `holidays` has them. Days outside the almanac have none.
std::vector<FeedEvent> FeedEvents(std::chrono::sys_days first, std::chrono::sys_days last, unsigned kinds,
                                  const calendar::HolidaySchedule& holidays);

}  // namespace lunova::present
