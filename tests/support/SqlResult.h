// Any statement run on an SQLite connection, its result read back as texts:
// for tests that look into a database beyond what the store's statements read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace lunova::testing {

struct SqlResult {
    QStringList names;        // the result's column names
    QList<QStringList> rows;  // each row's values as texts, a NULL as a null QString
};

// Runs `sql` on `db`; throws std::runtime_error when it cannot.
SqlResult RunSql(sqlite3* db, const QString& sql);

}  // namespace lunova::testing
