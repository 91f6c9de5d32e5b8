#include "CarriedAlmanac.h"

#include "AlmanacResource.h"
#include "SqliteHandle.h"
#include "StoreFailure.h"

#include <QResource>
#include <QSqlError>

#include <sqlite3.h>

#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

namespace lunova::store {

namespace {

QString Attach(const QSqlDatabase& db, const QResource& resource) {
    sqlite3* const handle = SqliteHandle(db);
    if (!handle) return QStringLiteral("the SQLite driver gives no handle");
    // Read-only and neither freed nor grown by SQLite, so it never writes to
    // the bytes, which lie in the executable's read-only image.
    const int status = sqlite3_deserialize(handle, "main", const_cast<unsigned char*>(resource.data()),
                                           resource.size(), resource.size(), SQLITE_DESERIALIZE_READONLY);
    if (status != SQLITE_OK) return QString::fromUtf8(sqlite3_errstr(status));
    return {};
}

}  // namespace

QSqlDatabase OpenCarriedAlmanac(const QString& connectionName) {
    const QResource resource = AlmanacResource();
    if (!resource.isValid()) Fail(QStringLiteral("this executable carries no almanac"));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        Fail(QStringLiteral("the almanac this executable carries is compressed"));

    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) failure = QStringLiteral("no database in memory: %1").arg(db.lastError().text());
        else failure = Attach(db, resource);
        if (failure.isEmpty()) return db;
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    Fail(QStringLiteral("cannot open the almanac this executable carries: %1").arg(failure));
}

}  // namespace lunova::store

namespace lunova::store {

void ReleaseCarriedAlmanacPages() {
    const QResource resource = AlmanacResource();
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return;
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(resource.data());
    const quintptr first = (begin + page - 1) / page * page;
    const quintptr end = (begin + static_cast<quintptr>(resource.size())) / page * page;
    // Unchanged pages of a private file mapping: dropping them loses nothing.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace lunova::store
