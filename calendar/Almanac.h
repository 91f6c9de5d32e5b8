// The almanac engine: a day's entry, a text for each of its fields
// (EntryFields.h), for every day of the almanac's range (AlmanacRange.h).
#pragma once

#include "AlmanacRange.h"
#include "EntryFields.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace lunova::calendar {

struct AlmanacEntry {
    std::array<std::string, kEntryFieldCount> texts;  // in the fields' order

    std::string& Text(EntryField field) { return texts[Index(field)]; }
    const std::string& Text(EntryField field) const { return texts[Index(field)]; }

    bool operator==(const AlmanacEntry&) const = default;
};

// The entry of a day, its month read from the solar months (SolarMonth.h);
// nothing for a day outside kFirstAlmanacDay to kLastAlmanacDay.
std::optional<AlmanacEntry> EntryOfDay(std::chrono::sys_days day);

}  // namespace lunova::calendar
