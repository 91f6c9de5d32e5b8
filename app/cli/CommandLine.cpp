#include "CommandLine.h"

#include "AlmanacCommands.h"
#include "AnniversaryCommand.h"
#include "CalCommand.h"
#include "CalendarFeed.h"
#include "Commands.h"
#include "DateArguments.h"
#include "DatesCommand.h"
#include "DayDetail.h"
#include "FeedCommand.h"
#include "FindCommand.h"
#include "HelpText.h"
#include "HolidayMessages.h"
#include "HolidaysCommand.h"
#include "IcsFeed.h"
#include "InputRefused.h"
#include "LunarDateReading.h"
#include "NearestActivities.h"
#include "NotFound.h"
#include "NumberText.h"
#include "ScriptText.h"
#include "OneOf.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"
#include "Today.h"
#include "TrayCommand.h"
#include "UpcomingCommand.h"
#include "UserHolidays.h"
#include "YearMonthText.h"

#include "KeptDates.h"

#include "Almanac.h"
#include "DateCn.h"
#include "LunarDate.h"
#include "DayChooser.h"
#include "EverydayWords.h"
#include "KnownActivities.h"
#include "Sexagenary.h"
#include "ZodiacOfBirth.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace lunova::cli {

namespace {

using namespace std::chrono;

enum ExitStatus : int { kPrinted = 0, kNothingFound = 1, kBadInput = 2, kUnreadable = 3, kUnwritable = 4 };

[[noreturn]] void Unexpected(const QString& arg) {
    throw UsageError{QStringLiteral("unexpected argument: %1").arg(arg)};
}

// Every reply and message is one line to a line, so a line break has no place in any argument.
void RefuseLineBreaks(const QStringList& args) {
    for (QString arg : args)
        if (arg.contains('\n') || arg.contains('\r'))
            throw UsageError{QStringLiteral("an argument holds a line break: %1")
                                 .arg(arg.replace('\n', QLatin1String("\\n")).replace('\r', QLatin1String("\\r")))};
}

// The --format of a command: one of its formats, the first when none is
// given. The refusal names the command, `of`, where its formats are not the
// others' (tsv, json or ics).
std::string_view ChosenFormat(const QCommandLineParser& parser, const std::vector<FormatChoice>& formats,
                              const QString& of = QString()) {
    const QString name = SingleValue(parser, QStringLiteral("format"));
    if (!parser.isSet(QStringLiteral("format"))) return formats.front().name;
    for (const FormatChoice& format : formats)
        if (name == QLatin1String(format.name)) return format.name;
    throw UsageError{QStringLiteral("not a format%1 (%2): %3")
                         .arg(of.isEmpty() ? QString() : QStringLiteral(" of ") + of, FormatNames(formats), name)};
}

// The day stream of a command's --format.
const present::OutputFormat* Format(const QCommandLineParser& parser, present::DaysLayout layout) {
    const QString of = layout == present::DaysLayout::OneDay ? QStringLiteral("day") : QString();
    return present::FormatNamed(ChosenFormat(parser, FormatsWriting(layout), of), layout);
}

void RefuseTooLong(const QString& option, const QString& activity) {
    if (store::ActivityTooLong(activity))
        throw UsageError{QStringLiteral("the %1 characters after %2 are longer than any activity in the almanac, "
                                        "none of which has more than %3")
                             .arg(activity.size())
                             .arg(option)
                             .arg(store::kLongestActivityText)};
}

// A text the user gives to be written, a name: no control character, which
// iCalendar forbids and a terminal obeys, and UTF-8 throughout (a byte that
// is not reads as U+FFFD).
void RefuseUnwritable(const QString& option, const QString& text) {
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter)
            throw UsageError{QStringLiteral("%1 is not UTF-8 text").arg(option)};
        if (c.category() == QChar::Other_Control)
            throw UsageError{QStringLiteral("%1 has a control character (U+%2); give it plain text")
                                 .arg(option, QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper())};
    }
}

std::size_t Day(const QCommandLineParser& parser, const QStringList& positional) {
    if (positional.size() > 1) Unexpected(positional[1]);
    const auto day = positional.isEmpty() ? TodayInAlmanac(QStringLiteral("give a DATE")) : ParseDay(positional[0]);
    return RunDay(DayRequest{day, Format(parser, present::DaysLayout::OneDay)}, WriteBytes);
}

std::size_t Month(const QCommandLineParser& parser, const QStringList& positional) {
    MonthRequest request;
    request.format = Format(parser, present::DaysLayout::ExportTable);
    const QString yi = SingleValue(parser, QStringLiteral("yi"));
    const QString ji = SingleValue(parser, QStringLiteral("ji"));
    const bool yiGiven = parser.isSet(QStringLiteral("yi"));
    if (yiGiven && parser.isSet(QStringLiteral("ji"))) throw UsageError{QStringLiteral("give --yi or --ji, not both")};
    if (yiGiven || parser.isSet(QStringLiteral("ji"))) {
        const QString option = yiGiven ? QStringLiteral("--yi") : QStringLiteral("--ji");
        request.column = yiGiven ? store::ActivityColumn::Yi : store::ActivityColumn::Ji;
        request.activity = QString::fromStdString(present::SimplifiedActivity((yiGiven ? yi : ji).toStdString()));
        if (request.activity.isEmpty()) throw UsageError{QStringLiteral("%1 needs an activity").arg(option)};
        RefuseTooLong(option, request.activity);
    }
    if (positional.size() < 2) throw UsageError{QStringLiteral("month needs YEAR and MONTH")};
    if (positional.size() > 2) Unexpected(positional[2]);
    request.month = ParseMonth(positional[0], positional[1]);
    return RunMonth(request, WriteBytes);
}

// The same date a year on, less a day: a year of days from `first`. From 29
// February it ends on 28 February.
sys_days AYearFrom(year_month_day first) {
    return sys_days{(first.year() + years{1}) / first.month() / 1} + days{static_cast<unsigned>(first.day()) - 1} -
           days{1};
}

// The days a command looks through: from --from, or else the day `start`
// makes of today, to --to, or else the day `end` makes of the first. Without
// --from, a --to before the start is refused with `begins`, which tells where
// the command begins ("today, %1, where the search begins", %1 the day).
struct DayRange {
    sys_days first;
    sys_days last;
};

DayRange ReadRange(const QCommandLineParser& parser, year_month_day (*start)(year_month_day today),
                   sys_days (*end)(year_month_day first), const QString& begins) {
    const QString from = SingleValue(parser, QStringLiteral("from"));
    const QString to = SingleValue(parser, QStringLiteral("to"));
    const bool fromGiven = parser.isSet(QStringLiteral("from"));
    const year_month_day first = fromGiven ? ParseDay(from) : start(TodayInAlmanac(QStringLiteral("give --from")));
    const DayRange range{sys_days{first}, parser.isSet(QStringLiteral("to"))
                                              ? sys_days{ParseDay(to)}
                                              : std::min(end(first), calendar::kLastAlmanacDay)};
    if (range.first <= range.last) return range;
    if (fromGiven) throw UsageError{QStringLiteral("--from comes after --to")};
    throw UsageError{QStringLiteral("--to comes before %1 without --from").arg(begins.arg(IsoText(first)))};
}

// The kinds of --only, each given as an --only of its own or parted by commas (terms,holidays).
unsigned ReadFeedKinds(const QCommandLineParser& parser) {
    QStringList names;
    for (const present::FeedKindChoice& kind : present::FeedKinds())
        names << QString::fromUtf8(kind.name);
    unsigned kinds = 0;
    for (const QString& value : parser.values(QStringLiteral("only"))) {
        if (value.trimmed().isEmpty()) throw UsageError{QStringLiteral("--only needs a kind: %1").arg(OneOf(names))};
        for (const QString& name : value.split(',')) {
            if (name.trimmed().isEmpty())
                throw UsageError{QStringLiteral("--only has an empty kind between its commas: %1").arg(value)};
            const present::FeedKindChoice* kind = present::FeedKindNamed(name.trimmed().toStdString());
            if (!kind) throw UsageError{QStringLiteral("not a kind of event (%1): %2").arg(OneOf(names), name)};
            kinds |= static_cast<unsigned>(kind->kind);
        }
    }
    return kinds;
}

// export --only: a calendar of the terms, festivals or holidays, from 1
// January of this year to 31 December ten years on unless --from and --to
// say otherwise.
std::size_t Feed(const QCommandLineParser& parser) {
    FeedRequest request;
    request.kinds = ReadFeedKinds(parser);
    ChosenFormat(parser, FeedFormats(), QStringLiteral("export --only"));
    const DayRange range = ReadRange(
        parser, [](year_month_day today) { return today.year() / January / 1; },
        [](year_month_day first) { return sys_days{(first.year() + years{10}) / December / 31}; },
        QStringLiteral("%1, where the feed begins"));
    request.first = range.first;
    request.last = range.last;
    return RunFeed(request, WriteBytes);
}

std::size_t Export(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    if (parser.isSet(QStringLiteral("only"))) return Feed(parser);
    ExportRequest request{year_month_day{calendar::kFirstAlmanacDay}, year_month_day{calendar::kLastAlmanacDay},
                          Format(parser, present::DaysLayout::ExportTable)};
    const QString from = SingleValue(parser, QStringLiteral("from"));
    const QString to = SingleValue(parser, QStringLiteral("to"));
    if (parser.isSet(QStringLiteral("from"))) request.first = ParseDay(from);
    if (parser.isSet(QStringLiteral("to"))) request.last = ParseDay(to);
    if (sys_days{request.first} > sys_days{request.last})
        throw UsageError{QStringLiteral("--from comes after --to")};
    return RunExport(request, WriteBytes);
}

// " (did you mean 开光, 开市 or 开池?)", or nothing when no known name is near.
QString Suggestion(const QString& activity) {
    const QStringList names = present::NearestActivityNames(activity);
    if (names.isEmpty()) return QString();
    return QStringLiteral(" (did you mean %1?)").arg(OneOf(names));
}

// The activities of --yi, each a whole name the almanac knows or an everyday
// word for one or more of them (搬家: 移徙 and 入宅), every one of which the day
// must suit.
std::vector<std::string> ReadActivities(const QCommandLineParser& parser) {
    const QStringList names = parser.values(QStringLiteral("yi"));
    if (names.isEmpty()) throw UsageError{QStringLiteral("find needs an activity: --yi ACTIVITY")};
    std::vector<std::string> activities;
    for (const QString& name : names) {
        if (name.isEmpty()) throw UsageError{QStringLiteral("--yi needs an activity")};
        RefuseTooLong(QStringLiteral("--yi"), name);
        const std::string typed = present::SimplifiedActivity(name.toStdString());
        if (calendar::IsStockPhrase(typed))
            throw UsageError{
                QStringLiteral("%1 is a stock phrase of the 宜 and 忌 lists, not an activity").arg(name)};
        const auto meant = calendar::ActivitiesMeant(typed);
        if (meant.empty()) throw UsageError{QStringLiteral("unknown activity: %1%2").arg(name, Suggestion(name))};
        for (const std::string_view activity : meant)
            if (std::find(activities.begin(), activities.end(), activity) == activities.end())
                activities.emplace_back(activity);
    }
    return activities;
}

// The animals whose clash the day must avoid: named by --avoid-clash, or the
// animal of the lunar year of each --born.
std::vector<int> ReadAnimals(const QCommandLineParser& parser) {
    std::vector<int> animals;
    for (const QString& name : parser.values(QStringLiteral("avoid-clash"))) {
        const auto animal = calendar::ZodiacBranchNamed(present::SimplifiedOf(name.toStdString()));
        if (!animal) {
            QString twelve;
            for (int branch = 0; branch < 12; ++branch) twelve += QString::fromUtf8(calendar::ZodiacAnimal(branch));
            throw UsageError{QStringLiteral("not one of the twelve animals %1: %2").arg(twelve, name)};
        }
        animals.push_back(*animal);
    }
    for (const QString& born : parser.values(QStringLiteral("born"))) {
        // Every day of the almanac lies in a lunar year of the calendar.
        const auto animal = calendar::ZodiacBranchOfBirth(sys_days{ParseDay(born)});
        if (!animal) throw UsageError{QStringLiteral("no lunar year for --born %1").arg(born)};
        animals.push_back(*animal);
    }
    return animals;
}

std::size_t Find(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    FindRequest request;
    request.format = Format(parser, present::DaysLayout::ChosenDays);
    // From today for a year of days.
    const DayRange range = ReadRange(
        parser, [](year_month_day today) { return today; }, AYearFrom,
        QStringLiteral("today, %1, where the search begins"));
    request.choice.first = range.first;
    request.choice.last = range.last;
    request.choice.activities = ReadActivities(parser);
    request.choice.avoidClash = ReadAnimals(parser);
    request.choice.huangdaoOnly = parser.isSet(QStringLiteral("huangdao"));
    request.choice.weekendsOnly = parser.isSet(QStringLiteral("weekends"));
    request.choice.notAmongJi = parser.isSet(QStringLiteral("no-ji"));
    if (parser.isSet(QStringLiteral("days-off"))) {
        request.choice.daysOffBy = &present::Holidays().schedule;
        TellUnannouncedYears(request.choice);
    }
    return RunFind(request, WriteBytes);
}

// The lunar year of today in the local time zone.
int ThisLunarYear() {
    const auto lunar = calendar::LunarDateOf(sys_days{TodayInAlmanac(QStringLiteral("give --from"))});
    return lunar ? lunar->year : calendar::kLastAlmanacYear;
}

// A lunar MONTH-DAY argument (present::ReadLunarMonthDay). Throws UsageError.
present::LunarMonthDay ReadLunarMonthDayArgument(const QString& text) {
    const auto date = present::ReadLunarMonthDay(text);
    if (!date) throw UsageError{QStringLiteral("not a lunar month and day (8-15, 八月十五, 闰二月十五): %1").arg(text)};
    return *date;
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

std::size_t Tray(const QCommandLineParser&, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    RunTray();
}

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

// The option of the script of what is written, which every command that writes text takes.
CommandOption ScriptOption() { return {QStringLiteral("script"), QStringLiteral("SCRIPT"), OptionValues::Script}; }

// Whether the command takes the option, with the same values.
bool Takes(const Command& command, const CommandOption& option) {
    return std::any_of(command.options.begin(), command.options.end(), [&](const CommandOption& own) {
        return own.name == option.name && own.valueName == option.valueName && own.values == option.values;
    });
}

bool WritesText(const Command& command) { return Takes(command, ScriptOption()); }

// The locale's name: LC_ALL, LC_MESSAGES and LANG in that order, as the C
// library reads them; empty for none.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QByteArray locale = qgetenv(variable); !locale.isEmpty()) return locale.toStdString();
    return {};
}

// --script, or else the locale's.
present::Script ChosenScript(const QCommandLineParser& parser) {
    const QString named = SingleValue(parser, QStringLiteral("script"));
    if (parser.isSet(QStringLiteral("script"))) {
        if (const auto script = present::ScriptNamed(named.toStdString())) return *script;
        QStringList names;
        for (const present::ScriptChoice& choice : present::Scripts()) names << QString::fromUtf8(choice.name);
        throw UsageError{QStringLiteral("not a script (%1): %2").arg(OneOf(names), named)};
    }
    return present::ScriptOfLocale(LocaleName());
}

// --region, or else the locale's: a script chosen is no region.
calendar::Region ChosenRegion(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("region"))) return present::RegionOfLocale(LocaleName());
    const QString named = SingleValue(parser, QStringLiteral("region"));
    if (const auto region = calendar::RegionNamed(named.toStdString())) return *region;
    QStringList names;
    for (const calendar::RegionChoice& choice : calendar::Regions()) names << QString::fromUtf8(choice.name);
    throw UsageError{QStringLiteral("not a region (%1): %2").arg(OneOf(names), named)};
}

const Command* CommandNamed(const QString& name) {
    for (const Command& command : Commands())
        if (command.name == name) return &command;
    return nullptr;
}

QCommandLineOption ParserOption(const CommandOption& option) {
    return option.valueName.isEmpty() ? FlagOption(option.name) : ValueOption(option.name, option.valueName);
}

// The parser's options of a command: its own and -h, --help.
QList<QCommandLineOption> ParserOptions(const Command& command) {
    QList<QCommandLineOption> options;
    for (const CommandOption& option : command.options) options << ParserOption(option);
    return options << HelpOption();
}

// An exit status, and what standard error is told once the output is out.
struct Outcome {
    int status = kPrinted;
    QString closingMessage;
};

// The options every command takes alike (SharedOptions) given before the
// command's name, as the command reads them: --script tw day is day --script tw.
QStringList SharedOptionsGiven(const QCommandLineParser& parser) {
    QStringList given;
    for (const CommandOption& option : SharedOptions()) {
        if (option.valueName.isEmpty()) {
            if (parser.isSet(option.name)) given << QStringLiteral("--") + option.name;
            continue;
        }
        for (const QString& value : parser.values(option.name)) given << QStringLiteral("--%1=%2").arg(option.name, value);
    }
    return given;
}

// `commandName` is the command's name once it is known, for the pointer to its help.
Outcome RunCommand(const QStringList& args, QString& commandName) {
    RefuseLineBreaks(args);
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version(QStringLiteral("version"), QString());
    QList<QCommandLineOption> overviewOptions{help, version};
    for (const CommandOption& option : SharedOptions()) overviewOptions << ParserOption(option);
    QCommandLineParser parser;
    // Whatever follows the command's name is the command's to parse.
    const QStringList rest = ParseOptions(parser, overviewOptions, args, LaterOptions::AreArguments);
    if (parser.isSet(help) || parser.isSet(version)) {
        if (!rest.isEmpty()) Unexpected(rest[0]);
        WriteLines(parser.isSet(help) ? OverviewHelp() : VersionText());
        return {};
    }
    if (rest.isEmpty()) {
        QStringList names;
        for (const Command& command : Commands()) names << command.name;
        throw UsageError{QStringLiteral("a command is needed: %1").arg(OneOf(names))};
    }
    const Command* command = CommandNamed(rest[0]);
    if (!command) throw UsageError{QStringLiteral("unknown command: %1").arg(rest[0])};
    commandName = command->name;

    QCommandLineParser commandParser;
    const QStringList positional =
        ParseOptions(commandParser, ParserOptions(*command), SharedOptionsGiven(parser) + rest.mid(1));
    if (commandParser.isSet(help)) {
        WriteLines(command->help());
        return {};
    }
    // The tray writes nothing here: the window's executable tells the day.
    // The region first: the script's converter passes by the names of the user's own holidays of it.
    if (WritesText(*command)) {
        present::UseRegion(ChosenRegion(commandParser));
        UseScript(ChosenScript(commandParser));
    }
    TellSkippedHolidayLines();
    const std::size_t found = command->run(commandParser, positional);
    if (found == 0) {
        WriteMessage(QStringLiteral("lunova: ") + present::kNotFoundMessage + '\n');
        return {kNothingFound, {}};
    }
    if (command->tellsCount) return {kPrinted, QStringLiteral("找到%1天\n").arg(found)};
    return {};
}

// The command's exit status, with bad input and an unreadable almanac reported
// on standard error. An OutputFailure passes through.
Outcome RunReportingErrors(const QStringList& args) {
    QString command;
    try {
        return RunCommand(args, command);
    } catch (const UsageError& error) {
        WriteMessage(QStringLiteral("lunova: %1\nTry 'lunova %2--help'.\n")
                         .arg(error.message, command.isEmpty() ? QString() : command + ' '));
        return {kBadInput, {}};
    } catch (const InputRefused& refused) {
        WriteMessage(QStringLiteral("lunova: %1\n").arg(refused.message));
        return {kBadInput, {}};
    } catch (const ChangeUnwritten& failure) {
        WriteMessage(QStringLiteral("lunova: %1\n").arg(failure.message));
        return {kUnwritable, {}};
    } catch (const NotFound& nothing) {
        WriteMessage(QStringLiteral("lunova: %1\n").arg(nothing.message));
        return {kNothingFound, {}};
    } catch (const store::KeptDatesFailure& failure) {
        // A file that cannot be read is never replaced, and the user may want to know.
        WriteMessage(QStringLiteral("lunova: %1%2\n")
                         .arg(QString::fromUtf8(failure.what()),
                              failure.writing ? QString() : QStringLiteral("; the file is left as it is")));
        return {failure.writing ? kUnwritable : kUnreadable, {}};
    } catch (const std::exception& error) {
        WriteMessage(QStringLiteral("lunova: %1\n").arg(QString::fromLocal8Bit(error.what())));
        return {kUnreadable, {}};
    } catch (const present::ScriptUnavailable& failure) {
        WriteMessage(QStringLiteral("lunova: %1\n").arg(QString::fromStdString(failure.why)));
        return {kUnreadable, {}};
    }
}

}  // namespace

std::span<const Command> Commands() {
    using enum OptionValues;
    const CommandOption format{QStringLiteral("format"), QStringLiteral("FORMAT"), Format};
    const CommandOption from{QStringLiteral("from"), QStringLiteral("DATE"), Date};
    const CommandOption to{QStringLiteral("to"), QStringLiteral("DATE"), Date};
    const CommandOption script = ScriptOption();
    const CommandOption region{QStringLiteral("region"), QStringLiteral("REGION"), Region};
    static const Command commands[] = {
        {QStringLiteral("day"), {format, script, region}, FormatsWriting(present::DaysLayout::OneDay), DayHelp, Day},
        {QStringLiteral("month"),
         {{QStringLiteral("yi"), QStringLiteral("ACTIVITY"), ActivityOrWord},
          {QStringLiteral("ji"), QStringLiteral("ACTIVITY"), ActivityOrWord},
          format,
          script,
          region},
         FormatsWriting(present::DaysLayout::ExportTable),
         MonthHelp,
         Month},
        {QStringLiteral("cal"),
         {{QStringLiteral("sunday"), QString(), None},
          format,
          {QStringLiteral("output"), QStringLiteral("FILE"), File},
          script,
          region},
         CalFormats(),
         CalHelp,
         Cal},
        {QStringLiteral("export"),
         {from, to, {QStringLiteral("only"), QStringLiteral("KINDS"), FeedKinds}, format, script,
          region},
         FormatsWriting(present::DaysLayout::ExportTable),
         ExportHelp,
         Export},
        {QStringLiteral("find"),
         {from, to, {QStringLiteral("yi"), QStringLiteral("ACTIVITY"), ActivityOrWord},
          {QStringLiteral("avoid-clash"), QStringLiteral("ANIMAL"), Animal},
          {QStringLiteral("born"), QStringLiteral("DATE"), Date}, {QStringLiteral("huangdao"), QString(), None},
          {QStringLiteral("weekends"), QString(), None}, {QStringLiteral("days-off"), QString(), None},
          {QStringLiteral("no-ji"), QString(), None}, format, script, region},
         FormatsWriting(present::DaysLayout::ChosenDays),
         FindHelp,
         Find,
         true},
        {QStringLiteral("anniversary"),
         {{QStringLiteral("leap"), QString(), None}, {QStringLiteral("from"), QStringLiteral("YEAR"), Text},
          {QStringLiteral("to"), QStringLiteral("YEAR"), Text}, {QStringLiteral("name"), QStringLiteral("TEXT"), Text},
          format, script, region},
         FormatsWriting(present::DaysLayout::ChosenDays),
         AnniversaryHelp,
         Anniversary},
        {QStringLiteral("dates"),
         {{QStringLiteral("solar"), QString(), None}, {QStringLiteral("born"), QStringLiteral("DATE"), Date},
          {QStringLiteral("remind"), QStringLiteral("DAYS"), Text}, format, script, region},
         DatesFormats(),
         DatesHelp,
         Dates,
         false,
         DatesActions()},
        {QStringLiteral("upcoming"),
         {{QStringLiteral("days"), QStringLiteral("N"), Text}, format, script, region},
         UpcomingFormatChoices(),
         UpcomingHelp,
         Upcoming},
        {QStringLiteral("holidays"),
         {{QStringLiteral("notice"), QStringLiteral("FILE"), File}, {QStringLiteral("year"), QStringLiteral("YEAR"), Text},
          {QStringLiteral("add"), QString(), None}},
         {},
         HolidaysHelp,
         HolidaysFromNotice},
        {QStringLiteral("tray"), {}, {}, TrayHelp, Tray},
    };
    return commands;
}

std::vector<CommandOption> SharedOptions() {
    std::vector<CommandOption> shared;
    const auto commands = Commands();
    const auto first = std::find_if(commands.begin(), commands.end(), WritesText);
    if (first == commands.end()) return shared;
    for (const CommandOption& option : first->options)
        if (option.values != OptionValues::Format &&
            std::all_of(commands.begin(), commands.end(),
                        [&](const Command& command) { return !WritesText(command) || Takes(command, option); }))
            shared.push_back(option);
    return shared;
}

QStringList CommandsWithoutSharedOptions() {
    QStringList names;
    const std::vector<CommandOption> shared = SharedOptions();
    for (const Command& command : Commands())
        if (std::none_of(shared.begin(), shared.end(), [&](const CommandOption& option) { return Takes(command, option); }))
            names << command.name;
    return names;
}

std::vector<FormatChoice> FormatsWriting(present::DaysLayout layout) {
    std::vector<FormatChoice> formats;
    for (const present::OutputFormat* format : present::FormatsOf(layout)) formats.push_back({format->name, format->help});
    return formats;
}

std::vector<FormatChoice> FeedFormats() { return {{"ics", present::IcsFeedHelp}}; }

std::vector<FormatChoice> UpcomingFormatChoices() {
    std::vector<FormatChoice> formats;
    for (const present::UpcomingFormat& format : present::UpcomingFormats()) formats.push_back({format.name, format.help});
    return formats;
}

QString FormatNames(const std::vector<FormatChoice>& formats) {
    QStringList names;
    for (const FormatChoice& format : formats)
        names << QString::fromUtf8(format.name);
    return OneOf(names);
}

int RunCommandLine(int argc, char* argv[]) {
    HoldStandardDescriptors();
    BufferStandardOutput();
    QCoreApplication app(argc, argv);
    try {
        const Outcome outcome = RunReportingErrors(QCoreApplication::arguments().mid(1));
        CloseOutput();
        // Only now, so that it never counts days whose output was lost.
        if (!outcome.closingMessage.isEmpty()) WriteMessage(outcome.closingMessage);
        return outcome.status;
    } catch (const OutputFailure& failure) {
        // A reader that went away wants no more; tools in a pipeline end quietly then.
        if (failure.error != EPIPE)
            WriteMessage(QStringLiteral("lunova: cannot write %1: %2\n")
                             .arg(failure.file.isEmpty() ? QStringLiteral("the output") : failure.file,
                                  QString::fromLocal8Bit(std::strerror(failure.error))));
        return kUnwritable;
    }
}

}  // namespace lunova::cli
