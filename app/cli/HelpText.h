// What `lunova --help`, `lunova COMMAND --help` and `lunova --version` print,
// line by line, and the pieces of the exit statuses that the commands' help
// tells alike.
#pragma once

#include "Commands.h"

#include <QStringList>

#include <initializer_list>

namespace lunova::cli {

QStringList OverviewHelp();

// A command's --help: its usage, what it does, its options with what each
// does, and what it tells after them (Command::closing).
QStringList CommandHelp(const Command& command);

// The version, then the copyright and the licence, as GNU tools print them.
QStringList VersionText();

// The text's lines.
QStringList HelpLines(const char* text);

// The exit statuses: 0, the command's own between, 4.
QStringList ExitStatuses(std::initializer_list<const char*> statuses);

// The statuses of a command that reads the almanac, with what bad input (2) means for it.
QStringList ExitStatuses(const char* badInput);

// Status 1 of a command that reads the almanac.
extern const char kNothingFoundStatus[];

}  // namespace lunova::cli
