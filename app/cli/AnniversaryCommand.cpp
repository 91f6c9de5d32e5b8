#include "AnniversaryCommand.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "HelpText.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"

#include "LunarDateReading.h"

#include "Almanac.h"
#include "LunarDate.h"

namespace lunova::cli {

std::size_t RunAnniversary(const AnniversaryRequest& request, const present::ByteSink& out) {
    present::SearchedFor occasion;
    occasion.occasion = request.name;
    const auto stream = request.format->MakeStream(present::DaysLayout::ChosenDays, out, occasion);
    std::size_t found = 0;
    for (const auto day : calendar::AnniversaryDays(request.date.month, request.date.leap, request.date.day,
                                                    request.firstYear, request.lastYear)) {
        stream->Day(present::DayRecord(day));
        ++found;
    }
    stream->Finish();
    return found;
}

namespace {

using namespace std::chrono;

// The lunar year of today in the local time zone.
int ThisLunarYear() {
    const auto lunar = calendar::LunarDateOf(sys_days{TodayInAlmanac(QStringLiteral("give --from"))});
    return lunar ? lunar->year : calendar::kLastAlmanacYear;
}

std::size_t Anniversary(const QCommandLineParser& parser, const QStringList& positional) {
    if (positional.isEmpty()) throw UsageError{QStringLiteral("anniversary needs MONTH-DAY")};
    if (positional.size() > 1) Unexpected(positional[1]);
    AnniversaryRequest request;
    request.format = Format(parser, present::DaysLayout::ChosenDays);
    request.date = ReadLunarMonthDayArgument(positional[0]);
    request.date.leap = request.date.leap || parser.isSet(QStringLiteral("leap"));
    const bool fromGiven = parser.isSet(QStringLiteral("from"));
    request.firstYear = fromGiven ? ParseLunarYear(SingleValue(parser, QStringLiteral("from"))) : ThisLunarYear();
    request.lastYear = parser.isSet(QStringLiteral("to")) ? ParseLunarYear(SingleValue(parser, QStringLiteral("to")))
                                                           : std::min(request.firstYear + 9, calendar::kLastAlmanacYear);
    if (request.firstYear > request.lastYear) throw UsageError{QStringLiteral("--from comes after --to")};
    const QString name = SingleValue(parser, QStringLiteral("name"));
    if (parser.isSet(QStringLiteral("name")) && name.isEmpty()) throw UsageError{QStringLiteral("--name needs a text")};
    RefuseUnwritable(QStringLiteral("--name"), name);
    request.name = name.toStdString();
    if (!request.name.empty()) KeepUserText(request.name);
    if (request.name.empty())
        request.name = (QStringLiteral("农历") + present::LunarMonthDayWritten(request.date)).toStdString();
    return RunAnniversary(request, WriteBytes);
}

QStringList Closing() {
    return ExitStatuses("  2  bad input: an unknown option, a missing or repeated value, a MONTH-DAY\n"
                        "     that is no lunar month and day, a YEAR outside the almanac, --from\n"
                        "     after --to, an argument with a line break");
}

const char kManual[] = R"roff(.TP
.BR anniversary " \fIMONTH\-DAY\fP [" \-\-leap "] [" \-\-from " \fIYEAR\fP] [" \-\-to " \fIYEAR\fP] [" \-\-name " \fITEXT\fP] [" \-\-format " \fIFORMAT\fP]"
List the day on which the lunar
.I MONTH\-DAY
falls in each lunar year from
.B \-\-from
to
.BR \-\-to ,
as
.B find
lists days: the date first, then the weekday and the lunar date.
Lunar birthdays, memorial days and a family's festivals are kept this way.
A lunar year is named by the Gregorian year in which its 正月初一 falls, so
腊月 dates fall early in the next Gregorian year.
.I MONTH\-DAY
is written 8\-15, 闰2\-15, 八月十五, 正月初一 or 闰二月十五; 闰 is as
.BR \-\-leap .
A 三十 in a year whose month has 29 days falls on its 廿九; a leap\-month
date falls in the regular month of a year without that leap month.
Days beyond the almanac are left out.
.RS
.TP
.B \-\-leap
The date is in the leap month of its number.
.TP
.BI \-\-from " YEAR"
The first lunar year (the current one when left out).
.TP
.BI \-\-to " YEAR"
The last lunar year (nine after the first when left out, or 2100).
.TP
.BI \-\-name " TEXT"
What the ics events are called (the lunar date, such as 农历八月十五, when
left out).
Each event's UID stands for
.I TEXT
and the date, so importing again replaces the events, and two names on one
day stay apart.
A name with a control character, or bytes that are not UTF\-8, is refused
(status 2).
In Traditional characters the name is converted as typed, without the
almanac's own corrections (衝浪 stays 衝浪).
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

Command AnniversaryCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("anniversary"),
        .usage = {{QStringLiteral("MONTH-DAY [--leap] [--from YEAR] [--to YEAR]"),
                   QStringLiteral("[--name TEXT] [--format FORMAT]")}},
        .summary = QStringLiteral("the days on which a lunar date, such as a lunar birthday, falls in each lunar year"),
        .options = {{QStringLiteral("leap"), QString(), None,
                     QStringLiteral("the date is in the leap month of its number")},
                    {QStringLiteral("from"), QStringLiteral("YEAR"), Text,
                     QStringLiteral("the first lunar year (the current one when left out)")},
                    {QStringLiteral("to"), QStringLiteral("YEAR"), Text,
                     QStringLiteral("the last lunar year (nine after the first when left out,\n"
                                    "or %4)")},
                    {QStringLiteral("name"), QStringLiteral("TEXT"), Text,
                     QStringLiteral("what the ics events are called (农历八月十五 when left\n"
                                    "out); each has a UID of its own for TEXT and the date")},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = FormatsWriting(present::DaysLayout::ChosenDays),
        .description =
            "Lists the day on which the lunar MONTH-DAY falls in each lunar year from\n"
            "--from to --to, as find lists days: the date first, then the weekday and the\n"
            "lunar date. A lunar year is named by the Gregorian year in which its 正月初一\n"
            "falls, so 腊月 dates fall early in the next Gregorian year. MONTH-DAY is\n"
            "written 8-15, 闰2-15, 八月十五, 正月初一 or 闰二月十五 (闰 as --leap).\n"
            "A 三十 in a year whose month has 29 days falls on its 廿九; a leap-month date\n"
            "falls in the regular month of a year without that leap month.",
        .closing = Closing,
        .manual = kManual,
        .run = Anniversary,
    };
}

}  // namespace lunova::cli
