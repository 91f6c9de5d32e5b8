// The SQLite connection behind a Qt SQL connection, for what Qt's driver does
// not offer: reading a database in place, and rows as UTF-8 without copies.
#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace lunova::store {

// Qt's SQLite driver and Lunova share the system's libsqlite3, so the driver's
// handle is one the library's own calls take. Null when `db` is no open SQLite
// connection.
sqlite3* SqliteHandle(const QSqlDatabase& db);

}  // namespace lunova::store
