// Months as calendars of weeks in a terminal: under each date its lunar day,
// festival or solar term, beside it 休 or 班, with Chinese characters counted
// as two columns so that the weeks line up.
#pragma once

#include "MonthCalendar.h"

#include <QStringList>

#include <chrono>
#include <optional>
#include <span>

namespace lunova::cli {

struct CalLook {
    present::WeekStart start = present::WeekStart::Monday;
    int columns = 80;  // the room across: months stand side by side, up to three, as they fit
    // The day shown in reverse video; nothing for plain text.
    std::optional<std::chrono::sys_days> marked;
};

// The months' lines, each row of months as wide as its widest month and
// months below each other parted by a blank line.
QStringList CalendarText(std::span<const std::chrono::year_month> months, const CalLook& look);

}  // namespace lunova::cli
