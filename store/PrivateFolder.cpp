#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace lunova::store {

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

}  // namespace

void MakePrivateFolder(const QString& path) {
    // Without a trailing slash, which would make lstat() follow a link.
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QDir().mkpath(QFileInfo(folder).path()))
        Fail(QStringLiteral("cannot create the folder %1").arg(QFileInfo(folder).path()));
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        Fail(QStringLiteral("cannot create the folder %1: %2").arg(folder, qt_error_string(errno)));

    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        Fail(QStringLiteral("cannot use the folder %1: %2").arg(folder, qt_error_string(errno)));
    if (S_ISLNK(status.st_mode)) Fail(QStringLiteral("the folder %1 is a link").arg(folder));
    if (!S_ISDIR(status.st_mode)) Fail(QStringLiteral("%1 is not a folder").arg(folder));
    if (status.st_uid != ::geteuid()) Fail(QStringLiteral("the folder %1 belongs to another user").arg(folder));
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        Fail(QStringLiteral("others may write to the folder %1").arg(folder));
}

}  // namespace lunova::store
