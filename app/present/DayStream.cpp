#include "DayStream.h"

#include "DayText.h"
#include "IcsDays.h"
#include "JsonDays.h"
#include "TsvDays.h"

namespace lunova::present {

namespace {

constexpr unsigned kLists =
    static_cast<unsigned>(DaysLayout::ExportTable) | static_cast<unsigned>(DaysLayout::ChosenDays);
constexpr unsigned kEveryLayout = kLists | static_cast<unsigned>(DaysLayout::OneDay);

const OutputFormat kFormats[] = {
    {"text", [] { return std::string("the day's eleven lines, then its further facts"); },
     static_cast<unsigned>(DaysLayout::OneDay),
     [](DaysLayout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
         return std::make_unique<DayText>(std::move(sink));
     }},
    {"tsv", [] { return std::string("tab-separated values, a header line, then a line a day"); }, kLists,
     [](DaysLayout layout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
         return std::make_unique<TsvDays>(layout, std::move(sink));
     }},
    {"json", JsonHelp, kEveryLayout,
     [](DaysLayout layout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
         return std::make_unique<JsonDays>(layout == DaysLayout::OneDay ? JsonFraming::Lines : JsonFraming::Array,
                                           std::move(sink));
     }},
    {"jsonl", [] { return std::string("the same day objects, one a line and no array, for streams"); }, kEveryLayout,
     [](DaysLayout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
         return std::make_unique<JsonDays>(JsonFraming::Lines, std::move(sink));
     }},
    {"ics",
     [] {
         return std::string("an iCalendar file, an all-day event a day: the activities searched for, the lunar "
                            "date and the first activities that suit the day as its summary, the whole entry and "
                            "the further facts as its description");
     },
     kEveryLayout,
     [](DaysLayout, ByteSink sink, const SearchedFor& searched) -> std::unique_ptr<DayStream> {
         return std::make_unique<IcsDays>(
             std::move(sink), std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), searched);
     }},
};

}  // namespace

std::span<const OutputFormat> OutputFormats() { return kFormats; }

std::vector<const OutputFormat*> FormatsOf(DaysLayout layout) {
    std::vector<const OutputFormat*> formats;
    for (const OutputFormat& format : kFormats)
        if (format.Writes(layout)) formats.push_back(&format);
    return formats;
}

const OutputFormat* FormatNamed(std::string_view name, DaysLayout layout) {
    for (const OutputFormat& format : kFormats)
        if (format.name == name && format.Writes(layout)) return &format;
    return nullptr;
}

}  // namespace lunova::present
