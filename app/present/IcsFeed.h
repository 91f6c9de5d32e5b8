// A calendar feed (CalendarFeed) as an iCalendar file (RFC 5545): a solar
// term as an event at its instant, a festival or a holiday's day as an
// all-day event. With no event, the calendar is there all the same.
#pragma once

#include "CalendarFeed.h"
#include "DayStream.h"

#include <chrono>
#include <span>
#include <string>

namespace lunova::present {

// What the file holds, a phrase for the help and the manual page.
std::string IcsFeedHelp();

// Writes the calendar of the events of `kinds` (FeedKind values or'ed
// together, which name it), `stamp` being every event's DTSTAMP: when the
// file was written. Whatever `sink` throws passes through.
void WriteIcsFeed(std::span<const FeedEvent> events, unsigned kinds, std::chrono::sys_seconds stamp,
                  const ByteSink& sink);

}  // namespace lunova::present
