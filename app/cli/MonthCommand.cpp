// `lunova month`: the days of a month, or those on which an activity is 宜 or 忌.
#include "AlmanacCommands.h"
#include "AlmanacSchema.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "HelpText.h"
#include "Options.h"
#include "Output.h"
#include "ScriptText.h"
#include "UsageError.h"

namespace lunova::cli {

namespace {

const char kBadInput[] =
    "  2  bad input: an unknown command or option, a missing or repeated value,\n"
    "     a date or month outside the almanac, an activity longer than any in\n"
    "     the almanac, an argument with a line break";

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

QStringList Closing() { return ExitStatuses(kBadInput); }

const char kManual[] = R"roff(.TP
.BI month " YEAR MONTH"
Print the days of the month as
.B export
does: a header row, then one row a day with its date (YYYY\-MM\-DD), its
lunar date and the almanac's seven texts, tab\-separated.
With
.B \-\-yi
or
.BR \-\-ji ,
each ics event's summary leads with the activity (宜嫁娶 · 冬月廿五 …).
.RS
.TP
.BI \-\-yi " ACTIVITY"
Only the days on which
.I ACTIVITY
is suitable (宜), e.g.\& 嫁娶.
.TP
.BI \-\-ji " ACTIVITY"
Only the days on which
.I ACTIVITY
is to be avoided (忌).
.IP
An everyday word stands for the almanac's names, all of which the day must
hold, as with
.BR find
(搬家 is 移徙 and 入宅).
Otherwise, in
.IR ACTIVITY ,
.B %
stands for any run of characters and
.B _
for any one character.
Give one of
.B \-\-yi
and
.BR \-\-ji ,
once.
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

Command MonthCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("month"),
        .usage = {{QStringLiteral("YEAR MONTH [--yi ACTIVITY | --ji ACTIVITY] [--format FORMAT]")}},
        .summary = QStringLiteral(
            "the days of a month, or only those on which ACTIVITY is suitable (--yi, 宜) or to be avoided "
            "(--ji, 忌)"),
        .options = {{QStringLiteral("yi"), QStringLiteral("ACTIVITY"), ActivityOrWord,
                     QStringLiteral("only the days on which ACTIVITY is suitable (宜), e.g. 嫁娶")},
                    {QStringLiteral("ji"), QStringLiteral("ACTIVITY"), ActivityOrWord,
                     QStringLiteral("only the days on which ACTIVITY is to be avoided (忌)\n"
                                    "An everyday word stands for its names, as in find (搬家:\n"
                                    "移徙 and 入宅, both). Otherwise, in ACTIVITY, % stands for\n"
                                    "any run of characters and _ for any one character. Give\n"
                                    "one of the two, once.")},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = FormatsWriting(present::DaysLayout::ExportTable),
        .description =
            "Prints the days of the month as export does: a header line, then one line a\n"
            "day with its date (YYYY-MM-DD), its lunar date and the almanac's seven\n"
            "texts, tab-separated.\n"
            "The almanac covers %1 to %2.",
        .closing = Closing,
        .manual = kManual,
        .run = Month,
    };
}

}  // namespace lunova::cli
