#include "UpcomingCommand.h"

#include "Almanac.h"
#include "KeptDates.h"
#include "Output.h"
#include "Upcoming.h"
#include "UserHolidays.h"

#include <algorithm>

namespace lunova::cli {

namespace {

using namespace std::chrono;

// The kept dates alone run, as a calendar feed does, to 31 December ten years
// after this year, or to the calendar's last day.
int DaysOfTheComingYears(sys_days today) {
    const sys_days last =
        std::min(sys_days{(year_month_day{today}.year() + years{10}) / December / 31}, calendar::kLastAlmanacDay);
    return static_cast<int>((last - today).count()) + 1;
}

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
        rows = present::KeptDateRows(request.today, request.days.value_or(DaysOfTheComingYears(request.today)), kept);
    else
        rows = present::UpcomingRows(request.today, request.days.value_or(kDefaultUpcomingDays), kept,
                                     present::Holidays().schedule);
    request.format->write(rows, floor<seconds>(system_clock::now()), out);
    return rows.size();
}

}  // namespace lunova::cli
