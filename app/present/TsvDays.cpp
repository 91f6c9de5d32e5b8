#include "TsvDays.h"

#include "DateCn.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

std::string ExportHeader() {
    std::string header = "公历\t农历";
    for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
        header += '\t';
        header += store::kAlmanacColumns[c].name;
    }
    return header + '\n';
}

}  // namespace

void TsvDays::Day(const store::DayTexts& day) {
    const auto date = calendar::ParseIsoDate(day[store::kDateColumn]);
    line_.clear();
    if (layout_ == TsvLayout::ExportTable) {
        if (!headerWritten_) sink_(ExportHeader());
        headerWritten_ = true;
        line_ += day[store::kDateColumn];
        line_ += '\t';
        if (date) line_ += calendar::CustomaryLunarDateText(std::chrono::sys_days{*date});
    } else {
        line_ += date ? calendar::ShortDateText(*date) : std::string(day[store::kDateColumn]);
    }
    for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
        line_ += '\t';
        line_ += day[c];
    }
    line_ += '\n';
    sink_(line_);
}

}  // namespace lunova::present
