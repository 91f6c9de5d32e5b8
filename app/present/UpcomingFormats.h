// The coming days (Upcoming) written out: tab-separated text, a JSON array,
// or an iCalendar file of the person's own dates with their reminders. The
// formats are listed once, below: the option, the help, the manual page and
// the completion read that list.
#pragma once

#include "DayStream.h"
#include "Upcoming.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace lunova::present {

struct UpcomingFormat {
    std::string_view name;  // the value of --format
    std::string (*help)();  // what it writes, a phrase for the help and the manual page
    // Whether it holds the kept dates alone, for the coming years, rather
    // than every kind for the coming days.
    bool keptDatesAlone;
    // Writes the rows, `stamp` being when (an ics event's DTSTAMP). Whatever
    // `sink` throws passes through.
    void (*write)(std::span<const UpcomingRow> rows, std::chrono::sys_seconds stamp, const ByteSink& sink);
};

// Every format, the first the default.
std::span<const UpcomingFormat> UpcomingFormats();

// Nothing for a name no format has.
const UpcomingFormat* UpcomingFormatNamed(std::string_view name);

}  // namespace lunova::present
