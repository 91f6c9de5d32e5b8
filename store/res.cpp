#include "res.h"

#include <QFile>

#include <stdexcept>

namespace lunova::store {

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

}  // namespace

void ExtractRes(const QString& name, const QString& type, const QString& fileName) {
    QFile resource(QStringLiteral(":/%1/%2").arg(type, name));
    if (!resource.open(QIODevice::ReadOnly)) Fail(QStringLiteral("resource %1 of type %2 not found").arg(name, type));

    QFile file(fileName);
    // NewOnly creates with O_EXCL, which also refuses a link at the name, even a dangling one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        Fail(QStringLiteral("cannot create %1: %2").arg(fileName, file.errorString()));
    constexpr qint64 kChunk = 1 << 20;
    while (!resource.atEnd()) {
        const QByteArray bytes = resource.read(kChunk);
        if (bytes.isEmpty() && resource.error() != QFileDevice::NoError) {
            file.remove();
            Fail(QStringLiteral("cannot read resource %1: %2").arg(name, resource.errorString()));
        }
        if (file.write(bytes) != bytes.size()) {
            const QString reason = file.errorString();
            file.remove();
            Fail(QStringLiteral("cannot write %1: %2").arg(fileName, reason));
        }
    }
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        Fail(QStringLiteral("cannot write %1: %2").arg(fileName, reason));
    }
}

}  // namespace lunova::store
