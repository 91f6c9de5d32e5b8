#include "UpcomingCommand.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "HelpText.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"

#include "NumberText.h"
#include "Today.h"
#include "Upcoming.h"
#include "UpcomingFormats.h"
#include "UserHolidays.h"

#include "KeptDates.h"

namespace lunova::cli {

namespace {

using namespace std::chrono;

std::vector<calendar::KeptDate> KeptDates() {
    const QString path = store::KeptDates::DefaultPath();
    if (path.isEmpty()) return {};  // no data folder, so nothing kept
    return store::KeptDates(path).All();
}

}  // namespace

std::size_t RunUpcoming(const UpcomingRequest& request, const present::ByteSink& out) {
    const auto kept = KeptDates();
    for (const calendar::KeptDate& date : kept) KeepUserText(date.name);
    std::vector<present::UpcomingRow> rows;
    if (request.format->keptDatesAlone)
        rows = present::KeptDateRows(request.today, request.days.value_or(present::DaysOfTheComingYears(request.today)), kept);
    else
        rows = present::UpcomingRows(request.today, request.days.value_or(kDefaultUpcomingDays), kept,
                                     present::Holidays().schedule);
    request.format->write(rows, floor<seconds>(system_clock::now()), out);
    return rows.size();
}

namespace {

// --days: a whole number of days, full-width digits and blanks around taken.
int ReadUpcomingDays(const QCommandLineParser& parser) {
    const QString text = SingleValue(parser, QStringLiteral("days"));
    bool number = false;
    const int days = present::NormalizedNumberText(text).toInt(&number);
    if (!number || days < kFewestUpcomingDays || days > kMostUpcomingDays)
        throw UsageError{QStringLiteral("--days takes a whole number from %1 to %2: %3")
                             .arg(kFewestUpcomingDays)
                             .arg(kMostUpcomingDays)
                             .arg(text)};
    return days;
}

std::size_t Upcoming(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    UpcomingRequest request;
    request.format = present::UpcomingFormatNamed(ChosenFormat(parser, UpcomingFormatChoices(), QStringLiteral("upcoming")));
    if (parser.isSet(QStringLiteral("days"))) request.days = ReadUpcomingDays(parser);
    request.today = sys_days{present::Today()};
    return RunUpcoming(request, WriteBytes);
}

QStringList Closing() {
    return ExitStatuses({kNothingFoundStatus,
                         "  2  bad input: an unknown option, a missing or repeated value, a --days\n"
                         "     that is no whole number from 1 to 3660, an argument with a line break",
                         "  3  the file of your dates could not be read or is damaged (it is named\n"
                         "     and left as it is), or OpenCC's data for Traditional characters could\n"
                         "     not be read"});
}

const char kManual[] = R"roff(.TP
.BR upcoming " [" \-\-days " \fIN\fP] [" \-\-format " \fIFORMAT\fP]"
List the coming days in date order, today the first: the dates you keep
(with
.BR "lunova dates" ),
the festivals, the solar terms and the public holidays' days off (休) and
working days (班).
Each row gives the date, the days left (0 today), what it is, its kind
.RB ( mine ", " festival ", " term " or " holiday )
and its lunar date; a birthday gives the age too, 周岁 and 虚岁
(奶奶生日 (80周岁, 虚岁81)).
On one day your own dates come first, then the terms, festivals and
holidays.
A lunar date falls as
.B anniversary
places it, a 29 February in a common year on the 28th, and a birthday never
before the day of birth.
Today is the local day.
.RS
.TP
.BI \-\-days " N"
The number of days, 1 to 3660 (30 when left out).
With
.BR "\-\-format ics" ,
the calendar runs to 31 December ten years after this year, or to 2100\-12\-31,
when left out.
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
The ics events keep their UIDs from export to export, the same as
.B "anniversary \-\-name"
gives an event of that name on that day; each is reminded at the date's lead
.RB ( TRIGGER:\-P3D )
and on the day itself
.RB ( TRIGGER:PT0S ).
.RE
)roff";

}  // namespace

Command UpcomingCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("upcoming"),
        .usage = {{QStringLiteral("[--days N] [--format FORMAT]")}},
        .summary =
            QStringLiteral("the coming days: your kept dates, festivals, solar terms and holidays, with the days left"),
        .options = {{QStringLiteral("days"), QStringLiteral("N"), Text,
                     QStringLiteral("the number of days, 1 to 3660 (30 when left out; for ics,\n"
                                    "to 31 December ten years on, or %2)")},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = UpcomingFormatChoices(),
        .description =
            "Lists the coming days in date order, today the first: the dates you keep\n"
            "('lunova dates'), the festivals, the solar terms and the public holidays'\n"
            "days off (休) and working days (班), each with its date, the days left (0\n"
            "today), what it is, its kind (mine, festival, term or holiday) and its\n"
            "lunar date; a birthday with the age, 周岁 and 虚岁. On one day your dates\n"
            "come first. With --format ics, your dates alone, for the coming years.",
        .closing = Closing,
        .manual = kManual,
        .run = Upcoming,
    };
}

}  // namespace lunova::cli
