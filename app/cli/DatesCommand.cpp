#include "DatesCommand.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "HelpText.h"
#include "NotFound.h"
#include "OneOf.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"

#include "JsonText.h"
#include "KeptDateText.h"
#include "LunarDateReading.h"
#include "NumberText.h"
#include "YearMonthText.h"

#include "KeptDates.h"

#include <QRegularExpression>

#include <stdexcept>

namespace lunova::cli {

namespace {

using calendar::KeptDate;

store::KeptDates UsersDates() {
    const QString path = store::KeptDates::DefaultPath();
    if (path.isEmpty())
        throw std::runtime_error("no folder for the kept dates: neither XDG_DATA_HOME nor HOME names one");
    return store::KeptDates(path);
}

bool IsSolar(const KeptDate& date) { return date.calendar == KeptDate::Calendar::Solar; }

std::string DateWritten(const KeptDate& date) { return present::KeptMonthDayWritten(date).toStdString(); }

void WriteTsv(const std::vector<KeptDate>& dates, const present::ByteSink& out) {
    if (dates.empty()) return;
    std::string text = "名称\t历法\t日期\t生年\t提前天数\n";
    for (const KeptDate& date : dates) {
        text += date.name + '\t' + (IsSolar(date) ? "公历" : "农历") + '\t' + DateWritten(date) + '\t' +
                (date.birthYear ? std::to_string(*date.birthYear) : std::string()) + '\t' + std::to_string(date.lead) +
                '\n';
    }
    out(text);
}

void WriteJson(const std::vector<KeptDate>& dates, const present::ByteSink& out) {
    std::string text;
    for (const KeptDate& date : dates) {
        text += text.empty() ? "[\n{" : ",\n{";
        present::AppendJsonFirstKey(text, "name");
        present::AppendJsonString(text, date.name);
        present::AppendJsonKey(text, "kind");
        text += IsSolar(date) ? "\"solar\"" : "\"lunar\"";
        present::AppendJsonKey(text, "month");
        text += std::to_string(date.month);
        present::AppendJsonKey(text, "day");
        text += std::to_string(date.day);
        present::AppendJsonKey(text, "leap");
        text += date.leap ? "true" : "false";
        present::AppendJsonKey(text, "birth_year");
        text += date.birthYear ? std::to_string(*date.birthYear) : "null";
        present::AppendJsonKey(text, "lead");
        text += std::to_string(date.lead) + '}';
    }
    out(text.empty() ? "[]\n" : text + "\n]\n");
}

std::string TsvHelp() {
    return "a header line, then a line a date: its name, 农历 or 公历, the month and day (八月十五, 10月1日), "
           "the year of birth of a birthday and the days of the reminder's lead, tab-separated";
}

std::string JsonHelp() {
    return "an array of objects with name, kind (lunar or solar), month, day, leap, birth_year (null but for a "
           "birthday) and lead";
}

}  // namespace

QStringList DatesActions() { return {QStringLiteral("add"), QStringLiteral("list"), QStringLiteral("remove")}; }

std::vector<FormatChoice> DatesFormats() { return {{"tsv", TsvHelp}, {"json", JsonHelp}}; }

std::size_t RunDatesAdd(const KeptDate& date) {
    if (!UsersDates().Add(date))
        throw UsageError{
            QStringLiteral("a date is kept under the name %1 already").arg(QString::fromStdString(date.name))};
    return 1;
}

std::size_t RunDatesList(std::string_view format, const present::ByteSink& out) {
    const std::vector<KeptDate> dates = UsersDates().All();
    // The names are the user's: the almanac's mends of Traditional text pass them by.
    for (const KeptDate& date : dates) KeepUserText(date.name);
    if (format == "json") WriteJson(dates, out);
    else WriteTsv(dates, out);
    return dates.size();
}

std::size_t RunDatesRemove(const std::string& name) {
    if (!UsersDates().Remove(name))
        throw NotFound{QStringLiteral("no date is kept under the name %1").arg(QString::fromStdString(name))};
    return 1;
}

namespace {

using namespace std::chrono;

// --remind DAYS: the days before a kept date that it is reminded, and on
// it; 1 when left out.
int ReadLead(const QCommandLineParser& parser) {
    const QString text = SingleValue(parser, QStringLiteral("remind"));
    if (!parser.isSet(QStringLiteral("remind"))) return 1;
    static const QRegularExpression days(QStringLiteral("^[0-9]{1,3}$"));
    const QString plain = present::NormalizedNumberText(text);
    if (!days.match(plain).hasMatch() || plain.toInt() > store::KeptDates::kLongestLead)
        throw UsageError{QStringLiteral("--remind takes the days before the date, 0 to %1: %2")
                             .arg(store::KeptDates::kLongestLead)
                             .arg(text)};
    return plain.toInt();
}

// dates add NAME WHEN, or NAME --born DATE: a lunar month-day, or with
// --solar a Gregorian one, or the birthday of a person born on DATE in either
// calendar, with its year.
calendar::KeptDate ReadKeptDate(const QCommandLineParser& parser, const QStringList& positional) {
    if (positional.size() < 2 || positional[1].isEmpty())
        throw UsageError{QStringLiteral("dates add needs a NAME and WHEN, or a NAME and --born DATE")};
    calendar::KeptDate date;
    RefuseUnwritable(QStringLiteral("NAME"), positional[1]);
    date.name = positional[1].toStdString();
    KeepUserText(date.name);
    const bool solar = parser.isSet(QStringLiteral("solar"));
    date.calendar = solar ? calendar::KeptDate::Calendar::Solar : calendar::KeptDate::Calendar::Lunar;
    date.lead = ReadLead(parser);
    const QString born = SingleValue(parser, QStringLiteral("born"));
    if (parser.isSet(QStringLiteral("born"))) {
        if (positional.size() > 2)
            throw UsageError{QStringLiteral("give WHEN or --born, not both: %1").arg(positional[2])};
        const year_month_day day = ParseDay(born);
        if (solar) {
            date.month = static_cast<int>(static_cast<unsigned>(day.month()));
            date.day = static_cast<int>(static_cast<unsigned>(day.day()));
            date.birthYear = static_cast<int>(day.year());
            return date;
        }
        // Every day of the almanac lies in a lunar year of the calendar.
        const auto lunar = calendar::LunarDateOf(sys_days{day});
        if (!lunar) throw UsageError{QStringLiteral("no lunar date for --born %1").arg(born)};
        date.month = lunar->month;
        date.leap = lunar->leap;
        date.day = lunar->day;
        date.birthYear = lunar->year;
        return date;
    }
    if (positional.size() < 3) throw UsageError{QStringLiteral("dates add needs WHEN after the NAME, or --born DATE")};
    if (positional.size() > 3) Unexpected(positional[3]);
    if (solar) {
        const auto day = present::ReadMonthDay(positional[2]);
        if (!day)
            throw UsageError{
                QStringLiteral("not a month and day of the Gregorian calendar (10-01, 2-29): %1").arg(positional[2])};
        date.month = static_cast<int>(static_cast<unsigned>(day->month()));
        date.day = static_cast<int>(static_cast<unsigned>(day->day()));
        return date;
    }
    const present::LunarMonthDay lunar = ReadLunarMonthDayArgument(positional[2]);
    date.month = lunar.month;
    date.leap = lunar.leap;
    date.day = lunar.day;
    return date;
}

// The options of `dates` that the action does not take are refused.
void RefuseOptionsOf(const QCommandLineParser& parser, const QString& action, const QStringList& options) {
    for (const QString& option : options)
        if (parser.isSet(option)) throw UsageError{QStringLiteral("dates %1 takes no --%2").arg(action, option)};
}

std::size_t Dates(const QCommandLineParser& parser, const QStringList& positional) {
    const QString action = positional.value(0);
    if (action == QLatin1String("add")) {
        RefuseOptionsOf(parser, action, {QStringLiteral("format")});
        return RunDatesAdd(ReadKeptDate(parser, positional));
    }
    if (action == QLatin1String("list")) {
        RefuseOptionsOf(parser, action, {QStringLiteral("solar"), QStringLiteral("born"), QStringLiteral("remind")});
        if (positional.size() > 1) Unexpected(positional[1]);
        return RunDatesList(ChosenFormat(parser, DatesFormats(), QStringLiteral("dates list")), WriteBytes);
    }
    if (action == QLatin1String("remove")) {
        RefuseOptionsOf(parser, action,
                        {QStringLiteral("solar"), QStringLiteral("born"), QStringLiteral("remind"), QStringLiteral("format")});
        if (positional.size() < 2 || positional[1].isEmpty()) throw UsageError{QStringLiteral("dates remove needs a NAME")};
        if (positional.size() > 2) Unexpected(positional[2]);
        KeepUserText(positional[1].toStdString());
        return RunDatesRemove(positional[1].toStdString());
    }
    if (action.isEmpty()) throw UsageError{QStringLiteral("dates needs an action: %1").arg(OneOf(DatesActions()))};
    throw UsageError{QStringLiteral("not an action of dates (%1): %2").arg(OneOf(DatesActions()), action)};
}

QStringList Closing() {
    return ExitStatuses({"  1  dates list: no date is kept (json is then []); dates remove: no date is\n"
                         "     kept under NAME",
                         "  2  bad input: an unknown action or option, a missing or repeated value, a\n"
                         "     NAME kept already, empty, with a control character or not UTF-8, a\n"
                         "     WHEN that is no month and day, a DATE outside the almanac, DAYS that\n"
                         "     are not 0 to 365, an argument with a line break",
                         "  3  the file of kept dates could not be read, or is damaged or not one\n"
                         "     (it is named, and left as it is)"}) +
           HelpLines(
               "     For add and remove, 4 also tells that the change could not be written\n"
               "     to the file of kept dates, e.g. on a full disk or in a read-only folder");
}

const char kManual[] = R"roff(.TP
.BR "dates add" " \fINAME WHEN\fP [" \-\-solar "] [" \-\-remind " \fIDAYS\fP]"
.TQ
.BR "dates add" " \fINAME\fP " \-\-born " \fIDATE\fP [" \-\-solar "] [" \-\-remind " \fIDAYS\fP]"
.TQ
.BR "dates list" " [" \-\-format " \fIFORMAT\fP]"
.TQ
.BR "dates remove" " \fINAME\fP"
Keep the dates of a person's own under a name, list them by name, or forget
one.
They are kept in a file of the user's own (see
.BR FILES ),
apart from the almanac.
.I WHEN
is a lunar month and day that recurs every year, written as
.B anniversary
takes its
.IR MONTH\-DAY ,
with its rules for 三十 and leap months; with
.B \-\-solar
a Gregorian month and day, such as 10\-01 or 2\-29.
With
.BR \-\-born ,
the date is the birthday of a person born on
.IR DATE ,
kept with the year of birth so that the age can be told: the lunar month
and day of
.I DATE
and its lunar year (named by the Gregorian year of its 正月初一), or with
.B \-\-solar
the Gregorian month and day and year.
A
.I NAME
is kept once; one kept already, an empty one, or one with a control
character or bytes that are not UTF\-8 is refused (status 2), and so are a
.I WHEN
that is no month and day (8\-31, 2\-30) and
.I DAYS
that are not 0 to 365; nothing is changed then.
Removing a
.I NAME
not kept, and listing when none is, are nothing found (status 1).
Every change is one transaction: the window and any number of commands may
read and change the file at once, and a process killed mid\-way loses
nothing it had written.
A file that cannot be read, is damaged, or is not a file of kept dates is
named and left exactly as it was (status 3); a change that cannot be written,
on a full disk or in a read\-only folder, ends with status 4.
.RS
.TP
.B \-\-solar
.I WHEN
or the birthday is in the Gregorian calendar.
.TP
.BI \-\-born " DATE"
The birthday of a person born on
.IR DATE ,
with the year of birth.
.TP
.BI \-\-remind " DAYS"
Remind the date
.I DAYS
days before it and on it, 0 to 365 (1 when left out).
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

Command DatesCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("dates"),
        .usage = {{QStringLiteral("add NAME WHEN [--solar] [--remind DAYS]")},
                  {QStringLiteral("add NAME --born DATE [--solar] [--remind DAYS]")},
                  {QStringLiteral("list [--format FORMAT]")},
                  {QStringLiteral("remove NAME")}},
        .summary = QStringLiteral(
            "keep a lunar birthday, a memorial day or any yearly date under a name; list or forget them"),
        .options = {{QStringLiteral("solar"), QString(), None,
                     QStringLiteral("WHEN, or the birthday, is in the Gregorian calendar")},
                    {QStringLiteral("born"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the birthday of a person born on DATE, with its year")},
                    {QStringLiteral("remind"), QStringLiteral("DAYS"), Text,
                     QStringLiteral("reminded DAYS days before the date and on it, 0 to 365 (1\n"
                                    "when left out)")},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = DatesFormats(),
        .description =
            "Keeps the dates of a person's own, each under a NAME, in\n"
            "$XDG_DATA_HOME/lunova/dates.sqlite (~/.local/share/lunova/dates.sqlite):\n"
            "add keeps one, list prints them by name, remove forgets one.\n"
            "WHEN is a lunar month and day that recurs every year, written as anniversary\n"
            "takes it: 8-15, 闰2-15, 八月十五, 正月初一 or 闰二月十五; with --solar a\n"
            "Gregorian one, 10-01 or 2-29. With --born, the date is the birthday of a\n"
            "person born on DATE, kept with the year of birth so that the age can be told:\n"
            "the lunar birthday (the lunar month and day of DATE, and its lunar year), or\n"
            "with --solar the Gregorian one. DATE is written YYYY-MM-DD or as a lunar date\n"
            "(2027年正月初一), from %1 to %2.\n"
            "A NAME is kept once; a NAME with a control character, or that is not UTF-8, is\n"
            "refused. Nothing is changed when anything is refused.",
        .closing = Closing,
        .manual = kManual,
        .run = Dates,
        .actions = DatesActions(),
    };
}

}  // namespace lunova::cli
