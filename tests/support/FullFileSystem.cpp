#include "FullFileSystem.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace lunova::testing {

FullFileSystem::FullFileSystem() {
    if (!mountPoint_.isValid()) {
        unavailable_ = QStringLiteral("no temporary folder: ") + mountPoint_.errorString();
        return;
    }
    // Sixteen pages: room for the older files, none for the filler to leave.
    if (::mount("tmpfs", QFile::encodeName(mountPoint_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k,mode=0755") != 0) {
        unavailable_ = QStringLiteral("cannot mount a tmpfs (root may): ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
    folder_ = mountPoint_.filePath(QStringLiteral("files"));
    if (!QDir().mkdir(folder_)) unavailable_ = QStringLiteral("cannot make a folder on the tmpfs");
}

FullFileSystem::~FullFileSystem() {
    if (mounted_) ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
}

bool FullFileSystem::FillAfter(const QString& name, const QByteArray& older) {
    if (!older.isEmpty()) {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(older) != older.size() || !file.flush()) return false;
    }
    const int fd = ::open(QFile::encodeName(mountPoint_.filePath(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd == -1) return false;
    // Whole pages first, then single bytes into the last page's rest.
    const std::string page(4096, 'x');
    std::size_t chunk = page.size();
    for (;;) {
        const ssize_t written = ::write(fd, page.data(), chunk);
        if (written > 0 || (written < 0 && errno == EINTR)) continue;
        if (written < 0 && errno == ENOSPC && chunk > 1) {
            chunk = 1;
            continue;
        }
        break;
    }
    const bool full = errno == ENOSPC;
    return ::close(fd) == 0 && full;
}

QString FullFileSystem::ChangedFrom(const QString& name, const QByteArray& older) const {
    const QStringList entries = QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries != (older.isEmpty() ? QStringList() : QStringList{name}))
        return QStringLiteral("the folder holds: ") + entries.join(QStringLiteral(", "));
    if (older.isEmpty()) return {};
    QFile file(FilePath(name));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("the older file cannot be read");
    const QByteArray content = file.readAll();
    return content == older ? QString() : QStringLiteral("the older file now holds %1 bytes: ").arg(content.size()) +
                                              QString::fromUtf8(content.left(80));
}

}  // namespace lunova::testing
