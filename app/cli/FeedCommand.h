// What `lunova export --only KINDS` prints: a calendar feed of the solar
// terms, festivals and public holidays of a range, for a calendar program.
#pragma once

#include "DayStream.h"

#include <chrono>
#include <cstddef>

namespace lunova::cli {

struct FeedRequest {
    std::chrono::sys_days first;
    std::chrono::sys_days last;
    unsigned kinds = 0;  // present::FeedKind values or'ed together
};

// Writes the events to `out` as an iCalendar file and gives how many; with
// none, a calendar without events. The holidays are the carried ones as the
// user's holiday file corrects them. Whatever `out` throws passes through.
std::size_t RunFeed(const FeedRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
