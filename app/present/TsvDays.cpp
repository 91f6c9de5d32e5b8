// Days as tab-separated text, a line a day.
#include "OutputFormats.h"

#include "ChosenDayColumns.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

using namespace std::chrono;

std::string Header(DaysLayout layout) {
    std::string header;
    if (layout == DaysLayout::ChosenDays) {
        for (const ChosenDayColumn& column : ChosenDayColumns()) {
            if (!header.empty()) header += '\t';
            header += column.title;
        }
    } else {
        header = "公历\t农历";
        for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields) {
            header += '\t';
            header += spec.label;
        }
    }
    return header + '\n';
}

class TsvDays : public DayStream {
public:
    // ExportTable: under a header line, the ISO date, the lunar date and the
    // entry's texts. ChosenDays: under a header line, the chosen days' six
    // columns. No day, no header: nothing.
    TsvDays(DaysLayout layout, ByteSink sink) : layout_(layout), sink_(std::move(sink)) {}
    void Day(const DayRecord& day) override;
    void Finish() override {}

private:
    DaysLayout layout_;
    ByteSink sink_;
    bool headerWritten_ = false;
    std::string line_;  // reused from day to day
};

void TsvDays::Day(const DayRecord& day) {
    line_.clear();
    if (!headerWritten_) {
        line_ = Header(layout_);
        headerWritten_ = true;
    }
    if (layout_ == DaysLayout::ChosenDays) {
        bool first = true;
        for (const ChosenDayColumn& column : ChosenDayColumns()) {
            if (!first) line_ += '\t';
            first = false;
            column.append(line_, day, DateForm::Iso);
        }
        line_ += '\n';
        sink_(line_);
        return;
    }
    line_ += calendar::IsoDateText(year_month_day{day.Day()});
    line_ += '\t';
    line_ += day.CustomaryLunarText();
    for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields) {
        line_ += '\t';
        line_ += day.Text(spec.field);
    }
    line_ += '\n';
    sink_(line_);
}

}  // namespace

OutputFormat TsvFormat() {
    return {"tsv", [] { return std::string("tab-separated values, a header line, then a line a day"); }, kListLayouts,
            [](DaysLayout layout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
                return std::make_unique<TsvDays>(layout, std::move(sink));
            }};
}

}  // namespace lunova::present
