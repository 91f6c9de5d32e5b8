// `lunova cal`: a month, or a year, as calendars of weeks, the way cal(1)
// prints them, with the lunar days, festivals, solar terms and 休 and 班 under
// the dates; as text, or as PDF drawn by the window's executable.
#pragma once

#include "Commands.h"
#include "MonthCalendar.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace lunova::cli {

inline constexpr std::string_view kPdfFormat = "pdf";

// The values of cal's --format, text first.
std::vector<FormatChoice> CalFormats();

struct CalRequest {
    std::chrono::year year;
    std::optional<std::chrono::month> month;  // nothing for the whole year
    present::WeekStart start = present::WeekStart::Monday;
    bool pdf = false;
    QString output;  // a file; empty or "-" for standard output
};

// Writes the calendar and gives how many days it shows. For PDF this process
// becomes the window's executable, which draws it, and this returns only when
// it cannot: then it throws std::runtime_error. Throws UsageError for PDF to a
// terminal, OutputFailure when the output cannot be written.
std::size_t RunCal(const CalRequest& request);

}  // namespace lunova::cli
