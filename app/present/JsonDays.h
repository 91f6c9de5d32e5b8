// Days as JSON day objects, written as they come: one array of them, or each
// object on a line of its own (JSON lines; the one object of a day alone).
#pragma once

#include "DayStream.h"

#include <string>

namespace lunova::present {

// The JSON object of one day. Its keys stay as they are: later keys are added, never renamed.
std::string DayJson(const DayRecord& day);

// What the objects hold, for the help: "day objects with the keys date, …".
std::string JsonHelp();

// How the objects are put together: as one array, `[]` when there are none,
// or an object a line, nothing when there are none.
enum class JsonFraming { Array, Lines };

class JsonDays : public DayStream {
public:
    JsonDays(JsonFraming framing, ByteSink sink) : framing_(framing), sink_(std::move(sink)) {}
    void Day(const DayRecord& day) override;
    void Finish() override;

private:
    JsonFraming framing_;
    ByteSink sink_;
    bool opened_ = false;
    std::string out_;  // reused from day to day
};

}  // namespace lunova::present
