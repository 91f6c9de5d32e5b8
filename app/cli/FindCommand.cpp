/*
 * Searches a range of days for those that suit every activity asked for and pass the other
 * filters, and writes them out as one document. Find turns the command line into a FindRequest,
 * with helpers that read the range, the activities and the animals and refuse bad input; RunFind
 * then has calendar::ChosenDates pick the days and streams them. All arguments are read before the
 * output is touched, so a refusal leaves no half-written result. The help text is put together
 * from the same table of everyday words that the almanac code holds.
 */
#include "FindCommand.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "DisplayWidth.h"
#include "HelpText.h"
#include "HolidayMessages.h"
#include "OneOf.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"

#include "NearestActivities.h"
#include "ScriptText.h"
#include "UserHolidays.h"

#include "Almanac.h"
#include "EverydayWords.h"
#include "KnownActivities.h"
#include "Sexagenary.h"
#include "ZodiacOfBirth.h"

#include <algorithm>

namespace lunova::cli {

// The days are all chosen before the stream is made, so a failure while choosing writes nothing.
// The format is followed without a test, so the caller must have set it. The return value is the
// number of days written.
std::size_t RunFind(const FindRequest& request, const present::ByteSink& out) {
    const auto chosen = calendar::ChosenDates(request.choice);
    // The stream is told the wanted activities as well as the days, because a format may show
    // them: in ics each summary leads with them.
    const auto stream =
        request.format->MakeStream(present::DaysLayout::ChosenDays, out, {store::kYiColumn, request.choice.activities, {}});
    for (const std::chrono::sys_days day : chosen) stream->Day(present::DayRecord(day));
    // Called even when no day was chosen, so that a search without a result still gives a finished
    // document. It must come after the last Day.
    stream->Finish();
    return chosen.size();
}

namespace {

using namespace std::chrono;

const char kFindBadInput[] =
    "  2  bad input: an unknown option, activity or animal, a stock phrase such as\n"
    "     诸事不宜 given as an activity, a missing or repeated value, no --yi, a\n"
    "     date outside the almanac, no --from when today lies outside it, --from\n"
    "     after --to, an argument with a line break";

// find's everyday words, three to a line: "搬家 = 移徙 + 入宅".
QStringList EverydayWordLines() {
    // Lays the table out in columns by display width, not by length: "搬家 = 移徙 + 入宅" is 12
    // characters but takes 18 columns, so it gets 4 blanks to reach 22. An entry of 22 columns or
    // more would get none and run into the next, so a longer entry in the table needs a larger
    // kEntryWidth.
    constexpr std::size_t kPerLine = 3;
    constexpr int kEntryWidth = 22;
    const auto words = calendar::EverydayWords();
    QStringList lines{QStringLiteral("Everyday words for --yi, and the names of the almanac they stand for:")};
    for (std::size_t first = 0; first < words.size(); first += kPerLine) {
        QString line = QStringLiteral("  ");
        // The last line may be short: 14 words would give four lines of three and one of two.
        const std::size_t end = std::min(words.size(), first + kPerLine);
        for (std::size_t i = first; i < end; ++i) {
            // A word that stands for several names has them in one text parted by blanks, and each
            // blank becomes " + ".
            const QString entry = QString::fromUtf8(words[i].word) + QStringLiteral(" = ") +
                                  QString::fromUtf8(words[i].names).replace(QLatin1Char(' '), QStringLiteral(" + "));
            line += entry;
            // The last entry of a line is not padded, which keeps blanks off the line's end.
            if (i + 1 < end) line += QString(kEntryWidth - DisplayWidth(entry), QLatin1Char(' '));
        }
        lines << line;
    }
    // The empty line at the end parts the list from the exit statuses that Closing puts after it.
    return lines << QString();
}

// The same date a year on, less a day: a year of days from `first`. From 29
// February it ends on 28 February.
sys_days AYearFrom(year_month_day first) {
    // Goes through the first of the month, which exists in every year, and counts the days on from
    // there. 2027-03-15 gives 2028-03-01, plus 14 days, less one: 2028-03-14. 2028-02-29 gives
    // 2029-02-01, plus 28 days, which is 2029-03-01, less one: 2029-02-28. The result may lie past
    // the almanac's end; nothing here limits it.
    return sys_days{(first.year() + years{1}) / first.month() / 1} + days{static_cast<unsigned>(first.day()) - 1} -
           days{1};
}

// " (did you mean 开光, 开市 or 开池?)", or nothing when no known name is near.
QString Suggestion(const QString& activity) {
    const QStringList names = present::NearestActivityNames(activity);
    if (names.isEmpty()) return QString();
    // The text starts with a blank because the caller sets it directly behind the unknown name.
    return QStringLiteral(" (did you mean %1?)").arg(OneOf(names));
}

// The activities of --yi, each a whole name the almanac knows or an everyday
// word for one or more of them (搬家: 移徙 and 入宅), every one of which the day
// must suit.
std::vector<std::string> ReadActivities(const QCommandLineParser& parser) {
    const QStringList names = parser.values(QStringLiteral("yi"));
    // No --yi at all and an empty --yi are told apart: the first leaves the list empty, the second
    // puts an empty text in it, which the loop refuses.
    if (names.isEmpty()) throw UsageError{QStringLiteral("find needs an activity: --yi ACTIVITY")};
    std::vector<std::string> activities;
    for (const QString& name : names) {
        if (name.isEmpty()) throw UsageError{QStringLiteral("--yi needs an activity")};
        // The length is checked before any lookup, so an overlong text reaches neither the
        // conversion nor the search for near names.
        RefuseTooLong(QStringLiteral("--yi"), name);
        // Lookups use the simplified form, so the list ends up with the almanac's own spelling,
        // while the messages below quote what the user typed.
        const std::string typed = present::SimplifiedActivity(name.toStdString());
        // Tested before the lookup so that 诸事不宜 gets an explanation of its own instead of being
        // called unknown and answered with similar names.
        if (calendar::IsStockPhrase(typed))
            throw UsageError{
                QStringLiteral("%1 is a stock phrase of the 宜 and 忌 lists, not an activity").arg(name)};
        const auto meant = calendar::ActivitiesMeant(typed);
        if (meant.empty()) throw UsageError{QStringLiteral("unknown activity: %1%2").arg(name, Suggestion(name))};
        // Different words can lead to the same name: --yi 搬家 --yi 入宅 gives 移徙 and 入宅, with 入宅 kept
        // once and the order of first mention preserved. Each name is copied into a string of its
        // own, so the list does not lean on anything that ends with this turn of the loop.
        for (const std::string_view activity : meant)
            if (std::find(activities.begin(), activities.end(), activity) == activities.end())
                activities.emplace_back(activity);
    }
    return activities;
}

// The animals whose clash the day must avoid: named by --avoid-clash, or the
// animal of the lunar year of each --born.
std::vector<int> ReadAnimals(const QCommandLineParser& parser) {
    // The result holds branch numbers from both options, those of --avoid-clash first, whatever
    // their order on the command line. Repeats are kept, and an empty list means that neither
    // option was given.
    std::vector<int> animals;
    for (const QString& name : parser.values(QStringLiteral("avoid-clash"))) {
        // The name is that of the person's animal, not of the day's branch: 虎 is what a user types
        // to leave out the 申 days.
        const auto animal = calendar::ZodiacBranchNamed(present::SimplifiedOf(name.toStdString()));
        if (!animal) {
            // The list of twelve is put together only for the message, from the same numbering 0
            // to 11 that the lookup answers with.
            QString twelve;
            for (int branch = 0; branch < 12; ++branch) twelve += QString::fromUtf8(calendar::ZodiacAnimal(branch));
            throw UsageError{QStringLiteral("not one of the twelve animals %1: %2").arg(twelve, name)};
        }
        animals.push_back(*animal);
    }
    // The lunar year decides, not the year in the date: someone born on 2000-01-20, before 正月初一 on
    // 5 February, counts as 兔, the animal of 1999.
    for (const QString& born : parser.values(QStringLiteral("born"))) {
        // Every day of the almanac lies in a lunar year of the calendar.
        const auto animal = calendar::ZodiacBranchOfBirth(sys_days{ParseDay(born)});
        // Keeps the line after it from reading an empty result, should a date ever have no lunar
        // year.
        if (!animal) throw UsageError{QStringLiteral("no lunar year for --born %1").arg(born)};
        animals.push_back(*animal);
    }
    return animals;
}

// Arguments are read in a fixed order, format, range, activities, then animals, and the first one
// refused ends the run, so with several mistakes the user is told of one at a time.
std::size_t Find(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    FindRequest request;
    request.format = Format(parser, present::DaysLayout::ChosenDays);
    // From today for a year of days.
    const DayRange range = ReadRange(
        parser, [] { return TodayInAlmanac(QStringLiteral("give --from")); }, AYearFrom,
        QStringLiteral("today, %1, where the search begins"));
    // From here on the request is filled field by field; it must be complete before RunFind, which
    // hands the choice on as it stands.
    request.choice.first = range.first;
    request.choice.last = range.last;
    request.choice.activities = ReadActivities(parser);
    request.choice.avoidClash = ReadAnimals(parser);
    request.choice.huangdaoOnly = parser.isSet(QStringLiteral("huangdao"));
    request.choice.weekendsOnly = parser.isSet(QStringLiteral("weekends"));
    request.choice.notAmongJi = parser.isSet(QStringLiteral("no-ji"));
    if (parser.isSet(QStringLiteral("days-off"))) {
        // The request keeps a pointer into what Holidays gives, not a copy, so that schedule has
        // to last until RunFind returns. Without --days-off the pointer is left as FindRequest
        // sets it.
        request.choice.daysOffBy = &present::Holidays().schedule;
        // Needs the range and the schedule already in the choice, so it comes after both. Standing
        // before RunFind, it gives its note ahead of the days.
        TellUnannouncedYears(request.choice);
    }
    return RunFind(request, WriteBytes);
}

// The words come first because the description sends the reader to "the list below".
QStringList Closing() { return EverydayWordLines() + ExitStatuses(kFindBadInput); }

// The everyday words are written out by hand here, while the help builds its list from
// calendar::EverydayWords, so a change to that table needs the same change in this text. The \%
// before some options keeps roff from hyphenating them at a line's end.
const char kManual[] = R"roff(.TP
.B find
List, in date order, the days on which every
.I ACTIVITY
is suitable (宜) and that meet the other options: a header line, then one
line a day with its date (YYYY\-MM\-DD), weekday, lunar date, 值神 with
黄道 or 黑道, festivals and 吉 double hours, tab\-separated.
The festivals and the hours' branches are parted by spaces.
After the days, standard error is told how many were found (找到9天).
An activity is matched as a whole name: 嫁 does not find 嫁娶;
an everyday word stands for the almanac's names (see
.BR \-\-yi ).
In ics, each event's summary leads with the activities wanted
(宜嫁娶 · 冬月廿五 宜:纳采 订盟 祭祀).
.RS
.TP
.BI \-\-from " DATE"
The first day (today in the local time zone when left out).
.TP
.BI \-\-to " DATE"
The last day (when left out, the day before the same date a year after the
first, or 2100\-12\-31).
.TP
.BI \-\-yi " ACTIVITY"
An activity the day must suit, e.g.\& 嫁娶; give one
.B \-\-yi
for each activity.
At least one is needed, and each must be an activity the almanac knows or
an everyday word for some.
The stock phrases 诸事不宜 (nothing is suitable) and 馀事勿取 (take up
nothing else), which stand in the 宜 and 忌 lists, are no activities.
An everyday word stands for the almanac's names, and a word that stands for
two needs the day to suit both:
结婚 for 嫁娶;
搬家 and 乔迁 for 移徙 and 入宅;
开业 and 开张 for 开市;
装修 for 修造 and 动土;
下葬 for 安葬;
订婚 for 纳采 and 订盟;
出门 and 旅游 for 出行;
签约 for 立券 and 交易;
祭祖 for 祭祀;
上学 for 入学;
剪发 for 理发.
.TP
.BI \%\-\-avoid\-clash " ANIMAL"
Leave out the days that clash (冲) with
.IR ANIMAL ,
one of 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪: a 申 day clashes 虎.
Give one for each person.
.TP
.BI \-\-born " DATE"
The same for a person born on
.IR DATE :
the animal of the lunar year of that day, which turns on 正月初一.
.TP
.B \-\-huangdao
Only 黄道 days.
.TP
.B \-\-weekends
Only Saturdays and Sundays.
.TP
.B \%\-\-days\-off
Only days people are off work in mainland China: the days off (休) of the
public holidays, and the Saturdays and Sundays that are not working days
(班) instead.
For a year with no holiday schedule (see
.BR FILES )
it keeps Saturdays and Sundays and says so once on standard error.
.TP
.B \%\-\-no\-ji
Leave out the days that name a wanted activity among their 忌 too.
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

// Each option name here must be spelled as in Find, ReadActivities and ReadAnimals, since the
// parser is asked by plain text and the compiler cannot notice a mismatch.
Command FindCommand() {
    using enum OptionValues;
    // The layout given to FormatsWriting has to be the one Find passes to Format, or the help
    // would offer formats other than those accepted. With tellsCount set, the number that Find
    // returns is what is reported on standard error after the days (找到9天), so it must remain the
    // count of days.
    return {
        .name = QStringLiteral("find"),
        .usage = {{QStringLiteral("[--from DATE] [--to DATE] --yi ACTIVITY"),
                   QStringLiteral("[--avoid-clash ANIMAL] [--born DATE] [--huangdao]"),
                   QStringLiteral("[--weekends] [--days-off] [--no-ji] [--format FORMAT]")}},
        .summary = QStringLiteral(
            "the days on which every ACTIVITY is suitable (宜) and that clash with no ANIMAL, from today for a "
            "year unless --from and --to say otherwise"),
        .options = {{QStringLiteral("from"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the first day (today in the local time zone when left\n"
                                    "out)")},
                    {QStringLiteral("to"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the last day (when left out, the day before the same\n"
                                    "date a year after the first, or %2)")},
                    {QStringLiteral("yi"), QStringLiteral("ACTIVITY"), ActivityOrWord,
                     QStringLiteral("an activity the day must suit, e.g. 嫁娶; give one\n"
                                    "--yi for each (--yi 嫁娶 --yi 入宅). At least one.\n"
                                    "A word that stands for two names, such as 搬家,\n"
                                    "needs the day to suit both.")},
                    {QStringLiteral("avoid-clash"), QStringLiteral("ANIMAL"), Animal,
                     QStringLiteral("leave out the days that clash (冲) with ANIMAL, one of\n"
                                    "鼠牛虎兔龙蛇马羊猴鸡狗猪 (a 申 day clashes 虎); one\n"
                                    "--avoid-clash for each person")},
                    {QStringLiteral("born"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the same for a person born on DATE: the animal of the\n"
                                    "lunar year of that day, which turns on 正月初一")},
                    {QStringLiteral("huangdao"), QString(), None, QStringLiteral("only 黄道 days")},
                    {QStringLiteral("weekends"), QString(), None, QStringLiteral("only Saturdays and Sundays")},
                    {QStringLiteral("days-off"), QString(), None,
                     QStringLiteral("only days people are off work: 休 days, and Saturdays\n"
                                    "and Sundays that are not 班 (for a year with no\n"
                                    "holiday schedule, Saturdays and Sundays)")},
                    {QStringLiteral("no-ji"), QString(), None,
                     QStringLiteral("leave out the days that name a wanted activity among\n"
                                    "their 忌 too")},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = FormatsWriting(present::DaysLayout::ChosenDays),
        .description =
            "Lists, in date order, the days on which every ACTIVITY is suitable (宜) and\n"
            "that meet the other options: a header line, then one line a day with its\n"
            "date (YYYY-MM-DD), weekday, lunar date, 值神 with 黄道 or 黑道, festivals\n"
            "(parted by spaces) and 吉 double hours (their branches, parted by spaces),\n"
            "tab-separated. After the days, standard error is told how many were found\n"
            "(找到9天). An activity is matched as a whole name: 嫁 does not find 嫁娶;\n"
            "an everyday word from the list below stands for the almanac's names.\n"
            "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一, see\n"
            "'lunova --help'), from %1 to %2.",
        .closing = Closing,
        .manual = kManual,
        .run = Find,
        .tellsCount = true,
    };
}

}  // namespace lunova::cli
