// Running lunova, or a shell script around it, as a user would from a
// terminal, and reading its json and ics output back with real parsers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lunova::testing {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

inline const QString kLunova = QStringLiteral(LUNOVA_EXECUTABLE);
// The window's executable, which lunova becomes without arguments.
inline const QString kLunovaWindow = QStringLiteral(LUNOVA_WINDOW_EXECUTABLE);

// The almanac the build wrote, which the build's programs share.
inline const QString kAlmanacFile = QStringLiteral(LUNOVA_ALMANAC_FILE);

// The two executables and the almanac copied into a prefix of their own, laid
// out as installed: bin/lunova, libexec/lunova/lunova-window and
// share/lunova/almanac.sqlite, as after an install moved elsewhere. A copy
// that cannot be made fails the test.
struct RelocatedInstall {
    QTemporaryDir prefix;
    QString lunova = prefix.filePath(QStringLiteral("bin/lunova"));
    QString almanac = prefix.filePath(QStringLiteral("share/lunova/almanac.sqlite"));
    RelocatedInstall();
};

// What can become of an installed almanac, and the words lunova then begins
// with on standard error, naming the file.
struct SpoiledAlmanac {
    const char* name;
    enum { Removed, Emptied, CutShort, NotADatabase } how;
};
inline constexpr SpoiledAlmanac kSpoiledAlmanacs[] = {
    {"removed", SpoiledAlmanac::Removed},
    {"emptied", SpoiledAlmanac::Emptied},
    {"cut short", SpoiledAlmanac::CutShort},
    {"not a database", SpoiledAlmanac::NotADatabase},
};
// Spoils the almanac at `almanac`; false when it cannot.
bool Spoil(const QString& almanac, const SpoiledAlmanac& spoiled);
QString ToldOfSpoiled(const QString& almanac, const SpoiledAlmanac& spoiled);

// The system's environment without any display, with the cache folder given.
QProcessEnvironment EnvironmentWithoutDisplay(const QString& cacheFolder);

// The environment with lunova's wall clock stopped at `instant` and its local
// time zone `zone` (a POSIX TZ, "CST-8"), for a run on another day than today.
QProcessEnvironment AtInstant(QProcessEnvironment env, const QDateTime& instant, const QString& zone);
// The same with the instant written in ISO 8601, in UTC (2024-06-15T04:00:00Z).
QProcessEnvironment AtInstant(QProcessEnvironment env, const char* instant, const char* zone);

// Runs the program to its end, in `folder` when one is given; a run that does
// not end normally, or within a minute, fails the test.
Result RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                  const QString& folder = {});

// The arguments as one line, shortened, for a failure message.
QString Describe(const QStringList& args);

// The columns a terminal gives the line, as the C library's UTF-8 locale
// counts them (wcswidth): two for each Chinese character. -1 for a line with
// a character no terminal shows, such as an escape.
int TerminalColumns(const QString& line);

// Whether the run refused its input as lunova refuses bad input: status 2,
// nothing on standard output, and on standard error the message, with
// `lunova: ` before it and a pointer to the help after it (the command's, or
// the overview's).
::testing::AssertionResult Refused(const Result& result, const QString& message);

// Reads lunova's json, jsonl or ics output with read_back.py in `format` and gives
// the lines that it printed, a day each; a reader that fails fails the test.
QStringList ReadBack(const QByteArray& output, const QString& format);

}  // namespace lunova::testing
