// Days written out as they are read, one format to a stream: the lines of a
// day's text, the tab-separated text of the command line, a JSON array of day
// objects or those objects a line each, or an iCalendar file that calendar
// programs import. Nothing is written before the first day or the end, so
// output that fails to be read leaves nothing behind; a stream that receives
// no day writes, when finished, its format's empty document (`[]`, a calendar
// without events), or nothing where no output is one already (tsv, JSON
// lines). The formats that write these streams are listed in OutputFormats.h.
#pragma once

#include "AlmanacSchema.h"
#include "DayRecord.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

// What a command writes: one day (`day`), the table of a month's or a
// range's days (`month`, `export`) or the days chosen (`find`).
enum class DaysLayout : unsigned { OneDay = 1, ExportTable = 2, ChosenDays = 4 };

// Where a stream's bytes go, a piece at a time.
using ByteSink = std::function<void(std::string_view bytes)>;

// What the days were searched for: activities that are 宜 (or 忌) on every
// one of them, as they were asked for. A calendar event's summary leads with
// it (宜嫁娶 · 冬月廿五 …). No activities: the days of a range or a month.
struct SearchedFor {
    store::AlmanacColumn column = store::kYiColumn;  // 宜 or 忌
    std::vector<std::string> activities;
    // A recurring occasion the days stand for, such as a lunar birthday: an
    // ics event is then named by it alone.
    std::string occasion;
};

class DayStream {
public:
    virtual ~DayStream() = default;
    virtual void Day(const DayRecord& day) = 0;
    // Closes what the first day opened (the array, the calendar).
    virtual void Finish() = 0;
};

}  // namespace lunova::present
