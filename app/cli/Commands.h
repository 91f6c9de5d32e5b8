// The commands of the command line, each a row in its own file (DayCommand.cpp,
// FindCommand.cpp, …) that holds its usage, its options, its help and its
// entry in the manual page, and reads its arguments; CommandList.cpp lists
// them once: the parser, the help, the completion and the manual page read
// that list.
#pragma once

#include "OutputFormats.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::cli {

// What an option's values are, and so what the completion offers for it.
enum class OptionValues {
    None,            // a flag
    Date,            // YYYY-MM-DD: nothing to offer
    Activity,        // the activities the almanac knows
    ActivityOrWord,  // those and the everyday words for them
    Animal,          // the twelve animals
    Format,          // the command's formats
    File,            // a file's path
    Script,          // the scripts of the text written
    Region,          // the regions whose holidays are shown
    Text,            // a year or a name: nothing to offer
    FeedKinds,       // the kinds of a calendar feed's events, parted by commas
};

struct CommandOption {
    QString name;       // without the leading --
    QString valueName;  // DATE, ACTIVITY, …; empty for a flag
    OptionValues values;
    // What it does, for the command's --help, wrapped beside it; a line break
    // in it starts a line. %1 and %2 stand for the almanac's first and last
    // day, %4 for its last year. An option whose values are a list (formats,
    // scripts, regions, kinds) has its help made from that list instead.
    QString help = {};
};

// A value of --format and what it writes, a phrase for the help and the manual page.
struct FormatChoice {
    std::string_view name;
    std::string (*help)();
};

struct Command {
    QString name;
    // The forms it is given in, after its name (lunova day [DATE] …), each
    // form's lines, the later continuing the first: its help's usage, the
    // overview's and the manual page's synopsis.
    std::vector<QStringList> usage;
    QString summary;                     // what it does, in the overview, under its usage
    std::vector<CommandOption> options;  // besides -h, --help
    std::vector<FormatChoice> formats;   // the values of its --format, the first its default
    // What its help tells between the usage and the options; %1, %2 and %4 as in an option's help.
    const char* description;
    // What its help tells after the options: the exit statuses.
    QStringList (*closing)();
    // Its entry in the manual page's COMMANDS (roff); %LUNOVA_FORMATS% stands
    // for the list of its formats, which an entry of a command taking --format needs.
    std::string_view manual;
    // Writes what it finds as it goes; gives how many days it found.
    std::size_t (*run)(const QCommandLineParser&, const QStringList& positional);
    // Whether it tells, on standard error after the output, how many days it found.
    bool tellsCount = false;
    // The actions it is given as its first argument (dates add, list, remove); none for most.
    QStringList actions = {};
    // The forms the manual page's synopsis names, where they are not `usage`.
    std::vector<QStringList> manualSynopsis = {};
};

// Every command, in the order the help names them (CommandList.cpp).
std::span<const Command> Commands();

// The options many commands take alike: --format (its values the command's
// formats), --script and --region.
CommandOption FormatOption();
CommandOption ScriptOption();
CommandOption RegionOption();

// The options that every command writing text (taking --script) takes alike,
// in the order the first of them lists them, --format aside, whose values are
// each command's own. They may come before the command's name too
// (lunova --script tw day).
std::vector<CommandOption> SharedOptions();

// The commands that take none of the shared options.
QStringList CommandsWithoutSharedOptions();

// The formats that write the layout's days (present::FormatsOf), as a command offers them.
std::vector<FormatChoice> FormatsWriting(present::DaysLayout layout);

// The formats of export --only, which writes a calendar feed.
std::vector<FormatChoice> FeedFormats();

// The formats of upcoming (present::UpcomingFormats).
std::vector<FormatChoice> UpcomingFormatChoices();

// "tsv, json or ics": the names of the formats.
QString FormatNames(const std::vector<FormatChoice>& formats);

}  // namespace lunova::cli
