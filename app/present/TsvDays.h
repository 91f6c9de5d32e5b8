// Days as tab-separated text, a line a day.
#pragma once

#include "DayStream.h"

namespace lunova::present {

class TsvDays : public DayStream {
public:
    TsvDays(TsvLayout layout, ByteSink sink) : layout_(layout), sink_(std::move(sink)) {}
    void Day(const store::DayTexts& day) override;
    void Finish() override {}

private:
    TsvLayout layout_;
    ByteSink sink_;
    bool headerWritten_ = false;
    std::string line_;  // reused from day to day
};

}  // namespace lunova::present
