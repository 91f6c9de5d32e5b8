// What `lunova find` prints: the days of a range on which every wanted
// activity is suitable (宜) and that meet the other conditions chosen.
#pragma once

#include "DayChooser.h"
#include "OutputFormats.h"

#include <cstddef>

namespace lunova::cli {

struct FindRequest {
    calendar::DayChoice choice;
    // One that writes DaysLayout::ChosenDays. tsv: a header line, then the
    // chosen days' six columns (present::ChosenDayColumns). json, jsonl and
    // ics: the days as export writes them, but that each ics summary leads
    // with the activities wanted.
    const present::OutputFormat* format = nullptr;
};

// Writes the days found to `out` and gives how many; with none, the format's
// empty document (present::DayStream). An ics event's summary leads with the
// activities wanted (宜嫁娶 · …). Each day's record comes from the calendar's engine, its entry and
// facts worked out as it is written, so that a search over many years never
// holds them all; whatever `out` throws passes through.
std::size_t RunFind(const FindRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
