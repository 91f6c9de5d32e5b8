// `lunova holidays --notice FILE [--year YEAR] [--add]`: the days of the State
// Council's notice of a year's holidays, printed as lines of the holiday file
// or added to the user's own.
#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <cstddef>

namespace lunova::cli {

// Gives how many days the notice names. Throws InputRefused for a notice that
// does not read, NotFound when the holiday file tells a day otherwise,
// ChangeUnwritten when it could not be written.
std::size_t HolidaysFromNotice(const QCommandLineParser& parser, const QStringList& positional);

}  // namespace lunova::cli
