// The formats days are written in, listed once (OutputFormats.cpp): the
// options, the help, the manual page and the completion read that list. Each
// format is a writer (a DayStream) and its row, both in the writer's own file,
// which the list names.
#pragma once

#include "DayStream.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

// The layouts of lists of days, and every layout.
inline constexpr unsigned kListLayouts =
    static_cast<unsigned>(DaysLayout::ExportTable) | static_cast<unsigned>(DaysLayout::ChosenDays);
inline constexpr unsigned kEveryLayout = kListLayouts | static_cast<unsigned>(DaysLayout::OneDay);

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
