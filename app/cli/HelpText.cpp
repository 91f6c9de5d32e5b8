#include "HelpText.h"

#include "Almanac.h"
#include "ShortDate.h"

namespace lunova::cli {

namespace {

QStringList Lines(const char* text) { return QString::fromUtf8(text).split('\n'); }

// The --format option of month and export.
const char kDaysFormatHelp[] =
    "  --format FORMAT   tsv (the default), json: one array of day objects with the\n"
    "                    keys date, lunar, wuxing, chong, pengzu (texts) and yi, ji,\n"
    "                    jishen, xiongshen (arrays of names), and the further facts\n"
    "                    (weekday, year_ganzhi, zodiac, month_ganzhi, day_ganzhi,\n"
    "                    solar_term, solar_term_time, festivals, day_god,\n"
    "                    day_god_kind, mansion, mansion_luck, fetal_god, directions,\n"
    "                    hours); ics: an iCalendar file, an all-day event a day\n"
    "                    with the whole entry and the further facts\n";


// %1 and %2 in the text stand for the almanac's first and last day, %3 for
// the help of month's and export's --format.
QStringList LinesWithRange(const char* text) {
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%1"), QString::fromStdString(calendar::IsoDateText(calendar::kFirstAlmanacDay)))
        .replace(QStringLiteral("%2"), QString::fromStdString(calendar::IsoDateText(calendar::kLastAlmanacDay)))
        .replace(QStringLiteral("%3"), QString::fromUtf8(kDaysFormatHelp))
        .split('\n');
}

const char kExitStatuses[] =
    "Exit status:\n"
    "  0  printed\n"
    "  1  nothing found (the message goes to standard error)\n"
    "  2  bad input: an unknown command or option, a missing or repeated value,\n"
    "     a date or month outside the almanac, an activity longer than any in\n"
    "     the almanac, an argument with a line break\n"
    "  3  the almanac could not be read\n"
    "  4  the output could not be written (a reader that stops early, as in\n"
    "     'lunova export | head', ends lunova quietly)";

}  // namespace

QStringList OverviewHelp() {
    return LinesWithRange(
               "Usage:\n"
               "  lunova                      open the almanac window\n"
               "  lunova day [DATE] [--format FORMAT]\n"
               "                              the day's whole entry and further facts (today\n"
               "                              when DATE is left out)\n"
               "  lunova month YEAR MONTH [--yi ACTIVITY | --ji ACTIVITY] [--format FORMAT]\n"
               "                              the days of a month, or those on which ACTIVITY\n"
               "                              is suitable (--yi, 宜) or to be avoided (--ji, 忌)\n"
               "  lunova export [--from DATE] [--to DATE] [--format FORMAT]\n"
               "                              one row a day, tab-separated with a header\n"
               "  lunova COMMAND --help       what COMMAND prints, its options and exit statuses\n"
               "  lunova --help | --version\n"
               "DATE is written YYYY-MM-DD; the almanac covers %1 to %2.\n"
               "FORMAT is tsv (the default), json (an array of day objects) or ics (an\n"
               "iCalendar file with an all-day event a day, for calendar programs).\n"
               "An option's value follows it as the next argument or after '=' (--yi=嫁娶);\n"
               "options may come before or after the other arguments, and '--' ends them.\n"
               "Output is UTF-8 on standard output; messages go to standard error.\n") +
           Lines(kExitStatuses);
}

QStringList DayHelp() {
    return LinesWithRange(
               "Usage: lunova day [DATE] [--format FORMAT]\n"
               "Prints the day's whole entry: the solar and lunar dates, 五行 and 冲, 宜 and 忌,\n"
               "彭祖百忌, 吉神宜趋 and 凶神宜忌; then, after a separator line, its further facts:\n"
               "the stem-branches of its year, month and day and the year's animal, the solar\n"
               "term, the festivals, 值神, 星宿, 胎神, the directions of 喜神, 福神 and 财神, and\n"
               "the twelve double hours. Without DATE it is today in the local time zone.\n"
               "DATE is written YYYY-MM-DD, from %1 to %2.\n"
               "\n"
               "Options:\n"
               "  --format FORMAT   text (the default), json: the day object, with the keys of\n"
               "                    export's json and the further facts; ics: an iCalendar file\n"
               "                    holding the day\n"
               "  -h, --help        print this help\n") +
           Lines(kExitStatuses);
}

QStringList MonthHelp() {
    return LinesWithRange(
               "Usage: lunova month YEAR MONTH [--yi ACTIVITY | --ji ACTIVITY] [--format FORMAT]\n"
               "Prints the days of the month, one line each: the date (YYYY/M/D) and the\n"
               "almanac's seven texts, tab-separated. The almanac covers %1 to %2.\n"
               "\n"
               "Options:\n"
               "  --yi ACTIVITY     only the days on which ACTIVITY is suitable (宜), e.g. 嫁娶\n"
               "  --ji ACTIVITY     only the days on which ACTIVITY is to be avoided (忌)\n"
               "                    In ACTIVITY, % stands for any run of characters and _ for\n"
               "                    any one character. Give one of the two, once.\n"
               "%3"
               "  -h, --help        print this help\n") +
           Lines(kExitStatuses);
}

QStringList ExportHelp() {
    return LinesWithRange(
               "Usage: lunova export [--from DATE] [--to DATE] [--format FORMAT]\n"
               "Prints tab-separated values: a header row, then one row a day with its date\n"
               "(YYYY-MM-DD), its lunar date and the almanac's seven texts.\n"
               "DATE is written YYYY-MM-DD.\n"
               "\n"
               "Options:\n"
               "  --from DATE       the first day (%1 when left out)\n"
               "  --to DATE         the last day (%2 when left out)\n"
               "%3"
               "  -h, --help        print this help\n") +
           Lines(kExitStatuses);
}

}  // namespace lunova::cli
