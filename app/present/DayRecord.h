// A day as everything shows it: its date, the texts of its almanac entry,
// and its further facts. It is made once where a day comes in, from a row of
// the almanac's table or from the calendar's engine, and every view reads it:
// the grid, the detail, the facts panel, the 择日 list, the tsv, json and ics
// writers and `find`. No view reads a date back out of a text.
#pragma once

#include "Almanac.h"
#include "AlmanacRows.h"
#include "DayFacts.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lunova::present {

class DayRecord {
public:
    // The day with the entry the calendar's engine gives it, worked out when
    // a text is first read. The engine and the stored table agree on every day.
    explicit DayRecord(std::chrono::sys_days day);
    // The day with the texts a row of table `data` holds (its 公历 and 编号 are not read).
    DayRecord(std::chrono::sys_days day, const store::DayTexts& texts);

    // Becomes the record of another stored day, keeping its texts' room: for
    // a writer that takes many days one after the other.
    void Assign(std::chrono::sys_days day, const store::DayTexts& texts);

    std::chrono::sys_days Day() const { return day_; }
    // One of the entry's texts; empty for a day outside the almanac that the
    // engine was asked for.
    std::string_view Text(calendar::EntryField field) const;
    // The text of an entry's column; empty for 编号 and 公历 as well.
    std::string_view Text(store::AlmanacColumn column) const;

    // The further facts, worked out when first asked for; nothing outside the
    // calendar's years.
    const calendar::DayFacts* Facts() const;
    // The lunar date, from the facts when they are known; nothing outside the lunar table.
    const calendar::LunarDate* Lunar() const;
    // The lunar date as the detail's first line names it (一月初一), and as
    // everything else does (正月初一); empty outside the lunar table.
    std::string LunarText() const;
    std::string CustomaryLunarText() const;

private:
    void ReadEntry() const;

    std::chrono::sys_days day_;
    // Each is worked out at most once; a record is read from one thread at a time.
    mutable bool entryRead_ = false;
    mutable calendar::AlmanacEntry entry_;
    mutable bool factsWorkedOut_ = false;
    mutable std::optional<calendar::DayFacts> facts_;
    mutable bool lunarWorkedOut_ = false;
    mutable std::optional<calendar::LunarDate> lunar_;
};

// Makes `record` the record of a row of table `data`, as the command line and
// the window's grid read it, keeping its texts' room: false, and `record`
// left as it was, when the row's 公历 names no day.
bool ReadRow(const store::AlmanacRow& row, DayRecord& record);

}  // namespace lunova::present
