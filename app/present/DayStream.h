// Days written out as they are read, one format to a stream: the lines of a
// day's text, the tab-separated text of the command line, a JSON array of day
// objects or those objects a line each, or an iCalendar file that calendar
// programs import. Nothing is written before the first day or the end, so
// output that fails to be read leaves nothing behind; a stream that receives
// no day writes, when finished, its format's empty document (`[]`, a calendar
// without events), or nothing where no output is one already (tsv, JSON
// lines). The formats are listed once, below: the options, the help, the
// manual page and the completion read that list.
#pragma once

#include "AlmanacSchema.h"
#include "DayRecord.h"

#include <functional>
#include <memory>
#include <span>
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

struct OutputFormat {
    std::string_view name;  // the value of --format
    std::string (*help)();  // what it writes, a phrase for the help and the manual page
    unsigned layouts;       // the DaysLayout values it writes, or'ed together
    std::unique_ptr<DayStream> (*writer)(DaysLayout layout, ByteSink sink, const SearchedFor& searched);

    bool Writes(DaysLayout layout) const { return (layouts & static_cast<unsigned>(layout)) != 0; }
    std::unique_ptr<DayStream> MakeStream(DaysLayout layout, ByteSink sink, const SearchedFor& searched = {}) const {
        return writer(layout, std::move(sink), searched);
    }
};

// Every format, in the order the help names them.
std::span<const OutputFormat> OutputFormats();

// The formats a layout is written in; the first is its default.
std::vector<const OutputFormat*> FormatsOf(DaysLayout layout);

// The format of that name that writes the layout; nothing for any other name.
const OutputFormat* FormatNamed(std::string_view name, DaysLayout layout);

}  // namespace lunova::present
