// A day as text lines, as `lunova day` prints it: its eleven detail lines, then
// after one separator its further facts.
#pragma once

#include "DayStream.h"

namespace lunova::present {

class DayText : public DayStream {
public:
    explicit DayText(ByteSink sink) : sink_(std::move(sink)) {}
    void Day(const DayRecord& day) override;
    void Finish() override {}

private:
    ByteSink sink_;
};

}  // namespace lunova::present
