// The day detail: a day's whole entry as the eleven lines that the window's
// detail panel and the command line both show.
#pragma once

#include <QSqlRecord>
#include <QVariant>
#include <QStringList>

#include <optional>

namespace lunova::store {

// Reads the fields of a row of table `data` by their place. Nothing when its
// 公历 is not a date.
std::optional<QStringList> DayDetailLines(const QSqlRecord& row);

// The short date text (2013/1/5) of a stored 公历 value (2013-01-05); the
// value itself when it is not a stored date.
QString ShortDateOfStored(const QString& stored);

}  // namespace lunova::store
