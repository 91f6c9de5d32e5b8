// An SQLite connection of the library's own, closed when its owner goes, and
// the statements run on it: the command line and the window read the almanac
// through these, without Qt's SQL driver and the plugin it would load at
// every start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace lunova::store {

struct CloseSqlite {
    void operator()(sqlite3* connection) const;
};

using SqliteConnection = std::unique_ptr<sqlite3, CloseSqlite>;

struct FinalizeSqlite {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeSqlite>;

// Opens the file `name` (its path as the file system spells it) with
// sqlite3_open_v2's `flags`, and gives sqlite3_open_v2's result in `status`.
// SQLite may give a connection even when the open fails: it tells why then.
SqliteConnection OpenSqlite(const QByteArray& name, int flags, int& status);

// Why SQLite failed, as the connection tells it, or as the status alone does
// where there is no connection.
QString SqliteFailureText(sqlite3* connection, int status);

// Throws std::runtime_error: what failed, and why as the connection tells it.
[[noreturn]] void FailOn(sqlite3* connection, const QString& what);

// Prepares `sql` on `connection`; throws std::runtime_error when it cannot.
SqliteStatement Prepare(sqlite3* connection, const QString& sql);

// Binds a value to the statement's placeholder at `place` (from 1): a NULL,
// an integer, or any other value as its text.
void Bind(sqlite3* connection, sqlite3_stmt* statement, int place, const QVariant& value);

// Runs `sql`, which gives no rows; throws std::runtime_error when it fails.
void Exec(sqlite3* connection, const QString& sql);

}  // namespace lunova::store
