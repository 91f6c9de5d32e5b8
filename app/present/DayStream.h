// Days written out as they are read, one format to a stream: the tab-separated
// text of the command line, a JSON array of day objects, or an iCalendar file
// that calendar programs import. Nothing is written before the first day, so a
// stream that receives none leaves no output at all.
#pragma once

#include "AlmanacRows.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace lunova::present {

enum class DayFormat { Tsv, Json, Ics };

// "tsv", "json" or "ics"; nothing for any other name.
std::optional<DayFormat> DayFormatNamed(const QString& name);

// Where a stream's bytes go, a piece at a time.
using ByteSink = std::function<void(std::string_view bytes)>;

class DayStream {
public:
    virtual ~DayStream() = default;
    virtual void Day(const store::DayTexts& day) = 0;
    // Closes what the first day opened (the array, the calendar).
    virtual void Finish() = 0;
};

// The tab-separated layouts: a month's days (short date and the seven texts,
// no header), or the export table (ISO date, lunar date, the seven texts, under
// a header line).
enum class TsvLayout { MonthLines, ExportTable };

std::unique_ptr<DayStream> MakeDayStream(DayFormat format, TsvLayout layout, ByteSink sink);

}  // namespace lunova::present
