#include "CalCommand.h"

#include "CalText.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "HelpText.h"
#include "Options.h"
#include "Output.h"
#include "Terminal.h"
#include "UsageError.h"
#include "WindowExecutable.h"

#include "Today.h"
#include "UserHolidays.h"

#include <QCoreApplication>

#include <stdexcept>

namespace lunova::cli {

namespace {

using namespace std::chrono;

const QString kStandardOutput = QStringLiteral("-");

std::vector<year_month> MonthsOf(const CalRequest& request) {
    if (request.month) return {request.year / *request.month};
    std::vector<year_month> months;
    for (unsigned m = 1; m <= 12; ++m) months.push_back(request.year / month{m});
    return months;
}

// lunova-window --calendar-pdf OUTPUT YEAR MONTH [--sunday] [--script NAME] [--region NAME], MONTH 0 for the whole year.
[[noreturn]] void DrawPdf(const CalRequest& request) {
    const QString output = request.output.isEmpty() ? kStandardOutput : request.output;
    if (output == kStandardOutput && OutputIsTerminal())
        throw UsageError{QStringLiteral("will not write PDF to a terminal; use --output FILE or a redirection")};
    QStringList args{QCoreApplication::arguments().value(0, QStringLiteral("lunova")), QStringLiteral("--calendar-pdf"),
                     output, QString::number(static_cast<int>(request.year)),
                     QString::number(request.month ? static_cast<unsigned>(*request.month) : 0U)};
    if (request.start == present::WeekStart::Sunday) args << QStringLiteral("--sunday");
    if (const present::Script script = ScriptInUse(); script != present::Script::Simplified)
        args << QStringLiteral("--script") << QString::fromUtf8(present::ScriptName(script));
    if (const calendar::Region region = present::RegionInUse(); region != calendar::Region::Mainland)
        args << QStringLiteral("--region") << QString::fromUtf8(calendar::RegionName(region));
    std::vector<QByteArray> bytes;
    for (const QString& arg : args) bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes) argv.push_back(arg.data());
    argv.push_back(nullptr);
    throw std::runtime_error(BecomeWindow(argv.data()));
}

}  // namespace

std::vector<FormatChoice> CalFormats() {
    return {
        {"text", [] { return std::string("the weeks in lines, for a terminal"); }},
        {kPdfFormat, [] { return std::string("the calendar as a PDF document, for printing"); }},
    };
}

std::size_t RunCal(const CalRequest& request) {
    if (request.pdf) DrawPdf(request);
    if (!request.output.isEmpty() && request.output != kStandardOutput) SendOutputTo(request.output);
    CalLook look{request.start, OutputColumns(), std::nullopt};
    if (OutputTakesAttributes()) look.marked = sys_days{present::Today()};
    const std::vector<year_month> months = MonthsOf(request);
    WriteLines(CalendarText(months, look));
    std::size_t shown = 0;
    for (const year_month month : months) shown += static_cast<unsigned>((month / last).day());
    return shown;
}

namespace {

std::size_t Cal(const QCommandLineParser& parser, const QStringList& positional) {
    if (positional.size() > 2) Unexpected(positional[2]);
    CalRequest request;
    if (positional.isEmpty()) {
        const year_month_day today = TodayInAlmanac(QStringLiteral("give a YEAR"));
        request.year = today.year();
        request.month = today.month();
    } else if (positional.size() == 1) {
        request.year = ParseYear(positional[0]);
    } else {
        const year_month month = ParseMonthEitherWay(positional[0], positional[1]);
        request.year = month.year();
        request.month = month.month();
    }
    request.start = parser.isSet(QStringLiteral("sunday")) ? present::WeekStart::Sunday : present::WeekStart::Monday;
    request.pdf = ChosenFormat(parser, CalFormats(), QStringLiteral("cal")) == kPdfFormat;
    request.output = SingleValue(parser, QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && request.output.isEmpty())
        throw UsageError{QStringLiteral("--output needs a file")};
    return RunCal(request);
}

QStringList Closing() {
    return ExitStatuses(
        {"  2  bad input: an unknown option, a missing or repeated value, a YEAR\n"
         "     outside the almanac, a MONTH that is not 1 to 12, two numbers both\n"
         "     above 12 or neither, a third number, no YEAR when today lies outside\n"
         "     the almanac, PDF to a terminal, an argument with a line break",
         "  3  the window's executable, which draws PDF, could not be started"});
}

const char kManual[] = R"roff(.TP
.BR cal " [[\fIMONTH\fP] \fIYEAR\fP]"
Print the month, or with
.I YEAR
alone the whole year, as calendars of weeks, as
.BR cal (1)
does, each headed by its year and month, the stem\-branch of the lunar
year in which it ends and its lunar months (2024年2月 甲辰年 腊月—正月).
Under each date stands its festival, else the solar term that falls on it,
else its lunar day, which on 初一 is the lunar month's name (正月, 闰二月);
beside the date, 休 for a day off of a public holiday or 班 for a Saturday or
Sunday worked.
Chinese characters take two columns, so the weeks line up.
Without
.I YEAR
it is this month in the local time zone, and is refused when that lies
outside the almanac.
.I YEAR
and
.I MONTH
may come in either order: the year is the number above 12.
Today stands in reverse video when standard output is a terminal,
.B TERM
is not
.BR dumb ,
and
.B NO_COLOR
is unset or empty.
The heading spans two lunar months or years with ～ (农历腊月～正月), which
every terminal draws two columns wide.
A year has three months side by side from 150 columns, two from 99, else
one (see
.BR COLUMNS ).
.RS
.TP
.B \-\-sunday
Start the week on Sunday, not Monday.
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
PDF is drawn by the window's executable, which
.B lunova
becomes for it.
.TP
.BI \-\-output " FILE"
Write to
.IR FILE ,
replaced once whole, instead of standard output;
.B \-
is standard output.
PDF is not written to a terminal: give
.B \-\-output
or a redirection.
Either replaces an older
.I FILE
only once it is whole: where it cannot be written (a full disk) the older
file stays as it was.
.RE
)roff";

}  // namespace

Command CalCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("cal"),
        .usage = {{QStringLiteral("[[MONTH] YEAR] [--sunday] [--format FORMAT] [--output FILE]")}},
        .summary = QStringLiteral(
            "the month, or the year, as calendars of weeks with the lunar days, festivals, solar terms and 休 "
            "and 班 (this month when YEAR is left out)"),
        .options = {{QStringLiteral("sunday"), QString(), None, QStringLiteral("start the week on Sunday, not Monday")},
                    FormatOption(),
                    {QStringLiteral("output"), QStringLiteral("FILE"), File,
                     QStringLiteral("write to FILE, replaced once whole, not standard output\n"
                                    "('-' is standard output); PDF is not written to a\n"
                                    "terminal")},
                    ScriptOption(),
                    RegionOption()},
        .formats = CalFormats(),
        .description =
            "Prints the month, or with YEAR alone the whole year, as calendars of weeks,\n"
            "as cal does. Under each date stands its festival, else the solar term that\n"
            "falls on it, else its lunar day (on 初一 the lunar month's name); beside it 休\n"
            "for a day off of a public holiday, or 班 for a Saturday or Sunday worked.\n"
            "Without YEAR it is this month in the local time zone. YEAR and MONTH may\n"
            "come in either order: the year is the number above 12. The almanac covers\n"
            "%1 to %2.\n"
            "Today stands in reverse video when standard output is a terminal, TERM is\n"
            "not dumb and NO_COLOR is unset or empty. A year has three months side by\n"
            "side from 150 columns, two from 99, else one; the columns are COLUMNS, else\n"
            "the terminal's width, else 80.",
        .closing = Closing,
        .manual = kManual,
        .run = Cal,
    };
}

}  // namespace lunova::cli
