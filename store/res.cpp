#include "res.h"

#include "StoreFailure.h"
#include "UniqueFd.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace lunova::store {

namespace {

bool WriteAll(int fd, const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

void ExtractRes(const QString& name, const QString& type, const QString& fileName, int folder) {
    QFile resource(QStringLiteral(":/%1/%2").arg(type, name));
    if (!resource.open(QIODevice::ReadOnly)) Fail(QStringLiteral("resource %1 of type %2 not found").arg(name, type));

    const QByteArray native = QFile::encodeName(fileName);
    // O_EXCL also refuses a link at the name, even a dangling one.
    UniqueFd file(::openat(folder, native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid()) Fail(QStringLiteral("cannot create %1: %2").arg(fileName, qt_error_string(errno)));
    auto failWith = [&](const QString& what) {
        file.Reset();
        ::unlinkat(folder, native.constData(), 0);
        Fail(what);
    };
    constexpr qint64 kChunk = 1 << 20;
    while (!resource.atEnd()) {
        const QByteArray bytes = resource.read(kChunk);
        if (bytes.isEmpty() && resource.error() != QFileDevice::NoError)
            failWith(QStringLiteral("cannot read resource %1: %2").arg(name, resource.errorString()));
        if (!WriteAll(file.get(), bytes.constData(), bytes.size()))
            failWith(QStringLiteral("cannot write %1: %2").arg(fileName, qt_error_string(errno)));
    }
    if (!file.Close()) {
        const int error = errno;
        ::unlinkat(folder, native.constData(), 0);
        Fail(QStringLiteral("cannot write %1: %2").arg(fileName, qt_error_string(error)));
    }
}

}  // namespace lunova::store
