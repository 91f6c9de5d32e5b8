// What the commands read from their arguments alike: the format chosen, a
// range of days, a lunar month and day, a text to be written; each refused
// with the reason (UsageError) when it cannot be read.
#pragma once

#include "Commands.h"

#include "LunarDateReading.h"

#include <QCommandLineParser>
#include <QString>

#include <chrono>
#include <string_view>
#include <vector>

namespace lunova::cli {

[[noreturn]] void Unexpected(const QString& arg);

// The --format of a command: one of its formats, the first when none is
// given. The refusal names the command, `of`, where its formats are not the
// others' (tsv, json or ics).
std::string_view ChosenFormat(const QCommandLineParser& parser, const std::vector<FormatChoice>& formats,
                              const QString& of = QString());

// The day stream of a command's --format.
const present::OutputFormat* Format(const QCommandLineParser& parser, present::DaysLayout layout);

// An activity longer than any the almanac holds is refused, naming the option.
void RefuseTooLong(const QString& option, const QString& activity);

// A text the user gives to be written, a name: no control character, which
// iCalendar forbids and a terminal obeys, and UTF-8 throughout (a byte that
// is not reads as U+FFFD).
void RefuseUnwritable(const QString& option, const QString& text);

// The days a command looks through: from --from, or else the day `start`
// gives (today, read only then, for a command that begins there), to --to, or
// else the day `end` makes of the first. Without --from, a --to before the
// start is refused with `begins`, which tells where the command begins
// ("today, %1, where the search begins", %1 the day).
struct DayRange {
    std::chrono::sys_days first;
    std::chrono::sys_days last;
};

DayRange ReadRange(const QCommandLineParser& parser,
                   std::chrono::year_month_day (*start)(),
                   std::chrono::sys_days (*end)(std::chrono::year_month_day first), const QString& begins);

// A lunar MONTH-DAY argument (present::ReadLunarMonthDay). Throws UsageError.
present::LunarMonthDay ReadLunarMonthDayArgument(const QString& text);

}  // namespace lunova::cli
