#include "TsvDays.h"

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
        for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
            header += '\t';
            header += store::kAlmanacColumns[c].name;
        }
    }
    return header + '\n';
}

}  // namespace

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
    for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
        line_ += '\t';
        line_ += day.Text(static_cast<store::AlmanacColumn>(c));
    }
    line_ += '\n';
    sink_(line_);
}

}  // namespace lunova::present
