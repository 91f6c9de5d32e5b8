#include "HelpText.h"

#include "CalCommand.h"
#include "Commands.h"
#include "DisplayWidth.h"
#include "Identity.h"
#include "OneOf.h"

#include "Almanac.h"
#include "CalendarFeed.h"
#include "OutputFormats.h"
#include "HolidayRegion.h"
#include "IcsFeed.h"
#include "ScriptText.h"
#include "ShortDate.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace lunova::cli {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text); }

// The text's words in lines of at most 79 columns, each after `indent`
// blanks, the first after `first` instead.
QString Wrapped(const QString& text, const QString& first, int indent) {
    // One column less than the usual 80, so that a full line does not touch the terminal's edge.
    constexpr int kWidth = 79;
    QString out = first;
    // Counted in terminal columns, not characters, because the texts hold Chinese: 嫁娶 takes four.
    int column = DisplayWidth(first);
    bool lineEmpty = true;
    // Lines break only at blanks, and a run of blanks shrinks to one. Chinese text without blanks
    // counts as a single word and is not split.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. From column 70 a word of 8 columns ends at 79 and
        // stays; one of 9 would end at 80 and moves down. Because an empty line takes its word
        // unchecked, a word wider than the line stands alone and runs over instead of leaving an
        // empty line before it.
        if (!lineEmpty && column + 1 + DisplayWidth(word) > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineEmpty = true;
        }
        // No blank goes before the first word of a line, so the text passed as "first" must bring
        // its own padding, as the options' help does.
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += DisplayWidth(word);
        lineEmpty = false;
    }
    // The closing line break lets callers join several of these texts with +, and lets "%3" in a
    // help text stand directly before the line that follows it.
    return out + QLatin1Char('\n');
}

// An option that takes one of a list of names, each with what it means: the
// text, the names after it, then what decides without the option. Both
// --script and --region follow the locale when they are not given.
template <class Choices, class Meaning>
QString NamesHelp(const QString& text, const Choices& choices, Meaning meaning, const QString& otherwise) {
    QStringList names;
    for (const auto& choice : choices) names << FromUtf8(choice.name) + QStringLiteral(": ") + FromUtf8(meaning(choice));
    return text + names.join(QStringLiteral("; ")) +
           QStringLiteral(". Without it, as LC_ALL, LC_MESSAGES or LANG say (zh_TW: tw; zh_HK, zh_MO: hk), ") + otherwise;
}

// The --script option, which every command takes: the scripts, the first the default.
QString ScriptHelp() {
    return NamesHelp(QStringLiteral("the characters of what is written: "), present::Scripts(),
                     [](const present::ScriptChoice& script) { return script.help; },
                     QStringLiteral("else hans. ACTIVITY and ANIMAL may be typed in either script."));
}

// The --region option, which every command that writes takes: whose holidays the days show.
QString RegionHelp() {
    return NamesHelp(QStringLiteral("whose public holidays the days show (休, 班): "), calendar::Regions(),
                     [](const calendar::RegionChoice& region) { return region.label; },
                     QStringLiteral("else cn; --script chooses none."));
}

// The --format option of a command: its formats, the first its default, each with what it writes.
QString FormatHelp(const std::vector<FormatChoice>& choices) {
    QStringList formats;
    bool first = true;
    for (const FormatChoice& format : choices) {
        formats << FromUtf8(format.name) + (first ? QStringLiteral(" (the default)") : QString()) +
                       QStringLiteral(": ") + QString::fromStdString(format.help());
        first = false;
    }
    return formats.join(QStringLiteral("; "));
}

// export's --only: the kinds of events, each with what it holds, and how they are written.
QString OnlyHelp() {
    QStringList kinds;
    for (const present::FeedKindChoice& kind : present::FeedKinds())
        kinds << FromUtf8(kind.name) + QStringLiteral(": ") + FromUtf8(kind.help);
    return QStringLiteral("only these events, for a calendar program, written as %1 alone: %2. KINDS are "
                          "parted by commas or each given after an --only of its own: ")
               .arg(FormatNames(FeedFormats()), QString::fromStdString(present::IcsFeedHelp())) +
           kinds.join(QStringLiteral("; ")) +
           QStringLiteral(". Each event keeps its UID from export to export, so importing again replaces it.");
}

// %1 and %2 in the text stand for the almanac's first and last day, %4 for its last year.
QString InRange(QString text) {
    return text.replace(QStringLiteral("%1"), QString::fromStdString(calendar::IsoDateText(calendar::kFirstAlmanacDay)))
        .replace(QStringLiteral("%2"), QString::fromStdString(calendar::IsoDateText(calendar::kLastAlmanacDay)))
        .replace(QStringLiteral("%4"), QString::number(calendar::kLastAlmanacYear));
}

// As InRange, and %3 for `formatHelp`; line by line.
QStringList LinesWithRange(const char* text, const QString& formatHelp) {
    return InRange(QString::fromUtf8(text)).replace(QStringLiteral("%3"), formatHelp).split('\n');
}

// What an option does, as the command's help tells it: made from the list of
// its values, or its own words.
QString OptionHelp(const Command& command, const CommandOption& option) {
    switch (option.values) {
        case OptionValues::Format: return FormatHelp(command.formats);
        case OptionValues::Script: return ScriptHelp();
        case OptionValues::Region: return RegionHelp();
        case OptionValues::FeedKinds: return OnlyHelp();
        default: return InRange(option.help);
    }
}

// "--format FORMAT", "--sunday".
QString OptionUsage(const CommandOption& option) {
    return QStringLiteral("--") + option.name + (option.valueName.isEmpty() ? QString() : ' ' + option.valueName);
}

// An option's lines in the help: its name and value, then what it does from
// column `indent`, each line break of its help starting a line.
QString OptionLines(const Command& command, const CommandOption& option, int indent) {
    const QString name = QStringLiteral("  ") + OptionUsage(option);
    QString first = name + QString(indent - name.size(), QLatin1Char(' '));
    QString lines;
    for (const QString& paragraph : OptionHelp(command, option).split(QLatin1Char('\n'))) {
        lines += Wrapped(paragraph, first, indent);
        first = QString(indent, QLatin1Char(' '));
    }
    return lines;
}

// The options of a command's help, under "Options:": each as the row lists
// it, but --script and --region, which every command that writes takes,
// straight after --format; then -h, --help. What they do starts two columns
// after the longest name, at column 20 at the least.
QStringList OptionsLines(const Command& command) {
    const std::vector<CommandOption> shared = SharedOptions();
    const auto isShared = [&](const CommandOption& option) {
        return std::any_of(shared.begin(), shared.end(), [&](const CommandOption& one) { return one.name == option.name; });
    };
    int indent = 20;
    for (const CommandOption& option : command.options)
        indent = std::max(indent, static_cast<int>(OptionUsage(option).size()) + 4);
    QString text = QStringLiteral("Options:\n");
    for (const CommandOption& option : command.options) {
        if (isShared(option)) continue;
        text += OptionLines(command, option, indent);
        if (option.values != OptionValues::Format) continue;
        for (const CommandOption& own : command.options)
            if (isShared(own)) text += OptionLines(command, own, indent);
    }
    const QString help = QStringLiteral("  -h, --help");
    text += help + QString(indent - help.size(), QLatin1Char(' ')) + QStringLiteral("print this help");
    return text.split(QLatin1Char('\n'));
}

// "lunova dates add NAME WHEN …": a form's first line.
QString UsageLine(const Command& command, const QStringList& form) {
    return QStringLiteral("lunova ") + command.name + (form.value(0).isEmpty() ? QString() : ' ' + form.value(0));
}

// The usage of a command as its own help begins: "Usage: lunova day [DATE]
// …", the lines that continue it under its first argument, and a line more
// for each other form.
QStringList UsageLines(const Command& command) {
    QStringList lines;
    for (const QStringList& form : command.usage) {
        const QString lead = lines.isEmpty() ? QStringLiteral("Usage: ") : QString(7, QLatin1Char(' '));
        lines << lead + UsageLine(command, form);
        const QString continued(lead.size() + UsageLine(command, {}).size() + 1, QLatin1Char(' '));
        for (qsizetype i = 1; i < form.size(); ++i) lines << continued + form[i];
    }
    return lines;
}

// The usage lines of each command (each form's first line, then the lines
// that continue it), then what it does, from column 30.
QStringList CommandUsages() {
    constexpr int kSummaryColumn = 30;
    QStringList lines;
    for (const Command& command : Commands()) {
        QStringList usage;
        for (const QStringList& form : command.usage) {
            usage << QStringLiteral("  ") + UsageLine(command, form);
            for (qsizetype i = 1; i < form.size(); ++i) usage << QStringLiteral("      ") + form[i];
        }
        QString first = QString(kSummaryColumn, QLatin1Char(' '));
        if (usage.size() == 1 && DisplayWidth(usage[0]) < kSummaryColumn - 1)
            first = usage.takeLast().leftJustified(kSummaryColumn);
        lines += usage;
        lines += Wrapped(command.summary, first, kSummaryColumn).chopped(1).split(QLatin1Char('\n'));
    }
    return lines;
}

// The options every command that writes text takes, before its name or after it.
QString SharedOptionsText() {
    QStringList options;
    for (const CommandOption& option : SharedOptions()) options << OptionUsage(option);
    if (options.isEmpty()) return QString();
    const QStringList others = CommandsWithoutSharedOptions();
    return Wrapped(QStringLiteral("Every command%1 takes %2, before its name or after it (lunova %3 day); "
                                  "'lunova COMMAND --help' tells what %4.")
                       .arg(others.isEmpty() ? QString() : QStringLiteral(" but ") + AllOf(others), AllOf(options),
                            options[0], options.size() == 1 ? QStringLiteral("it does") : QStringLiteral("each does")),
                   QString(), 0);
}

// Status 3 of a command that reads the almanac.
const char kUnreadableStatus[] = "  3  the almanac, or OpenCC's data for Traditional characters, could not be\n"
                                 "     read";

}  // namespace

const char kNothingFoundStatus[] =
    "  1  nothing found (the message goes to standard error; json is then [] and\n"
    "     ics a calendar without events)";

QStringList HelpLines(const char* text) { return QString::fromUtf8(text).split('\n'); }

QStringList ExitStatuses(std::initializer_list<const char*> statuses) {
    QStringList lines = HelpLines("Exit status:\n"
                                  "  0  printed");
    for (const char* status : statuses) lines += HelpLines(status);
    return lines + HelpLines("  4  the output could not be written; a reader that stops early, as in\n"
                             "     'lunova export | head', ends lunova by SIGPIPE instead, as it ends most\n"
                             "     tools (the shell tells status 141), or with 4 and no message where\n"
                             "     SIGPIPE is ignored");
}

QStringList ExitStatuses(const char* badInput) {
    return ExitStatuses({kNothingFoundStatus, badInput, kUnreadableStatus});
}

QStringList CommandHelp(const Command& command) {
    return UsageLines(command) + LinesWithRange(command.description, QString()) + QStringList{QString()} +
           OptionsLines(command) + QStringList{QString()} + command.closing();
}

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
           ExitStatuses({kNothingFoundStatus,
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

// One entry a line, with the program's name and version on the first, so that a script can take
// the version from that line alone.
QStringList VersionText() {
    return {QStringLiteral("lunova ") + kVersionText, QString::fromUtf8(kCopyrightLine), QString::fromUtf8(kLicenseLine)};
}

}  // namespace lunova::cli
