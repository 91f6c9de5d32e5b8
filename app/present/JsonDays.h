// Days as JSON day objects: one array of them, written as they come, or the
// one object of a day alone.
#pragma once

#include "DayStream.h"

#include <string>

namespace lunova::present {

// The JSON object of one day. Its keys stay as they are: later keys are added, never renamed.
std::string DayJson(const DayRecord& day);

// What the objects hold, for the help: "day objects with the keys date, …".
std::string JsonHelp();

class JsonDays : public DayStream {
public:
    // OneDay: the day's object alone, on a line; any other layout: one array.
    JsonDays(DaysLayout layout, ByteSink sink) : oneDay_(layout == DaysLayout::OneDay), sink_(std::move(sink)) {}
    void Day(const DayRecord& day) override;
    void Finish() override;

private:
    bool oneDay_;
    ByteSink sink_;
    bool opened_ = false;
    std::string out_;  // reused from day to day
};

}  // namespace lunova::present
