#include "SqliteConnection.h"

#include "StoreFailure.h"

#include <sqlite3.h>

namespace lunova::store {

void CloseSqlite::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void FinalizeSqlite::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteConnection OpenSqlite(const QByteArray& name, int flags, int& status) {
    sqlite3* opened = nullptr;
    status = sqlite3_open_v2(name.constData(), &opened, flags, nullptr);
    return SqliteConnection(opened);
}

QString SqliteFailureText(sqlite3* connection, int status) {
    const char* text = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(status);
    return QString::fromUtf8(text ? text : sqlite3_errstr(status));
}

void FailOn(sqlite3* connection, const QString& what) {
    Fail(what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(connection)));
}

SqliteStatement Prepare(sqlite3* connection, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(connection, text.constData(), static_cast<int>(text.size()), &prepared, nullptr);
    SqliteStatement statement(prepared);
    if (result != SQLITE_OK) FailOn(connection, sql);
    return statement;
}

void Bind(sqlite3* connection, sqlite3_stmt* statement, int place, const QVariant& value) {
    int result;
    if (value.isNull()) {
        result = sqlite3_bind_null(statement, place);
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        result = sqlite3_bind_int64(statement, place, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        result = sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) FailOn(connection, QStringLiteral("bind"));
}

void Exec(sqlite3* connection, const QString& sql) {
    if (sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        FailOn(connection, sql);
}

}  // namespace lunova::store
