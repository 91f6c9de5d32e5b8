#include "CarriedAlmanac.h"

#include "AlmanacResource.h"

#include <QResource>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <stdexcept>

namespace lunova::store {

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Qt's SQLite driver and this library share the system's libsqlite3, so the
// driver's handle is one that sqlite3_deserialize() takes.
sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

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
