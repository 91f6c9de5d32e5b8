// The options of the command line, read as GNU tools read them: before, between
// or after the other arguments, "--opt value" or "--opt=value", "-h", "--" to
// end the options, and a long option shortened to any start of its name that
// is no other's (--form for --format). What cannot be read is refused in lunova's own words.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace lunova::cli {

QCommandLineOption HelpOption();  // -h, --help
QCommandLineOption ValueOption(const QString& name, const QString& valueName);
QCommandLineOption FlagOption(const QString& name);

// Whether options after the first other argument are read as options, or as
// arguments (those of a command, say).
enum class LaterOptions { AreOptions, AreArguments };

// Reads the arguments into the parser and gives those that are not options.
// Throws UsageError for an unknown option, named as it was typed with the
// options it likely stands for (--Yi: --yi; -yi: --yi; —yi: --yi), a missing
// value, a value given to an option that takes none, or an option shortened
// to the start of more than one ("option '--f' is ambiguous; possibilities:
// '--format' '--from'", as getopt_long words it).
QStringList ParseOptions(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& args,
                         LaterOptions later = LaterOptions::AreOptions);

// The value of an option that holds one; empty when the option is not given.
// Throws UsageError when it is given more than once.
QString SingleValue(const QCommandLineParser& parser, const QString& name);

}  // namespace lunova::cli
