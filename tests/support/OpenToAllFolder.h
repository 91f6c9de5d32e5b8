// A folder that anyone may write to, which Lunova never takes for a private
// one nor puts one in: as the temporary folder, it leaves no place for the
// working file, for a TMPDIR that names no folder is /tmp.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace lunova::testing {

// Makes `path` so; empty when it cannot.
inline QString OpenToAllFolder(const QString& path) {
    if (!QDir().mkpath(path) || ::chmod(QFile::encodeName(path).constData(), 0777) != 0) return {};
    return path;
}

}  // namespace lunova::testing
