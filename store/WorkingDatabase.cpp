#include "WorkingDatabase.h"

#include "FolderLock.h"
#include "PrivateFolder.h"
#include "SharedAlmanac.h"
#include "StoreFailure.h"
#include "UniqueFd.h"
#include "UserFolders.h"
#include "res.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>

#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunova::store {

namespace {

const QString kPrefix = QStringLiteral("almanac-");
const QString kDatabaseSuffix = QStringLiteral(".sqlite");
const QString kLockSuffix = QStringLiteral(".lock");
const char* const kOpenFiles = "/proc/self/fd";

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

QByteArray Native(const QString& name) { return QFile::encodeName(name); }

void RemoveAt(int folder, const QString& name) { ::unlinkat(folder, Native(name).constData(), 0); }

QStringList NamesIn(int folder) {
    QStringList names;
    DIR* const listing = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!listing) return names;
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) names << QFile::decodeName(entry->d_name);
    ::closedir(listing);
    return names;
}

// A running copy holds its lock file locked (flock, as QLockFile does too) for
// as long as it lives, so a lock that can be taken belongs to no one.
bool LeftBehind(int folder, const QString& lockName) {
    const UniqueFd lock(::openat(folder, Native(lockName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    return lock.valid() && ::fstat(lock.get(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0;
}

// Removes what runs that ended without Remove() left in the folder, and only
// files named as Deploy() names them. A running copy writes its lock before its
// database and deletes it after, so a database without a lock, or with a lock
// that no running copy holds, belongs to no one.
void RemoveLeftovers(int folder) {
    const QStringList names = NamesIn(folder);
    for (const QString& name : names) {
        const QString id = FileIdOf(name, kLockSuffix);
        if (id.isEmpty() || !LeftBehind(folder, name)) continue;
        RemoveAt(folder, kPrefix + id + kDatabaseSuffix);
        RemoveAt(folder, name);
    }
    for (const QString& name : names) {
        const QString id = FileIdOf(name, kDatabaseSuffix);
        struct stat status {};
        if (!id.isEmpty() &&
            ::fstatat(folder, Native(kPrefix + id + kLockSuffix).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT)
            RemoveAt(folder, name);
    }
}

UniqueFd TakeLock(int folder, const QString& lockName) {
    UniqueFd lock(::openat(folder, Native(lockName).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock.valid()) Fail(QStringLiteral("cannot write the lock file %1: %2").arg(lockName, qt_error_string(errno)));
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        RemoveAt(folder, lockName);
        Fail(QStringLiteral("cannot lock the lock file %1: %2").arg(lockName, qt_error_string(error)));
    }
    // Who holds it, for a person who looks; the lock itself is what counts.
    const QByteArray owner = QByteArray::number(static_cast<qint64>(::getpid())) + "\nlunova\n";
    if (::write(lock.get(), owner.constData(), static_cast<size_t>(owner.size())) < 0) {}
    return lock;
}

// The folder's path as SQLite will see it, links resolved, which is what its
// limit on a path's length counts.
QByteArray RealPath(const PrivateFolder& folder) {
    const QByteArray held = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(folder.Fd());
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(held.constData(), target.data(), target.size());
    if (size <= 0 || size == target.size()) return Native(folder.Path());
    target.truncate(size);
    return target;
}

// SQLite refuses a database whose path leaves no room, within the longest
// path it takes, for the name of its journal beside it.
void CheckPathLength(const PrivateFolder& folder, const QString& name) {
    const sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return;
    const qsizetype longest = vfs->mxPathname - qsizetype(sizeof("-journal") - 1);
    const qsizetype length = RealPath(folder).size() + 1 + Native(name).size();
    if (length > longest)
        Fail(QStringLiteral("the working file's path in %1 would be %2 bytes long, and SQLite opens none longer than %3")
                 .arg(folder.Path())
                 .arg(length)
                 .arg(longest));
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

bool Same(const struct stat& status, const FileIdentity& file) {
    return status.st_dev == file.device && status.st_ino == file.inode;
}

// Whether one of this process's open files is `file`. Without a list of open
// files to read, it can only be told by name.
bool SomeDescriptorHolds(const FileIdentity& file, const QString& path) {
    DIR* const open = ::opendir(kOpenFiles);
    if (!open) {
        struct stat status {};
        return ::stat(Native(path).constData(), &status) == 0 && Same(status, file);
    }
    bool held = false;
    while (const dirent* entry = ::readdir(open)) {
        struct stat status {};
        // Followed, the entry is the open file itself, whatever its name now.
        if (::fstatat(::dirfd(open), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode) && Same(status, file))
            held = true;
    }
    ::closedir(open);
    return held;
}

}  // namespace

struct WorkingDatabase::Deployment {
    PrivateFolder folder;
    UniqueFd lock;
    QString base;  // almanac-<id>
    FileIdentity file;

    QString DatabaseName() const { return base + kDatabaseSuffix; }
    QString LockName() const { return base + kLockSuffix; }
    QString Path() const { return QDir(folder.Path()).filePath(DatabaseName()); }
    // The name by which SQLite reaches the file through the held folder, not
    // through the path that someone might have changed since.
    QString OpenName() const {
        if (::access(kOpenFiles, X_OK) != 0) return Path();
        return QStringLiteral("%1/%2/%3").arg(QLatin1String(kOpenFiles)).arg(folder.Fd()).arg(DatabaseName());
    }
};

namespace {

std::unique_ptr<WorkingDatabase::Deployment> DeployIn(const QString& folderPath, QByteArrayView almanac,
                                                      const WorkingDatabase::FileIdSource& newFileId) {
    if (folderPath.isEmpty()) Fail(QStringLiteral("there is no temporary folder"));
    PrivateFolder folder = MakePrivateFolder(folderPath, HomeFolder());
    UniqueFd lock;
    QString base;
    {
        // Held while a copy clears the folder and takes its own lock, so that no
        // copy takes another's fresh lock, not yet locked, for one left behind.
        const FolderLock clearing(folder.Fd());
        RemoveLeftovers(folder.Fd());
        const QString fileId = newFileId();
        if (!IsFileId(fileId)) Fail(QStringLiteral("not a working file id: %1").arg(fileId));
        base = kPrefix + fileId;
        CheckPathLength(folder, base + kDatabaseSuffix);
        lock = TakeLock(folder.Fd(), base + kLockSuffix);
    }
    const QString name = base + kDatabaseSuffix;
    try {
        WriteNewFile(almanac, name, folder.Fd());
    } catch (const std::runtime_error& e) {
        RemoveAt(folder.Fd(), base + kLockSuffix);
        Fail(QStringLiteral("in the folder %1: %2").arg(folder.Path(), QString::fromUtf8(e.what())));
    }
    struct stat status {};
    ::fstatat(folder.Fd(), Native(name).constData(), &status, AT_SYMLINK_NOFOLLOW);
    return std::make_unique<WorkingDatabase::Deployment>(
        WorkingDatabase::Deployment{std::move(folder), std::move(lock), base, {status.st_dev, status.st_ino}});
}

}  // namespace

WorkingDatabase::WorkingDatabase(QString folder, FileIdSource newFileId)
    : folder_(std::move(folder)), newFileId_(std::move(newFileId)) {}

WorkingDatabase::~WorkingDatabase() { Remove(); }

QString WorkingDatabase::DefaultFolder() {
    const QString cache = CacheHome();
    return cache.isEmpty() ? FallbackFolder() : QDir(cache).filePath(QStringLiteral("lunova"));
}

QString WorkingDatabase::RandomFileId() { return QUuid::createUuid().toString(QUuid::Id128); }

QString WorkingDatabase::FallbackFolder() {
    const QString temporary = TemporaryFolder();
    if (temporary.isEmpty()) return {};
    return QDir(temporary).filePath(QStringLiteral("lunova-%1").arg(::geteuid()));
}

QString WorkingDatabase::FilePath() const { return deployment_ ? deployment_->Path() : QString(); }

void WorkingDatabase::Deploy() {
    Remove();
    // Missing or damaged, the shared almanac is no folder's fault: told as it is.
    const QByteArrayView almanac = SharedAlmanacBytes();
    QStringList folders{folder_};
    if (FallbackFolder() != folder_) folders << FallbackFolder();
    QStringList failures;
    for (const QString& folder : folders) {
        try {
            deployment_ = DeployIn(folder, almanac, newFileId_);
            break;
        } catch (const std::runtime_error& e) {
            // Both places may fail for one reason (the folder above both), told once.
            const QString failure = QString::fromUtf8(e.what());
            if (!failures.contains(failure)) failures << failure;
        }
    }
    if (!deployment_) throw NoWorkingFolder(failures.join(QStringLiteral("; ")).toStdString());
}

sqlite3* WorkingDatabase::Connection() const {
    if (!deployment_) Fail(QStringLiteral("the working database is not deployed"));
    if (connection_) return connection_.get();
    int status = SQLITE_OK;
    // Closed on every way out, even a failed open.
    SqliteConnection connection = OpenSqlite(Native(deployment_->OpenName()), SQLITE_OPEN_READONLY, status);
    if (status != SQLITE_OK)
        Fail(QStringLiteral("cannot open %1: %2").arg(FilePath(), SqliteFailureText(connection.get(), status)));
    if (!SomeDescriptorHolds(deployment_->file, FilePath()))
        Fail(QStringLiteral("what opened as %1 is not the working file that was written there").arg(FilePath()));
    connection_ = std::move(connection);
    return connection_.get();
}

void WorkingDatabase::Remove() {
    connection_.reset();
    if (!deployment_) return;
    RemoveAt(deployment_->folder.Fd(), deployment_->DatabaseName());
    RemoveAt(deployment_->folder.Fd(), deployment_->LockName());
    deployment_.reset();
}

}  // namespace lunova::store
