#include "HelpText.h"

#include "CalCommand.h"
#include "DatesCommand.h"
#include "Commands.h"
#include "DisplayWidth.h"
#include "Identity.h"

#include "Almanac.h"
#include "CalendarFeed.h"
#include "DayStream.h"
#include "EverydayWords.h"
#include "HolidayRegion.h"
#include "IcsFeed.h"
#include "KeptDates.h"
#include "ScriptText.h"
#include "ShortDate.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace lunova::cli {

namespace {

QStringList Lines(const char* text) { return QString::fromUtf8(text).split('\n'); }

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text); }

// The text's words in lines of at most 79 columns, each after `indent`
// blanks, the first after `first` instead.
QString Wrapped(const QString& text, const QString& first, int indent) {
    constexpr int kWidth = 79;
    QString out = first;
    int column = DisplayWidth(first);
    bool lineEmpty = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lineEmpty && column + 1 + DisplayWidth(word) > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += DisplayWidth(word);
        lineEmpty = false;
    }
    return out + QLatin1Char('\n');
}

// An option that takes one of a list of names, each with what it means: the
// text, the names after it, then what decides without the option. Both
// --script and --region follow the locale when they are not given.
template <class Choices, class Meaning>
QString NamesHelp(const QString& option, const QString& text, const Choices& choices, Meaning meaning,
                  const QString& otherwise, int indent) {
    QStringList names;
    for (const auto& choice : choices) names << FromUtf8(choice.name) + QStringLiteral(": ") + FromUtf8(meaning(choice));
    return Wrapped(text + names.join(QStringLiteral("; ")) +
                       QStringLiteral(". Without it, as LC_ALL, LC_MESSAGES or LANG say (zh_TW: tw; zh_HK, zh_MO: hk), ") +
                       otherwise,
                   option + QString(indent - option.size(), QLatin1Char(' ')), indent);
}

// The --script option, which every command takes: the scripts, the first the default.
QString ScriptHelp(int indent) {
    return NamesHelp(QStringLiteral("  --script SCRIPT"), QStringLiteral("the characters of what is written: "),
                     present::Scripts(), [](const present::ScriptChoice& script) { return script.help; },
                     QStringLiteral("else hans. ACTIVITY and ANIMAL may be typed in either script."), indent);
}

// The --region option, which every command that writes takes: whose holidays the days show.
QString RegionHelp(int indent) {
    return NamesHelp(QStringLiteral("  --region REGION"), QStringLiteral("whose public holidays the days show (休, 班): "),
                     calendar::Regions(), [](const calendar::RegionChoice& region) { return region.label; },
                     QStringLiteral("else cn; --script chooses none."), indent);
}

// The --format option of a command: its formats, the first its default, each
// with what it writes; then --script and --region, which every command that writes takes.
QString FormatHelp(const std::vector<FormatChoice>& choices, int indent) {
    QStringList formats;
    bool first = true;
    for (const FormatChoice& format : choices) {
        formats << FromUtf8(format.name) + (first ? QStringLiteral(" (the default)") : QString()) +
                       QStringLiteral(": ") + QString::fromStdString(format.help());
        first = false;
    }
    const QString option = QStringLiteral("  --format FORMAT");
    return Wrapped(formats.join(QStringLiteral("; ")), option + QString(indent - option.size(), QLatin1Char(' ')),
                   indent) +
           ScriptHelp(indent) + RegionHelp(indent);
}

// export's --only: the kinds of events, each with what it holds, and how they are written.
QString OnlyHelp(int indent) {
    QStringList kinds;
    for (const present::FeedKindChoice& kind : present::FeedKinds())
        kinds << FromUtf8(kind.name) + QStringLiteral(": ") + FromUtf8(kind.help);
    const QString option = QStringLiteral("  --only KINDS");
    return Wrapped(QStringLiteral("only these events, for a calendar program, written as %1 alone: %2. KINDS are "
                                  "parted by commas or each given after an --only of its own: ")
                           .arg(FormatNames(FeedFormats()), QString::fromStdString(present::IcsFeedHelp())) +
                       kinds.join(QStringLiteral("; ")) +
                       QStringLiteral(". Each event keeps its UID from export to export, so importing again "
                                      "replaces it."),
                   option + QString(indent - option.size(), QLatin1Char(' ')), indent);
}

// %1 and %2 in the text stand for the almanac's first and last day, %4 for
// its last year, %3 for the help of the command's --format.
QStringList LinesWithRange(const char* text, const QString& formatHelp = QString()) {
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%1"), QString::fromStdString(calendar::IsoDateText(calendar::kFirstAlmanacDay)))
        .replace(QStringLiteral("%2"), QString::fromStdString(calendar::IsoDateText(calendar::kLastAlmanacDay)))
        .replace(QStringLiteral("%4"), QString::number(calendar::kLastAlmanacYear))
        .replace(QStringLiteral("%3"), formatHelp)
        .split('\n');
}

const char kNothingFound[] =
    "  1  nothing found (the message goes to standard error; json is then [] and\n"
    "     ics a calendar without events)";
const char kUnreadable[] = "  3  the almanac, or OpenCC's data for Traditional characters, could not be\n"
                           "     read";

// The exit statuses: 0, the command's own between, 4.
QStringList ExitStatuses(std::initializer_list<const char*> statuses) {
    QStringList lines = Lines("Exit status:\n"
                              "  0  printed");
    for (const char* status : statuses) lines += Lines(status);
    return lines + Lines("  4  the output could not be written; a reader that stops early, as in\n"
                         "     'lunova export | head', ends lunova by SIGPIPE instead, as it ends most\n"
                         "     tools (the shell tells status 141), or with 4 and no message where\n"
                         "     SIGPIPE is ignored");
}

// What standard statuses a command that reads the almanac ends with, with what bad input (2) means for it.
QStringList ExitStatuses(const char* badInput) { return ExitStatuses({kNothingFound, badInput, kUnreadable}); }

const char kBadInput[] =
    "  2  bad input: an unknown command or option, a missing or repeated value,\n"
    "     a date or month outside the almanac, an activity longer than any in\n"
    "     the almanac, an argument with a line break";

const char kDayBadInput[] =
    "  2  bad input: an unknown option, a missing or repeated value, a DATE\n"
    "     outside the almanac, no DATE when today lies outside it, an argument\n"
    "     with a line break";

const char kFindBadInput[] =
    "  2  bad input: an unknown option, activity or animal, a stock phrase such as\n"
    "     诸事不宜 given as an activity, a missing or repeated value, no --yi, a\n"
    "     date outside the almanac, no --from when today lies outside it, --from\n"
    "     after --to, an argument with a line break";

// find's everyday words, three to a line: "搬家 = 移徙 + 入宅".
QStringList EverydayWordLines() {
    constexpr std::size_t kPerLine = 3;
    constexpr int kEntryWidth = 22;
    const auto words = calendar::EverydayWords();
    QStringList lines{QStringLiteral("Everyday words for --yi, and the names of the almanac they stand for:")};
    for (std::size_t first = 0; first < words.size(); first += kPerLine) {
        QString line = QStringLiteral("  ");
        const std::size_t end = std::min(words.size(), first + kPerLine);
        for (std::size_t i = first; i < end; ++i) {
            const QString entry = FromUtf8(words[i].word) + QStringLiteral(" = ") +
                                  FromUtf8(words[i].names).replace(QLatin1Char(' '), QStringLiteral(" + "));
            line += entry;
            if (i + 1 < end) line += QString(kEntryWidth - DisplayWidth(entry), QLatin1Char(' '));
        }
        lines << line;
    }
    return lines << QString();
}

// What each command does, as the overview says it under the command's usage.
QString Summary(const QString& command) {
    static const std::pair<const char*, const char*> summaries[] = {
        {"day", "the day's whole entry and further facts (today when DATE is left out)"},
        {"month", "the days of a month, or only those on which ACTIVITY is suitable (--yi, 宜) or to be avoided "
                  "(--ji, 忌)"},
        {"cal", "the month, or the year, as calendars of weeks with the lunar days, festivals, solar terms and 休 "
                "and 班 (this month when YEAR is left out)"},
        {"export", "one row a day, tab-separated with a header; with --only, a calendar of the solar terms, "
                   "festivals or public holidays for a calendar program"},
        {"find", "the days on which every ACTIVITY is suitable (宜) and that clash with no ANIMAL, from today for a "
                 "year unless --from and --to say otherwise"},
        {"anniversary", "the days on which a lunar date, such as a lunar birthday, falls in each lunar year"},
        {"dates", "keep a lunar birthday, a memorial day or any yearly date under a name; list or forget them"},
        {"upcoming", "the coming days: your kept dates, festivals, solar terms and holidays, with the days left"},
        {"holidays", "the days of the State Council's notice of a year's holidays, for your holiday file"},
        {"tray", "today's lunar date in the desktop's notification area, and reminders of your kept dates"},
    };
    for (const auto& [name, summary] : summaries)
        if (command == QLatin1String(name)) return QString::fromUtf8(summary);
    return QStringLiteral("see 'lunova %1 --help'").arg(command);
}

// The usage lines of each command, as its own help begins ("Usage: lunova day
// [DATE] …", a line more for each other form, and the lines that continue
// them), then what it does, from column 30.
QStringList CommandUsages() {
    constexpr int kSummaryColumn = 30;
    QStringList lines;
    for (const Command& command : Commands()) {
        QStringList usage;
        for (const QString& line : command.help()) {
            if (usage.isEmpty() && line.startsWith(QLatin1String("Usage: "))) usage << QStringLiteral("  ") + line.mid(7);
            else if (usage.isEmpty() || !line.startsWith(QLatin1Char(' '))) break;
            else if (line.trimmed().startsWith(QLatin1String("lunova "))) usage << QStringLiteral("  ") + line.trimmed();
            else usage << QStringLiteral("      ") + line.trimmed();
        }
        QString first = QString(kSummaryColumn, QLatin1Char(' '));
        if (usage.size() == 1 && DisplayWidth(usage[0]) < kSummaryColumn - 1)
            first = usage.takeLast().leftJustified(kSummaryColumn);
        lines += usage;
        lines += Wrapped(Summary(command.name), first, kSummaryColumn).chopped(1).split(QLatin1Char('\n'));
    }
    return lines;
}

// The options every command that writes text takes, before its name or after it.
QString SharedOptionsText() {
    QStringList options;
    for (const CommandOption& option : SharedOptions())
        options << QStringLiteral("--") + option.name + (option.valueName.isEmpty() ? QString() : ' ' + option.valueName);
    if (options.isEmpty()) return QString();
    // "a", "a and b", "a, b and c".
    const auto all = [](QStringList names) {
        const QString last = names.takeLast();
        return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    };
    const QStringList others = CommandsWithoutSharedOptions();
    return Wrapped(QStringLiteral("Every command%1 takes %2, before its name or after it (lunova %3 day); "
                                  "'lunova COMMAND --help' tells what %4.")
                       .arg(others.isEmpty() ? QString() : QStringLiteral(" but ") + all(others), all(options),
                            options[0], options.size() == 1 ? QStringLiteral("it does") : QStringLiteral("each does")),
                   QString(), 0);
}

}  // namespace

QStringList OverviewHelp() {
    return QStringList{QStringLiteral("Usage:"),
                       QStringLiteral("  lunova                      open the almanac window, which needs a display")} +
           CommandUsages() +
           LinesWithRange(
               "  lunova COMMAND --help       what COMMAND prints, its options and exit statuses\n"
               "  lunova --help | --version\n"
               "DATE is written YYYY-MM-DD; the almanac covers %1 to %2.\n"
               "A lunar DATE is taken too: 农历2027-01-01, 农历2023-闰02-15 (a leap month),\n"
               "2027年正月初一, 2023年闰二月十五, 农历二〇二七年正月初一; a month by its name\n"
               "or number (正月 or 一月, 冬月 or 十一月, 腊月 or 十二月). A lunar date that\n"
               "does not exist, such as a 三十 in a month of 29 days, is refused.\n"
               "DATE, YEAR and MONTH may have full-width digits (２０１３) and blanks around.\n"
               "%3"
               "An option's value follows it as the next argument or after '=' (--yi=嫁娶);\n"
               "options may come before or after the other arguments, and '--' ends them.\n"
               "An option may be shortened to a start of its name that no other option of\n"
               "the command begins with (--form for --format).\n"
               "Output is UTF-8 on standard output; messages go to standard error.\n",
               SharedOptionsText() +
                   Wrapped(QStringLiteral("FORMAT is %1 for month, export and find, %2 for day, %3 for cal and %4 for upcoming, "
                                      "the first being the default; 'lunova COMMAND --help' tells what each "
                                      "writes.")
                           .arg(FormatNames(FormatsWriting(present::DaysLayout::ExportTable)),
                                FormatNames(FormatsWriting(present::DaysLayout::OneDay)), FormatNames(CalFormats()),
                                FormatNames(UpcomingFormatChoices())),
                       QString(), 0)) +
           ExitStatuses({kNothingFound,
                         "  2  bad input: an unknown command or option, a missing or repeated value,\n"
                         "     a date or month outside the almanac, no date when today lies outside\n"
                         "     it, an activity longer than any in the almanac, an activity or animal\n"
                         "     that find does not know or a stock phrase such as 诸事不宜 given to\n"
                         "     it as one, a kind of event that export --only does not know, a YEAR\n"
                         "     and MONTH that cal cannot tell apart, PDF to a terminal, a --days of\n"
                         "     upcoming outside 1 to 3660, a notice that holidays cannot read\n"
                         "     wholly, an argument with a line break",
                         "  3  the almanac, or OpenCC's data for Traditional characters, could not\n"
                         "     be read; the file of your kept dates could not be read or is damaged;\n"
                         "     the window found no display to open on (no DISPLAY or WAYLAND_DISPLAY,\n"
                         "     or one that cannot be reached); or the window's\n"
                         "     executable, which also draws PDF and runs the tray, could not be\n"
               "     started; the tray found neither a notification area nor a\n"
               "     notification service"}) +
           QStringList{QString(), QStringLiteral("Report bugs to: <%1>").arg(QLatin1String(kSupportPage)),
                       QStringLiteral("Lunova home page: <%1>").arg(QLatin1String(kHomePage))};
}

QStringList DayHelp() {
    return LinesWithRange(
               "Usage: lunova day [DATE] [--format FORMAT]\n"
               "Prints the day's whole entry: the solar and lunar dates, 五行 and 冲, 宜 and 忌,\n"
               "彭祖百忌, 吉神宜趋 and 凶神宜忌; then, after a separator line, its further\n"
               "facts: the stem-branches of its year, month and day and the year's animal,\n"
               "the solar term, the festivals and the days to the next ones, 值神, 星宿, 胎神,\n"
               "the directions of 喜神, 福神 and 财神, and the twelve double hours. Without\n"
               "DATE it is today in the local time zone.\n"
               "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一, see\n"
               "'lunova --help'), from %1 to %2.\n"
               "\n"
               "Options:\n"
               "%3"
               "  -h, --help        print this help\n",
               FormatHelp(FormatsWriting(present::DaysLayout::OneDay), 20)) +
           ExitStatuses(kDayBadInput);
}

QStringList MonthHelp() {
    return LinesWithRange(
               "Usage: lunova month YEAR MONTH [--yi ACTIVITY | --ji ACTIVITY] [--format FORMAT]\n"
               "Prints the days of the month as export does: a header line, then one line a\n"
               "day with its date (YYYY-MM-DD), its lunar date and the almanac's seven\n"
               "texts, tab-separated.\n"
               "The almanac covers %1 to %2.\n"
               "\n"
               "Options:\n"
               "  --yi ACTIVITY     only the days on which ACTIVITY is suitable (宜), e.g. 嫁娶\n"
               "  --ji ACTIVITY     only the days on which ACTIVITY is to be avoided (忌)\n"
               "                    An everyday word stands for its names, as in find (搬家:\n"
               "                    移徙 and 入宅, both). Otherwise, in ACTIVITY, % stands for\n"
               "                    any run of characters and _ for any one character. Give\n"
               "                    one of the two, once.\n"
               "%3"
               "  -h, --help        print this help\n",
               FormatHelp(FormatsWriting(present::DaysLayout::ExportTable), 20)) +
           ExitStatuses(kBadInput);
}

QStringList CalHelp() {
    return LinesWithRange(
               "Usage: lunova cal [[MONTH] YEAR] [--sunday] [--format FORMAT] [--output FILE]\n"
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
               "the terminal's width, else 80.\n"
               "\n"
               "Options:\n"
               "  --sunday          start the week on Sunday, not Monday\n"
               "%3"
               "  --output FILE     write to FILE, replaced once whole, not standard output\n"
               "                    ('-' is standard output); PDF is not written to a\n"
               "                    terminal\n"
               "  -h, --help        print this help\n",
               FormatHelp(CalFormats(), 20)) +
           ExitStatuses({"  2  bad input: an unknown option, a missing or repeated value, a YEAR\n"
                         "     outside the almanac, a MONTH that is not 1 to 12, two numbers both\n"
                         "     above 12 or neither, a third number, no YEAR when today lies outside\n"
                         "     the almanac, PDF to a terminal, an argument with a line break",
                         "  3  the window's executable, which draws PDF, could not be started"});
}

QStringList ExportHelp() {
    return LinesWithRange(
               "Usage: lunova export [--from DATE] [--to DATE] [--format FORMAT]\n"
               "       lunova export --only KINDS [--from DATE] [--to DATE]\n"
               "Prints tab-separated values: a header row, then one row a day with its date\n"
               "(YYYY-MM-DD), its lunar date and the almanac's seven texts. With --only, it\n"
               "prints a calendar of the solar terms, festivals or public holidays instead.\n"
               "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一).\n"
               "\n"
               "Options:\n"
               "  --from DATE       the first day (%1 when left out; with --only,\n"
               "                    1 January of this year in the local time zone)\n"
               "  --to DATE         the last day (%2 when left out; with --only,\n"
               "                    31 December of the tenth year after the first day's,\n"
               "                    or %2 if that is earlier)\n"
               "%3"
               "  -h, --help        print this help\n",
               OnlyHelp(20) + FormatHelp(FormatsWriting(present::DaysLayout::ExportTable), 20)) +
           ExitStatuses({kNothingFound,
                         "  2  bad input: an unknown option, a missing or repeated value, a date\n"
                         "     outside the almanac, --from after --to, a kind of --only it does not\n"
                         "     know, a FORMAT other than ics with --only, no --from with --only\n"
                         "     when today lies outside the almanac, an argument with a line break",
                         kUnreadable});
}

QStringList AnniversaryHelp() {
    return LinesWithRange(
               "Usage: lunova anniversary MONTH-DAY [--leap] [--from YEAR] [--to YEAR]\n"
               "                          [--name TEXT] [--format FORMAT]\n"
               "Lists the day on which the lunar MONTH-DAY falls in each lunar year from\n"
               "--from to --to, as find lists days: the date first, then the weekday and the\n"
               "lunar date. A lunar year is named by the Gregorian year in which its 正月初一\n"
               "falls, so 腊月 dates fall early in the next Gregorian year. MONTH-DAY is\n"
               "written 8-15, 闰2-15, 八月十五, 正月初一 or 闰二月十五 (闰 as --leap).\n"
               "A 三十 in a year whose month has 29 days falls on its 廿九; a leap-month date\n"
               "falls in the regular month of a year without that leap month.\n"
               "\n"
               "Options:\n"
               "  --leap            the date is in the leap month of its number\n"
               "  --from YEAR       the first lunar year (the current one when left out)\n"
               "  --to YEAR         the last lunar year (nine after the first when left out,\n"
               "                    or %4)\n"
               "  --name TEXT       what the ics events are called (农历八月十五 when left\n"
               "                    out); each has a UID of its own for TEXT and the date\n"
               "%3"
               "  -h, --help        print this help\n",
               FormatHelp(FormatsWriting(present::DaysLayout::ChosenDays), 20)) +
           ExitStatuses({kNothingFound,
                         "  2  bad input: an unknown option, a missing or repeated value, a MONTH-DAY\n"
                         "     that is no lunar month and day, a YEAR outside the almanac, --from\n"
                         "     after --to, an argument with a line break",
                         kUnreadable});
}

QStringList UpcomingHelp() {
    return LinesWithRange(
               "Usage: lunova upcoming [--days N] [--format FORMAT]\n"
               "Lists the coming days in date order, today the first: the dates you keep\n"
               "('lunova dates'), the festivals, the solar terms and the public holidays'\n"
               "days off (休) and working days (班), each with its date, the days left (0\n"
               "today), what it is, its kind (mine, festival, term or holiday) and its\n"
               "lunar date; a birthday with the age, 周岁 and 虚岁. On one day your dates\n"
               "come first. With --format ics, your dates alone, for the coming years.\n"
               "\n"
               "Options:\n"
               "  --days N          the number of days, 1 to 3660 (30 when left out; for ics,\n"
               "                    to 31 December ten years on, or %2)\n"
               "%3"
               "  -h, --help        print this help\n",
               FormatHelp(UpcomingFormatChoices(), 20)) +
           ExitStatuses({kNothingFound,
                         "  2  bad input: an unknown option, a missing or repeated value, a --days\n"
                         "     that is no whole number from 1 to 3660, an argument with a line break",
                         "  3  the file of your dates could not be read or is damaged (it is named\n"
                         "     and left as it is), or OpenCC's data for Traditional characters could\n"
                         "     not be read"});
}

QStringList HolidaysHelp() {
    return Lines("Usage: lunova holidays [--notice FILE] [--year YEAR] [--add]\n"
                 "Reads the text of the State Council's notice of a year's holidays\n"
                 "(国务院办公厅关于2027年部分节假日安排的通知), as published or pasted, and\n"
                 "prints its days as lines of the holiday file, in date order: the date, 休\n"
                 "or 班, and the holiday's name, parted by tabs. With --add it adds them to\n"
                 "$XDG_DATA_HOME/lunova/holidays.tsv (~/.local/share/lunova/holidays.tsv),\n"
                 "which every command and the window read, keeping the lines there: a day\n"
                 "the file tells alike is not added again, one it tells otherwise refuses\n"
                 "the addition. The year is the title's; --year names it when the text has\n"
                 "no title, and must agree with the title when it has one. A notice that\n"
                 "does not read wholly (a weekday or a count of days that disagrees with\n"
                 "its date, an item that does not read) is refused, naming the sentence\n"
                 "where reading stopped, and nothing is written.\n"
                 "\n"
                 "Options:\n"
                 "  --notice FILE     the notice's text (standard input when FILE is - or\n"
                 "                    the option is left out)\n"
                 "  --year YEAR       the year of a notice without its title\n"
                 "  --add             add the days to the holiday file instead of printing\n"
                 "                    them\n"
                 "  -h, --help        print this help\n") +
           Lines("Exit status:\n"
                 "  0  printed, or added\n"
                 "  1  --add: the holiday file tells one of the days otherwise (it is named,\n"
                 "     and nothing is written)\n"
                 "  2  bad input: an unknown option, a missing or repeated value, a YEAR that\n"
                 "     is no year, a FILE that cannot be read, a notice that does not read\n"
                 "     wholly, or whose title names another year than YEAR\n"
                 "  3  --add: the holiday file could not be read, or there is no data folder\n"
                 "  4  the output, or the holiday file, could not be written (the file is\n"
                 "     left as it was)");
}

QStringList TrayHelp() {
    return LinesWithRange(
               "Usage: lunova tray\n"
               "Puts today's lunar day in the desktop's notification area (StatusNotifierItem):\n"
               "its tip tells today's Gregorian and lunar date, the first activity suitable\n"
               "(宜) and to be avoided (忌), and the next festival and kept date with the days\n"
               "left; a click opens the window. It reminds of the dates you keep ('lunova\n"
               "dates') through the desktop's notifications, each its lead's days before and\n"
               "on the day, once a day even when started again. It wakes only when the day\n"
               "turns or the clock is set, and runs until quit from its menu.\n"
               "Without a notification area it still reminds; without a notification service\n"
               "it still shows the day; it says so on standard error.\n"
               "\n"
               "Options:\n"
               "  -h, --help        print this help\n") +
           // It writes no output, so it never ends with 4.
           Lines("Exit status:\n"
                 "  0  quit from its menu\n"
                 "  2  bad input: an unknown option or an argument\n"
                 "  3  the desktop offers neither a notification area nor a notification\n"
                 "     service, or the window's executable, which runs the tray, could not\n"
                 "     be started");
}

QStringList DatesHelp() {
    return LinesWithRange(
               "Usage: lunova dates add NAME WHEN [--solar] [--remind DAYS]\n"
               "       lunova dates add NAME --born DATE [--solar] [--remind DAYS]\n"
               "       lunova dates list [--format FORMAT]\n"
               "       lunova dates remove NAME\n"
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
               "refused. Nothing is changed when anything is refused.\n"
               "\n"
               "Options:\n"
               "  --solar           WHEN, or the birthday, is in the Gregorian calendar\n"
               "  --born DATE       the birthday of a person born on DATE, with its year\n"
               "  --remind DAYS     reminded DAYS days before the date and on it, 0 to 365 (1\n"
               "                    when left out)\n"
               "%3"
               "  -h, --help        print this help\n",
               FormatHelp(DatesFormats(), 20)) +
           ExitStatuses({"  1  dates list: no date is kept (json is then []); dates remove: no date is\n"
                         "     kept under NAME",
                         "  2  bad input: an unknown action or option, a missing or repeated value, a\n"
                         "     NAME kept already, empty, with a control character or not UTF-8, a\n"
                         "     WHEN that is no month and day, a DATE outside the almanac, DAYS that\n"
                         "     are not 0 to 365, an argument with a line break",
                         "  3  the file of kept dates could not be read, or is damaged or not one\n"
                         "     (it is named, and left as it is)"}) +
           Lines("     For add and remove, 4 also tells that the change could not be written\n"
                 "     to the file of kept dates, e.g. on a full disk or in a read-only folder");
}

QStringList FindHelp() {
    return LinesWithRange(
               "Usage: lunova find [--from DATE] [--to DATE] --yi ACTIVITY\n"
               "                   [--avoid-clash ANIMAL] [--born DATE] [--huangdao]\n"
               "                   [--weekends] [--days-off] [--no-ji] [--format FORMAT]\n"
               "Lists, in date order, the days on which every ACTIVITY is suitable (宜) and\n"
               "that meet the other options: a header line, then one line a day with its\n"
               "date (YYYY-MM-DD), weekday, lunar date, 值神 with 黄道 or 黑道, festivals\n"
               "(parted by spaces) and 吉 double hours (their branches, parted by spaces),\n"
               "tab-separated. After the days, standard error is told how many were found\n"
               "(找到9天). An activity is matched as a whole name: 嫁 does not find 嫁娶;\n"
               "an everyday word from the list below stands for the almanac's names.\n"
               "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一, see\n"
               "'lunova --help'), from %1 to %2.\n"
               "\n"
               "Options:\n"
               "  --from DATE           the first day (today in the local time zone when left\n"
               "                        out)\n"
               "  --to DATE             the last day (when left out, the day before the same\n"
               "                        date a year after the first, or %2)\n"
               "  --yi ACTIVITY         an activity the day must suit, e.g. 嫁娶; give one\n"
               "                        --yi for each (--yi 嫁娶 --yi 入宅). At least one.\n"
               "                        A word that stands for two names, such as 搬家,\n"
               "                        needs the day to suit both.\n"
               "  --avoid-clash ANIMAL  leave out the days that clash (冲) with ANIMAL, one of\n"
               "                        鼠牛虎兔龙蛇马羊猴鸡狗猪 (a 申 day clashes 虎); one\n"
               "                        --avoid-clash for each person\n"
               "  --born DATE           the same for a person born on DATE: the animal of the\n"
               "                        lunar year of that day, which turns on 正月初一\n"
               "  --huangdao            only 黄道 days\n"
               "  --weekends            only Saturdays and Sundays\n"
               "  --days-off            only days people are off work: 休 days, and Saturdays\n"
               "                        and Sundays that are not 班 (for a year with no\n"
               "                        holiday schedule, Saturdays and Sundays)\n"
               "  --no-ji               leave out the days that name a wanted activity among\n"
               "                        their 忌 too\n"
               "%3"
               "  -h, --help            print this help\n",
               FormatHelp(FormatsWriting(present::DaysLayout::ChosenDays), 24)) +
           EverydayWordLines() + ExitStatuses(kFindBadInput);
}

QStringList VersionText() {
    return {QStringLiteral("lunova ") + kVersionText, QString::fromUtf8(kCopyrightLine), QString::fromUtf8(kLicenseLine)};
}

}  // namespace lunova::cli
