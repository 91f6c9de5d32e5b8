#include "AlmanacDb.h"

#include "AlmanacRows.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace lunova::testing {

sqlite3* AlmanacDb() {
    static const store::SqliteConnection db = [] {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(LUNOVA_ALMANAC_DB, &opened, SQLITE_OPEN_READONLY, nullptr);
        store::SqliteConnection connection(opened);
        if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(status));
        return connection;
    }();
    return db.get();
}

QStringList Dates(const store::AlmanacStatement& statement) {
    QStringList dates;
    store::ForEachRow(AlmanacDb(), statement,
                      [&](const store::AlmanacRow& row) { dates << QString::fromUtf8(row.Text(store::kDateColumn)); });
    return dates;
}

}  // namespace lunova::testing
