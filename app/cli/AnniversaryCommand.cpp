#include "AnniversaryCommand.h"

#include "LunarDate.h"

namespace lunova::cli {

std::size_t RunAnniversary(const AnniversaryRequest& request, const present::ByteSink& out) {
    present::SearchedFor occasion;
    occasion.occasion = request.name;
    const auto stream = request.format->MakeStream(present::DaysLayout::ChosenDays, out, occasion);
    std::size_t found = 0;
    for (const auto day : calendar::AnniversaryDays(request.date.month, request.date.leap, request.date.day,
                                                    request.firstYear, request.lastYear)) {
        stream->Day(present::DayRecord(day));
        ++found;
    }
    stream->Finish();
    return found;
}

}  // namespace lunova::cli
