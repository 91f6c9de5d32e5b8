// What `lunova find` prints: the days of a range on which every wanted
// activity is suitable (宜) and that meet the other conditions chosen.
#pragma once

#include "DayChooser.h"
#include "DayStream.h"

#include <cstddef>

namespace lunova::cli {

struct FindRequest {
    calendar::DayChoice choice;
    // tsv: a header line, then a line a day: the date (YYYY-MM-DD), the
    // weekday, the lunar date, 值神 with 黄道 or 黑道, the festivals and the 吉
    // double hours. json and ics: the days exactly as export writes them.
    present::DayFormat format = present::DayFormat::Tsv;
};

// Writes the days found to `out` and gives how many; with none, nothing is
// written. Throws std::runtime_error when the almanac cannot be read (json and
// ics read the days' texts from it); whatever `out` throws passes through.
std::size_t RunFind(const FindRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
