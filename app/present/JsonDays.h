// Days as one JSON array of day objects, written as they come.
#pragma once

#include "DayStream.h"

#include <string>

namespace lunova::present {

// The JSON object of one day. Its keys stay as they are: later keys are added, never renamed.
std::string DayJson(const store::DayTexts& day);

class JsonDays : public DayStream {
public:
    explicit JsonDays(ByteSink sink) : sink_(std::move(sink)) {}
    void Day(const store::DayTexts& day) override;
    void Finish() override;

private:
    ByteSink sink_;
    bool opened_ = false;
};

}  // namespace lunova::present
