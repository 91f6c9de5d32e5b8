#include "AlmanacRows.h"

#include "ShortDate.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace lunova::store {

namespace {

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
    const SqliteStatement prepared = Prepare(connection, statement.sql);
    for (int i = 0; i < statement.values.size(); ++i) Bind(connection, prepared.get(), i + 1, statement.values[i]);

    const auto places = ColumnPlaces(prepared.get());
    DayTexts texts;
    int result;
    while ((result = sqlite3_step(prepared.get())) == SQLITE_ROW) {
        for (int c = 0; c < kAlmanacColumnCount; ++c) texts[c] = ColumnText(prepared.get(), places[c]);
        each(AlmanacRow(texts));
    }
    if (result != SQLITE_DONE) FailOn(connection, QStringLiteral("step"));
}

}  // namespace lunova::store
