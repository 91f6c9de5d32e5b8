// What `lunova --help` and `lunova COMMAND --help` print, line by line.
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

}  // namespace lunova::cli
