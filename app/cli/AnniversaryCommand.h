// What `lunova anniversary` prints: the days on which a lunar date recurs, a
// lunar birthday or memorial day, in each lunar year of a range.
#pragma once

#include "OutputFormats.h"
#include "LunarDateReading.h"

#include <cstddef>
#include <string>

namespace lunova::cli {

struct AnniversaryRequest {
    present::LunarMonthDay date;
    int firstYear = 0;  // lunar years, each named by the Gregorian year of its 正月初一
    int lastYear = 0;
    std::string name;   // what the ics events are called
    const present::OutputFormat* format = nullptr;  // one that writes DaysLayout::ChosenDays
};

// Writes the day of the date in each year to `out` and gives how many: a 三十
// in a month of 29 days falls on its 廿九, a leap-month date in a year without
// that leap month in the regular month (calendar::AnniversaryDays, which
// leaves out days beyond the almanac). With none, the format's empty document.
std::size_t RunAnniversary(const AnniversaryRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
