// Days as tab-separated text, a line a day.
#pragma once

#include "DayStream.h"

namespace lunova::present {

class TsvDays : public DayStream {
public:
    // ExportTable: under a header line, the ISO date, the lunar date and the
    // seven texts. ChosenDays: under a header line, the chosen days' six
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

}  // namespace lunova::present
