// The commands of the command line and their options, listed once: the parser,
// the help's checks, the completion and the manual page read this list.
#pragma once

#include "DayStream.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <vector>

namespace lunova::cli {

// What an option's values are, and so what the completion offers for it.
enum class OptionValues {
    None,            // a flag
    Date,            // YYYY-MM-DD: nothing to offer
    Activity,        // the activities the almanac knows
    ActivityOrWord,  // those and the everyday words for them
    Animal,          // the twelve animals
    Format,          // the formats of the command's layout
};

struct CommandOption {
    QString name;       // without the leading --
    QString valueName;  // DATE, ACTIVITY, …; empty for a flag
    OptionValues values;
};

struct Command {
    QString name;
    std::vector<CommandOption> options;  // besides -h, --help
    present::DaysLayout layout;          // what it writes, and so the formats it takes
    QStringList (*help)();
    // Writes what it finds as it goes; gives how many days it found.
    std::size_t (*run)(const QCommandLineParser&, const QStringList& positional);
    // Whether it tells, on standard error after the output, how many days it found.
    bool tellsCount = false;
};

// Every command, in the order the help names them.
std::span<const Command> Commands();

// "tsv, json or ics": the names of the formats a layout is written in.
QString FormatNames(present::DaysLayout layout);

}  // namespace lunova::cli
