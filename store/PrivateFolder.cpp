#include "PrivateFolder.h"

#include "StoreFailure.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <deque>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunova::store {

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows in one path
constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder passed on the way, with what it was like when it was opened.
struct Passed {
    QString path;
    struct stat status;
};

QString Parent(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString Child(const QString& folder, const QString& name) {
    return folder == QLatin1String("/") ? folder + name : folder + '/' + name;
}

bool Below(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder == QLatin1String("/") ? folder : folder + '/');
}

QStringList Names(const QString& path) { return path.split('/', Qt::SkipEmptyParts); }

UniqueFd OpenRoot() {
    UniqueFd root(::open("/", kOpenFolder));
    if (!root.valid()) Fail(QStringLiteral("cannot open the folder /: %1").arg(qt_error_string(errno)));
    return root;
}

QString ReadLink(int folder, const QString& name) {
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlinkat(folder, QFile::encodeName(name).constData(), target.data(), target.size());
    if (size <= 0 || size == target.size()) return {};
    target.truncate(size);
    return QFile::decodeName(target);
}

// Opens the folder `name` in `folder`, making it when it is missing.
UniqueFd OpenOrMake(int folder, const QString& name) {
    const QByteArray native = QFile::encodeName(name);
    UniqueFd fd(::openat(folder, native.constData(), kOpenFolder));
    if (!fd.valid() && errno == ENOENT) {
        if (::mkdirat(folder, native.constData(), S_IRWXU) != 0 && errno != EEXIST) return fd;
        fd = UniqueFd(::openat(folder, native.constData(), kOpenFolder));
    }
    return fd;
}

// Opens the folder that holds `path`, following links one name at a time,
// and gives what it passed on the way, the folder itself last.
UniqueFd OpenParent(const QString& path, std::vector<Passed>& passed, QString& reached) {
    UniqueFd current = OpenRoot();
    reached = QStringLiteral("/");
    const QStringList names = Names(Parent(path));
    std::deque<QString> todo(names.begin(), names.end());
    int links = 0;
    auto pass = [&] {
        struct stat status {};
        if (::fstat(current.get(), &status) != 0)
            Fail(QStringLiteral("cannot use the folder %1: %2").arg(reached, qt_error_string(errno)));
        passed.push_back({reached, status});
    };
    pass();
    while (!todo.empty()) {
        const QString name = todo.front();
        todo.pop_front();
        if (name == QLatin1String(".")) continue;
        UniqueFd next = OpenOrMake(current.get(), name);
        if (next.valid()) {
            current = std::move(next);
            reached = name == QLatin1String("..") ? Parent(reached) : Child(reached, name);
            pass();
            continue;
        }
        const int error = errno;
        const QString target = (error == ELOOP || error == ENOTDIR) ? ReadLink(current.get(), name) : QString();
        if (target.isEmpty()) {
            if (error == ENOTDIR) Fail(QStringLiteral("%1 is not a folder").arg(Child(reached, name)));
            Fail(QStringLiteral("cannot create the folder %1: %2").arg(Child(reached, name), qt_error_string(error)));
        }
        if (++links > kMostLinks) Fail(QStringLiteral("too many links on the way to %1").arg(path));
        const QStringList targetNames = Names(target);
        todo.insert(todo.begin(), targetNames.begin(), targetNames.end());
        if (target.startsWith('/')) {
            current = OpenRoot();
            reached = QStringLiteral("/");
        }
    }
    return current;
}

// Someone else who may write to a folder above can rename the folder away and
// put one of theirs in its place.
void CheckFoldersAbove(const std::vector<Passed>& passed, const QString& reached, const QString& home) {
    const bool belowHome = !home.isEmpty() && Below(reached, home);
    for (const Passed& folder : passed) {
        if (belowHome && !Below(folder.path, home)) continue;
        const mode_t mode = folder.status.st_mode;
        if ((mode & (S_IWGRP | S_IWOTH)) != 0 && (mode & S_ISVTX) == 0)
            Fail(QStringLiteral("others may write to %1, which holds the folder").arg(folder.path));
        if (folder.status.st_uid != 0 && folder.status.st_uid != ::geteuid())
            Fail(QStringLiteral("%1, which holds the folder, belongs to another user").arg(folder.path));
    }
}

QString Canonical(const QString& home) {
    if (home.isEmpty()) return {};
    char* real = ::realpath(QFile::encodeName(home).constData(), nullptr);
    if (!real) return QDir::cleanPath(home);
    const QString path = QFile::decodeName(real);
    ::free(real);
    return path;
}

}  // namespace

PrivateFolder MakePrivateFolder(const QString& path, const QString& home) {
    if (!QDir::isAbsolutePath(path)) Fail(QStringLiteral("not an absolute path: %1").arg(path));
    const QString folder = QDir::cleanPath(path);
    if (folder == QLatin1String("/")) Fail(QStringLiteral("the folder / is no private folder"));
    const QString name = folder.mid(folder.lastIndexOf('/') + 1);

    std::vector<Passed> passed;
    QString reached;
    const UniqueFd parent = OpenParent(folder, passed, reached);
    CheckFoldersAbove(passed, reached, Canonical(home));

    UniqueFd fd = OpenOrMake(parent.get(), name);
    if (!fd.valid()) {
        if (errno == ELOOP) Fail(QStringLiteral("the folder %1 is a link").arg(folder));
        if (errno == ENOTDIR) Fail(QStringLiteral("%1 is not a folder").arg(folder));
        Fail(QStringLiteral("cannot create the folder %1: %2").arg(folder, qt_error_string(errno)));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        Fail(QStringLiteral("cannot use the folder %1: %2").arg(folder, qt_error_string(errno)));
    if (status.st_uid != ::geteuid()) Fail(QStringLiteral("the folder %1 belongs to another user").arg(folder));
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        Fail(QStringLiteral("others may write to the folder %1").arg(folder));
    return PrivateFolder(std::move(fd), folder);
}

}  // namespace lunova::store
