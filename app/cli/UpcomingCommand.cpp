#include "UpcomingCommand.h"

#include "KeptDates.h"
#include "Output.h"
#include "Upcoming.h"
#include "UserHolidays.h"

namespace lunova::cli {

namespace {

using namespace std::chrono;

std::vector<calendar::KeptDate> KeptDates() {
    const QString path = store::KeptDates::DefaultPath();
    if (path.isEmpty()) return {};  // no data folder, so nothing kept
    return store::KeptDates(path).All();
}

}  // namespace

std::size_t RunUpcoming(const UpcomingRequest& request, const present::ByteSink& out) {
    const auto kept = KeptDates();
    for (const calendar::KeptDate& date : kept) KeepUserText(date.name);
    std::vector<present::UpcomingRow> rows;
    if (request.format->keptDatesAlone)
        rows = present::KeptDateRows(request.today, request.days.value_or(present::DaysOfTheComingYears(request.today)), kept);
    else
        rows = present::UpcomingRows(request.today, request.days.value_or(kDefaultUpcomingDays), kept,
                                     present::Holidays().schedule);
    request.format->write(rows, floor<seconds>(system_clock::now()), out);
    return rows.size();
}

}  // namespace lunova::cli
