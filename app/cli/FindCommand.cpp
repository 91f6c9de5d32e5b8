#include "FindCommand.h"

namespace lunova::cli {

std::size_t RunFind(const FindRequest& request, const present::ByteSink& out) {
    const auto chosen = calendar::ChosenDates(request.choice);
    if (chosen.empty()) return 0;
    const auto stream = request.format->MakeStream(present::DaysLayout::ChosenDays, out);
    for (const std::chrono::sys_days day : chosen) stream->Day(present::DayRecord(day));
    stream->Finish();
    return chosen.size();
}

}  // namespace lunova::cli
