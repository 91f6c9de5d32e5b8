#include "WorkingDatabase.h"

#include "AlmanacResource.h"
#include "res.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlError>
#include <QStandardPaths>
#include <QUuid>

#include <stdexcept>

namespace lunova::store {

namespace {

const QString kPrefix = QStringLiteral("almanac-");
const QString kDatabaseSuffix = QStringLiteral(".sqlite");
const QString kLockSuffix = QStringLiteral(".lock");

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

QString NewConnectionName() {
    return QStringLiteral("lunova-working-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A lock only counts as stale when its process is gone, never because of its age:
// a copy of the program may run for days.
std::unique_ptr<QLockFile> LockFileAt(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

QString DatabaseOfLock(const QString& lockPath) {
    return lockPath.left(lockPath.size() - kLockSuffix.size()) + kDatabaseSuffix;
}

QString LockOfDatabase(const QString& databasePath) {
    return databasePath.left(databasePath.size() - kDatabaseSuffix.size()) + kLockSuffix;
}

// Removes what runs that ended without Remove() left in the folder. A running
// copy writes its lock before its database and deletes it after, so a database
// without a lock, or with a lock whose process is gone, belongs to no one.
void RemoveLeftovers(const QDir& folder) {
    for (const QString& name : folder.entryList({kPrefix + QLatin1Char('*') + kLockSuffix}, QDir::Files)) {
        const QString lockPath = folder.filePath(name);
        const auto lock = LockFileAt(lockPath);
        if (lock->tryLock(0)) {
            QFile::remove(DatabaseOfLock(lockPath));
            lock->unlock();
        }
    }
    for (const QString& name : folder.entryList({kPrefix + QLatin1Char('*') + kDatabaseSuffix}, QDir::Files)) {
        const QString databasePath = folder.filePath(name);
        if (!QFile::exists(LockOfDatabase(databasePath))) QFile::remove(databasePath);
    }
}

}  // namespace

WorkingDatabase::WorkingDatabase(QString folder) : folder_(std::move(folder)), connectionName_(NewConnectionName()) {}

WorkingDatabase::~WorkingDatabase() { Remove(); }

QString WorkingDatabase::DefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("lunova"));
}

void WorkingDatabase::Deploy() {
    Remove();
    if (!QDir().mkpath(folder_)) Fail(QStringLiteral("cannot create the folder %1").arg(folder_));
    const QDir folder(folder_);
    RemoveLeftovers(folder);

    const QString base = folder.filePath(kPrefix + QUuid::createUuid().toString(QUuid::Id128));
    auto lock = LockFileAt(base + kLockSuffix);
    if (!lock->tryLock(0)) Fail(QStringLiteral("cannot write the lock file %1%2").arg(base, kLockSuffix));
    const QString path = base + kDatabaseSuffix;
    ExtractRes(kAlmanacResourceName, kAlmanacResourceType, path);  // on failure the lock goes with `lock`

    lock_ = std::move(lock);
    filePath_ = path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
}

QSqlDatabase WorkingDatabase::Connection() const {
    if (filePath_.isEmpty()) Fail(QStringLiteral("the working database is not deployed"));
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.isOpen() && !db.open())
        Fail(QStringLiteral("cannot open %1: %2").arg(filePath_, db.lastError().text()));
    return db;
}

void WorkingDatabase::Remove() {
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    if (!filePath_.isEmpty()) QFile::remove(filePath_);
    filePath_.clear();
    lock_.reset();  // unlocking deletes the lock file
}

}  // namespace lunova::store
