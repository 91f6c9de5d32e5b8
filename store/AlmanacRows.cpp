#include "AlmanacRows.h"

#include "ShortDate.h"
#include "StoreFailure.h"

#include <QVariant>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace lunova::store {

namespace {

[[noreturn]] void Fail(sqlite3* connection, const QString& what) {
    store::Fail(what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(connection)));
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Bind(sqlite3* connection, sqlite3_stmt* statement, int place, const QVariant& value) {
    int result;
    if (value.isNull()) {
        result = sqlite3_bind_null(statement, place);
    } else {
        const QByteArray text = value.toString().toUtf8();
        result = sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) Fail(connection, QStringLiteral("bind"));
}

// Where each column of table `data` stands in the statement's result; -1 for one it does not hold.
std::array<int, kAlmanacColumnCount> ColumnPlaces(sqlite3_stmt* statement) {
    std::array<int, kAlmanacColumnCount> places;
    places.fill(-1);
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const std::string_view name = sqlite3_column_name(statement, i);
        for (const AlmanacColumnSpec& spec : kAlmanacColumns)
            if (spec.name == name) places[spec.column] = i;
    }
    return places;
}

std::string_view ColumnText(sqlite3_stmt* statement, int place) {
    if (place < 0) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, place));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, place))) : std::string_view();
}

}  // namespace

std::optional<std::chrono::sys_days> DayOfStoredDate(std::string_view stored) {
    const auto date = calendar::ParseIsoDate(stored);
    if (!date) return std::nullopt;
    return std::chrono::sys_days{*date};
}

void ForEachRow(sqlite3* connection, const AlmanacStatement& statement,
                const std::function<void(const AlmanacRow&)>& each) {
    const QByteArray sql = statement.sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK)
        Fail(connection, statement.sql);
    const Statement owned(prepared, &sqlite3_finalize);
    for (int i = 0; i < statement.values.size(); ++i) Bind(connection, prepared, i + 1, statement.values[i]);

    const auto places = ColumnPlaces(prepared);
    AlmanacRow row;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        for (int c = 0; c < kAlmanacColumnCount; ++c) row.texts_[c] = ColumnText(prepared, places[c]);
        row.day_ = DayOfStoredDate(row.texts_[kDateColumn]);
        each(row);
    }
    if (result != SQLITE_DONE) Fail(connection, QStringLiteral("step"));
}

}  // namespace lunova::store
