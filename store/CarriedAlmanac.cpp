#include "CarriedAlmanac.h"

#include "AlmanacResource.h"
#include "StoreFailure.h"

#include <QResource>

#include <sqlite3.h>

#include <sys/mman.h>
#include <unistd.h>

namespace lunova::store {

SqliteConnection OpenCarriedAlmanac() {
    const QResource resource = AlmanacResource();
    if (!resource.isValid()) Fail(QStringLiteral("this executable carries no almanac"));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        Fail(QStringLiteral("the almanac this executable carries is compressed"));

    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection connection(opened);  // closed on every way out, even a failed open
    if (status != SQLITE_OK)
        Fail(QStringLiteral("no database in memory: %1").arg(QString::fromUtf8(sqlite3_errstr(status))));
    // Read-only and neither freed nor grown by SQLite, so it never writes to
    // the bytes, which lie in the executable's read-only image.
    const int attached = sqlite3_deserialize(connection.get(), "main", const_cast<unsigned char*>(resource.data()),
                                             resource.size(), resource.size(), SQLITE_DESERIALIZE_READONLY);
    if (attached != SQLITE_OK)
        Fail(QStringLiteral("cannot open the almanac this executable carries: %1")
                 .arg(QString::fromUtf8(sqlite3_errstr(attached))));
    return connection;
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
