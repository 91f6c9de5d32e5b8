// What `lunova --help`, `lunova COMMAND --help` and `lunova --version` print,
// line by line.
#pragma once

#include <QStringList>

namespace lunova::cli {

QStringList OverviewHelp();
QStringList DayHelp();
QStringList MonthHelp();
QStringList CalHelp();
QStringList ExportHelp();
QStringList FindHelp();
QStringList AnniversaryHelp();
QStringList DatesHelp();
QStringList UpcomingHelp();
QStringList HolidaysHelp();
QStringList TrayHelp();

// The version, then the copyright and the licence, as GNU tools print them.
QStringList VersionText();

}  // namespace lunova::cli
