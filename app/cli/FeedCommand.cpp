/*
 * Gathers the events of the requested range and kinds, writes them to the sink stamped with the
 * current time in whole seconds, and returns their count.
 */
#include "FeedCommand.h"

#include "CalendarFeed.h"
#include "IcsFeed.h"
#include "UserHolidays.h"

namespace lunova::cli {

std::size_t RunFeed(const FeedRequest& request, const present::ByteSink& out) {
    const auto events = present::FeedEvents(request.first, request.last, request.kinds, present::Holidays().schedule);
    present::WriteIcsFeed(events, request.kinds,
                          std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), out);
    return events.size();
}

}  // namespace lunova::cli
