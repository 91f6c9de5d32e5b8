// `lunova day`: the whole entry of one day and its further facts.
#include "AlmanacCommands.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "HelpText.h"
#include "Output.h"
#include "UsageError.h"

namespace lunova::cli {

namespace {

// The lines are wrapped by hand: the text after the status number starts at column five, and each
// further line is indented to match.
const char kDayBadInput[] =
    "  2  bad input: an unknown option, a missing or repeated value, a DATE\n"
    "     outside the almanac, no DATE when today lies outside it, an argument\n"
    "     with a line break";

// Takes at most one argument; with two, the second is the one reported. The date is settled before
// --format is looked at, so when both are wrong the date is what the user hears about.
std::size_t Day(const QCommandLineParser& parser, const QStringList& positional) {
    if (positional.size() > 1) Unexpected(positional[1]);
    // Today is worked out only when no DATE was given, so a run that names its day works even when
    // today lies outside the almanac.
    const auto day = positional.isEmpty() ? TodayInAlmanac(QStringLiteral("give a DATE")) : ParseDay(positional[0]);
    return RunDay(DayRequest{day, Format(parser, present::DaysLayout::OneDay)}, WriteBytes);
}

QStringList Closing() { return ExitStatuses(kDayBadInput); }

// Raw text for roff, whose requests count only at the start of a line, so the lines must stay
// unindented. %LUNOVA_FORMATS% is still a placeholder here. The facts are told again in the
// description below, so a change belongs in both.
const char kManual[] = R"roff(.TP
.BR day " [\fIDATE\fP]"
Print the day's whole entry: the solar and lunar dates,
五行 and 冲, 宜 and 忌, 彭祖百忌,
吉神宜趋 and 凶神宜忌;
then, after a separator line, its further facts: the stem\-branches of its
year, month and day and the year's animal, the solar term of the day or the
one the day lies in (大雪后第8天, the eighth day after 大雪's), the festivals
and the days to the next ones (距春节还有52天),
值神, 星宿, 胎神, the directions of 喜神, 福神 and 财神,
and the twelve double hours.
Without
.I DATE
it is today in the local time zone, and is refused when today lies outside
the almanac.
.RS
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

Command DayCommand() {
    using enum OptionValues;
    // The initializers must keep the order in which Command declares its members.
    return {
        .name = QStringLiteral("day"),
        .usage = {{QStringLiteral("[DATE] [--format FORMAT]")}},
        .summary = QStringLiteral("the day's whole entry and further facts (today when DATE is left out)"),
        .options = {FormatOption(), ScriptOption(), RegionOption()},
        .formats = FormatsWriting(present::DaysLayout::OneDay),
        .description =
            "Prints the day's whole entry: the solar and lunar dates, 五行 and 冲, 宜 and 忌,\n"
            "彭祖百忌, 吉神宜趋 and 凶神宜忌; then, after a separator line, its further\n"
            "facts: the stem-branches of its year, month and day and the year's animal,\n"
            "the solar term, the festivals and the days to the next ones, 值神, 星宿, 胎神,\n"
            "the directions of 喜神, 福神 and 财神, and the twelve double hours. Without\n"
            "DATE it is today in the local time zone.\n"
            "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一, see\n"
            "'lunova --help'), from %1 to %2.",
        .closing = Closing,
        .manual = kManual,
        .run = Day,
    };
}

}  // namespace lunova::cli
