/*
 * Picks all the matching dates first, then builds and streams each day's record in turn, and calls
 * Finish even when no date matched.
 */
#include "FindCommand.h"

namespace lunova::cli {

std::size_t RunFind(const FindRequest& request, const present::ByteSink& out) {
    const auto chosen = calendar::ChosenDates(request.choice);
    const auto stream =
        request.format->MakeStream(present::DaysLayout::ChosenDays, out, {store::kYiColumn, request.choice.activities, {}});
    for (const std::chrono::sys_days day : chosen) stream->Day(present::DayRecord(day));
    stream->Finish();
    return chosen.size();
}

}  // namespace lunova::cli
