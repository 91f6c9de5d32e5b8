#include "CommandLine.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "HelpText.h"
#include "DayDetail.h"
#include "HolidayMessages.h"
#include "IcsFeed.h"
#include "InputRefused.h"
#include "NotFound.h"
#include "OneOf.h"
#include "Options.h"
#include "Output.h"
#include "ScriptText.h"
#include "UpcomingFormats.h"
#include "UsageError.h"
#include "UserHolidays.h"

#include "KeptDates.h"

#include "HolidayRegion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace lunova::cli {

namespace {

enum ExitStatus : int { kPrinted = 0, kNothingFound = 1, kBadInput = 2, kUnreadable = 3, kUnwritable = 4 };

// Every reply and message is one line to a line, so a line break has no place in any argument.
void RefuseLineBreaks(const QStringList& args) {
    for (QString arg : args)
        if (arg.contains('\n') || arg.contains('\r'))
            throw UsageError{QStringLiteral("an argument holds a line break: %1")
                                 .arg(arg.replace('\n', QLatin1String("\\n")).replace('\r', QLatin1String("\\r")))};
}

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
        throw UsageError{QStringLiteral("not a script (%1): %2").arg(OneOf(ChoiceNames(present::Scripts())), named)};
    }
    return present::ScriptOfLocale(LocaleName());
}

// --region, or else the locale's: a script chosen is no region.
calendar::Region ChosenRegion(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("region"))) return present::RegionOfLocale(LocaleName());
    const QString named = SingleValue(parser, QStringLiteral("region"));
    if (const auto region = calendar::RegionNamed(named.toStdString())) return *region;
    throw UsageError{QStringLiteral("not a region (%1): %2").arg(OneOf(ChoiceNames(calendar::Regions())), named)};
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
        WriteLines(CommandHelp(*command));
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

CommandOption FormatOption() { return {QStringLiteral("format"), QStringLiteral("FORMAT"), OptionValues::Format}; }

CommandOption ScriptOption() { return {QStringLiteral("script"), QStringLiteral("SCRIPT"), OptionValues::Script}; }

CommandOption RegionOption() { return {QStringLiteral("region"), QStringLiteral("REGION"), OptionValues::Region}; }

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

QString FormatNames(const std::vector<FormatChoice>& formats) { return OneOf(ChoiceNames(formats)); }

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
