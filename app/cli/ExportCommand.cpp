// `lunova export`: a row a day of a range, or with --only a calendar feed of
// the terms, festivals or holidays.
#include "Almanac.h"
#include "AlmanacCommands.h"
#include "CalendarFeed.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "DateArguments.h"
#include "FeedCommand.h"
#include "HelpText.h"
#include "OneOf.h"
#include "Options.h"
#include "Output.h"
#include "UsageError.h"

namespace lunova::cli {

namespace {

using namespace std::chrono;

// The kinds of --only, each given as an --only of its own or parted by commas (terms,holidays).
unsigned ReadFeedKinds(const QCommandLineParser& parser) {
    // Fetched once up front because two of the refusals below list the kinds that would have been
    // accepted.
    const QStringList names = ChoiceNames(present::FeedKinds());
    unsigned kinds = 0;
    for (const QString& value : parser.values(QStringLiteral("only"))) {
        // A blank value is caught before the split: splitting an empty text still yields one empty
        // part, which would then draw the message about commas, though none was typed.
        if (value.trimmed().isEmpty()) throw UsageError{QStringLiteral("--only needs a kind: %1").arg(OneOf(names))};
        // The split keeps empty parts, so "terms,,holidays" gives three and "terms," gives two;
        // the empty one is refused rather than skipped.
        for (const QString& name : value.split(',')) {
            if (name.trimmed().isEmpty())
                throw UsageError{QStringLiteral("--only has an empty kind between its commas: %1").arg(value)};
            // Blanks around a name are dropped for the lookup, so "terms, holidays" gives both
            // kinds, while the refusal below quotes the part as it was typed.
            const present::FeedKindChoice* kind = present::FeedKindNamed(name.trimmed().toStdString());
            if (!kind) throw UsageError{QStringLiteral("not a kind of event (%1): %2").arg(OneOf(names), name)};
            // Or'ing makes order and repetition harmless: "--only terms --only terms,holidays"
            // gives the same value as "--only terms,holidays".
            kinds |= static_cast<unsigned>(kind->kind);
        }
    }
    return kinds;
}

// export --only: a calendar of the terms, festivals or holidays, from 1
// January of this year to 31 December ten years on unless --from and --to
// say otherwise.
std::size_t Feed(const QCommandLineParser& parser) {
    // Fills the whole request before RunFeed is given WriteBytes, so a kind, format or date that
    // is refused on the way leaves no part of a calendar on the output.
    FeedRequest request;
    request.kinds = ReadFeedKinds(parser);
    // The result is dropped, since FeedRequest has no field for a format. The call is made to hold
    // --format against FeedFormats, so removing it would let a format that a feed cannot have pass
    // unnoticed.
    ChosenFormat(parser, FeedFormats(), QStringLiteral("export --only"));
    // The second function works from the first day actually chosen, not from today. With neither
    // option on 10 May 2027 the range is 2027-01-01 to 2037-12-31; with --from 2030-06-15 it ends
    // on 2040-12-31. The sum itself has no upper limit: --from 2095-03-01 gives 2105-12-31, past
    // the almanac, and it is for ReadRange to bring that back to the last day the manual promises.
    const DayRange range = ReadRange(
        parser, [] { return TodayInAlmanac(QStringLiteral("give --from")).year() / January / 1; },
        [](year_month_day first) { return sys_days{(first.year() + years{10}) / December / 31}; },
        QStringLiteral("%1, where the feed begins"));
    request.first = range.first;
    request.last = range.last;
    return RunFeed(request, WriteBytes);
}

// Chooses between the two kinds of output. The test for --only comes before Format because a feed
// has its own list of formats; asked in the other order, --format would be held against those of
// the table.
std::size_t Export(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    if (parser.isSet(QStringLiteral("only"))) return Feed(parser);
    const present::OutputFormat* format = Format(parser, present::DaysLayout::ExportTable);
    // The whole almanac unless --from and --to say otherwise.
    const DayRange range = ReadRange(
        parser, [] { return year_month_day{calendar::kFirstAlmanacDay}; },
        [](year_month_day) { return calendar::kLastAlmanacDay; }, QStringLiteral("%1, where the export begins"));
    // The range holds days counted as sys_days, as a feed wants them; the table's request takes
    // calendar dates, hence the two conversions.
    return RunExport({year_month_day{range.first}, year_month_day{range.last}, format}, WriteBytes);
}

// Today matters only to --only here: the table's default range starts from the almanac's fixed
// first day and never asks for the date, so the text ties that refusal to a feed without --from.
QStringList Closing() {
    return ExitStatuses("  2  bad input: an unknown option, a missing or repeated value, a date\n"
                        "     outside the almanac, --from after --to, a kind of --only it does not\n"
                        "     know, a FORMAT other than ics with --only, no --from with --only\n"
                        "     when today lies outside the almanac, an argument with a line break");
}

// Two placeholders stand in this text, one for the formats and one for the kinds of --only. The
// almanac's limits, 1900-01-01 and 2100-12-31, are written out by hand, unlike in the option texts
// below, which carry %1 and %2. If the almanac's range changes, they must be edited here.
const char kManual[] = R"roff(.TP
.B export
Print tab\-separated values: a header row, then one row a day with its date
(YYYY\-MM\-DD), its lunar date and the almanac's seven texts.
The lunar date names its month as people do (正月初一, 腊月三十,
闰二月初一) here, in
.BR find ,
in json and in ics; only the first line of
.BR day 's
entry keeps the almanac's own names (一月初一, 蜡月三十, 闰二初一).
.IP
With
.BR \-\-only ,
print instead a calendar of the solar terms, festivals or public holidays
that a calendar program imports beside its own events, as an iCalendar
file.
A solar term is an event at its instant, one second long, in Asia/Shanghai
time with the zone's definition in the file (the instant in China Standard
Time is also its description); an instant before 1992, when China still kept summer time
in some years, is given in UTC instead, which every program reads alike.
A festival is an all\-day event, and so is each day of a public holiday:
a day off is named for its holiday and 休 (春节 休), a Saturday or Sunday
worked for it for its holiday and 班 (春节 班).
Each event keeps its UID from export to export (a term's is its number and
year, a festival's its name and day, a holiday's its day), so importing the
file again replaces the events instead of doubling them
(but for calcurse, which does not replace events on a second import and adds
them again: import a file into it once).
.RS
.TP
.BI \-\-from " DATE"
The first day (1900\-01\-01 when left out; with
.BR \-\-only ,
1 January of this year in the local time zone).
.TP
.BI \-\-to " DATE"
The last day (2100\-12\-31 when left out; with
.BR \-\-only ,
31 December of the tenth year after the first day's, or 2100\-12\-31 if that
is earlier).
.TP
.BI \-\-only " KINDS"
Only these events, for a calendar program:
.I KINDS
are parted by commas
.RB ( terms,holidays ),
or each given after an
.B \-\-only
of its own, and are
%LUNOVA_FEED_KINDS%
They are written as ics alone.
.TP
.BI \-\-format " FORMAT"
%LUNOVA_FORMATS%
.RE
)roff";

}  // namespace

// The option names must match the strings that Export, Feed and ReadFeedKinds ask the parser for:
// QCommandLineParser answers a question about an undefined option with a warning and "not set", so
// a misspelling would quietly switch the option off.
Command ExportCommand() {
    using enum OptionValues;
    // The usage has two forms because --only goes without --format there, while manualSynopsis
    // folds them into a single line for the manual. Both need the edit when an option is added.
    return {
        .name = QStringLiteral("export"),
        .usage = {{QStringLiteral("[--from DATE] [--to DATE] [--format FORMAT]")},
                  {QStringLiteral("--only KINDS [--from DATE] [--to DATE]")}},
        .summary =
            QStringLiteral("one row a day, tab-separated with a header; with --only, a calendar of the solar terms, "
                           "festivals or public holidays for a calendar program"),
        .options = {{QStringLiteral("from"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the first day (%1 when left out; with --only,\n"
                                    "1 January of this year in the local time zone)")},
                    {QStringLiteral("to"), QStringLiteral("DATE"), Date,
                     QStringLiteral("the last day (%2 when left out; with --only,\n"
                                    "31 December of the tenth year after the first day's,\n"
                                    "or %2 if that is earlier)")},
                    {QStringLiteral("only"), QStringLiteral("KINDS"), FeedKinds},
                    FormatOption(),
                    ScriptOption(),
                    RegionOption()},
        .formats = FormatsWriting(present::DaysLayout::ExportTable),
        .description =
            "Prints tab-separated values: a header row, then one row a day with its date\n"
            "(YYYY-MM-DD), its lunar date and the almanac's seven texts. With --only, it\n"
            "prints a calendar of the solar terms, festivals or public holidays instead.\n"
            "DATE is written YYYY-MM-DD or as a lunar date (2027年正月初一).",
        .closing = Closing,
        .manual = kManual,
        .run = Export,
        .manualSynopsis = {{QStringLiteral("[--from DATE] [--to DATE] [--only KINDS] [--format FORMAT]")}},
    };
}

}  // namespace lunova::cli
