// Where the almanac database travels inside the executable.
#pragma once

#include <QResource>
#include <QString>

namespace lunova::store {

// The resource's name and type, as ExtractRes takes them: the database lives at ":/almanac/almanac.sqlite".
inline const QString kAlmanacResourceName = QStringLiteral("almanac.sqlite");
inline const QString kAlmanacResourceType = QStringLiteral("almanac");

// The database as this executable carries it.
QResource AlmanacResource();

// Whether this executable carries the database, and its size unpacked.
bool HasAlmanacResource();
qint64 AlmanacResourceSize();

}  // namespace lunova::store
