#include "WorkingDatabase.h"

#include "AlmanacResource.h"
#include "PrivateFolder.h"
#include "res.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QUuid>

#include <stdexcept>

#include <unistd.h>

namespace lunova::store {

namespace {

const QString kPrefix = QStringLiteral("almanac-");
const QString kDatabaseSuffix = QStringLiteral(".sqlite");
const QString kLockSuffix = QStringLiteral(".lock");

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

QString NewConnectionName() {
    return QStringLiteral("lunova-working-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool IsFileId(const QString& id) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(id).hasMatch();
}

// The id of a file named as Deploy() names its files with that suffix; empty
// for every other name, which the folder's user may have chosen.
QString FileIdOf(const QString& fileName, const QString& suffix) {
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(suffix)) return {};
    const QString id = fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - suffix.size());
    return IsFileId(id) ? id : QString();
}

// A lock only counts as stale when its process is gone, never because of its age:
// a copy of the program may run for days.
std::unique_ptr<QLockFile> LockFileAt(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// Removes the lock file when no running copy holds it. A lock that names no
// process (empty, or garbage) cannot be checked by its process, and tryLock()
// would keep it for ever; removeStaleLockFile() takes it unless the copy that
// made it still runs, since that copy keeps the file locked while it lives.
bool RemoveIfLeftBehind(const QString& lockPath) {
    const auto lock = LockFileAt(lockPath);
    if (!lock->getLockInfo(nullptr, nullptr, nullptr)) return lock->removeStaleLockFile();
    if (!lock->tryLock(0)) return false;
    lock->unlock();  // deletes the lock file
    return true;
}

// Removes what runs that ended without Remove() left in the folder, and only
// files named as Deploy() names them. A running copy writes its lock before its
// database and deletes it after, so a database without a lock, or with a lock
// that no running copy holds, belongs to no one.
void RemoveLeftovers(const QDir& folder) {
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString id = FileIdOf(name, kLockSuffix);
        if (!id.isEmpty() && RemoveIfLeftBehind(folder.filePath(name)))
            QFile::remove(folder.filePath(kPrefix + id + kDatabaseSuffix));
    }
    for (const QString& name : names) {
        const QString id = FileIdOf(name, kDatabaseSuffix);
        if (!id.isEmpty() && !QFileInfo::exists(folder.filePath(kPrefix + id + kLockSuffix)))
            QFile::remove(folder.filePath(name));
    }
}

struct Deployment {
    std::unique_ptr<QLockFile> lock;
    QString filePath;
};

Deployment DeployIn(const QString& folderPath, const WorkingDatabase::FileIdSource& newFileId) {
    if (folderPath.isEmpty()) Fail(QStringLiteral("no folder for the working file"));
    MakePrivateFolder(folderPath);
    const QDir folder(folderPath);
    RemoveLeftovers(folder);

    const QString fileId = newFileId();
    if (!IsFileId(fileId)) Fail(QStringLiteral("not a working file id: %1").arg(fileId));
    const QString base = folder.filePath(kPrefix + fileId);
    auto lock = LockFileAt(base + kLockSuffix);
    if (!lock->tryLock(0)) Fail(QStringLiteral("cannot write the lock file %1%2").arg(base, kLockSuffix));
    const QString path = base + kDatabaseSuffix;
    ExtractRes(kAlmanacResourceName, kAlmanacResourceType, path);  // on failure the lock goes with `lock`
    return {std::move(lock), path};
}

}  // namespace

WorkingDatabase::WorkingDatabase(QString folder, FileIdSource newFileId)
    : folder_(std::move(folder)), newFileId_(std::move(newFileId)), connectionName_(NewConnectionName()) {}

WorkingDatabase::~WorkingDatabase() { Remove(); }

QString WorkingDatabase::DefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("lunova"));
}

QString WorkingDatabase::RandomFileId() { return QUuid::createUuid().toString(QUuid::Id128); }

QString WorkingDatabase::FallbackFolder() {
    const QString temporary = QDir::tempPath();  // empty when TMPDIR names no folder
    if (temporary.isEmpty()) return {};
    return QDir(temporary).filePath(QStringLiteral("lunova-%1").arg(::geteuid()));
}

void WorkingDatabase::Deploy() {
    Remove();
    QStringList folders{folder_};
    if (FallbackFolder() != folder_) folders << FallbackFolder();
    QStringList failures;
    for (const QString& folder : folders) {
        try {
            Deployment deployment = DeployIn(folder, newFileId_);
            lock_ = std::move(deployment.lock);
            filePath_ = deployment.filePath;
            break;
        } catch (const std::runtime_error& e) {
            failures << QString::fromUtf8(e.what());
        }
    }
    if (filePath_.isEmpty()) Fail(failures.join(QStringLiteral("; ")));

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
