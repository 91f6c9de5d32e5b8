// Days written out as they are read, one format to a stream: the lines of a
// day's text, the tab-separated text of the command line, a JSON array of day
// objects, or an iCalendar file that calendar programs import. Nothing is
// written before the first day, so a stream that receives none leaves no
// output at all. The formats are listed once, below: the options, the help,
// the manual page and the completion read that list.
#pragma once

#include "DayRecord.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

// What a command writes: one day (`day`), a month's days (`month`), the
// export table (`export`) or the days chosen (`find`).
enum class DaysLayout : unsigned { OneDay = 1, MonthLines = 2, ExportTable = 4, ChosenDays = 8 };

// Where a stream's bytes go, a piece at a time.
using ByteSink = std::function<void(std::string_view bytes)>;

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
    std::unique_ptr<DayStream> (*writer)(DaysLayout layout, ByteSink sink);

    bool Writes(DaysLayout layout) const { return (layouts & static_cast<unsigned>(layout)) != 0; }
    std::unique_ptr<DayStream> MakeStream(DaysLayout layout, ByteSink sink) const {
        return writer(layout, std::move(sink));
    }
};

// Every format, in the order the help names them.
std::span<const OutputFormat> OutputFormats();

// The formats a layout is written in; the first is its default.
std::vector<const OutputFormat*> FormatsOf(DaysLayout layout);

// The format of that name that writes the layout; nothing for any other name.
const OutputFormat* FormatNamed(std::string_view name, DaysLayout layout);

}  // namespace lunova::present
