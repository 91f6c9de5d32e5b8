#include "SqlResult.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace lunova::testing {

SqlResult RunSql(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql.toStdString() + ": " + sqlite3_errmsg(db));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    SqlResult result;
    for (int c = 0; c < sqlite3_column_count(prepared); ++c) result.names << QString::fromUtf8(sqlite3_column_name(prepared, c));
    int status;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(prepared); ++c) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(prepared, c));
            row << (value ? QString::fromUtf8(value, sqlite3_column_bytes(prepared, c)) : QString());
        }
        result.rows << row;
    }
    if (status != SQLITE_DONE) throw std::runtime_error(sql.toStdString() + ": " + sqlite3_errmsg(db));
    return result;
}

}  // namespace lunova::testing
