// Points QDir::tempPath() at another folder while it lives, and with it every
// folder that Lunova makes under the temporary directory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace lunova::testing {

class TempPathOverride {
public:
    explicit TempPathOverride(const QString& path)
        : wasSet_(qEnvironmentVariableIsSet("TMPDIR")), old_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TempPathOverride() {
        if (wasSet_) qputenv("TMPDIR", old_);
        else qunsetenv("TMPDIR");
    }
    Q_DISABLE_COPY_MOVE(TempPathOverride)

private:
    bool wasSet_;
    QByteArray old_;
};

}  // namespace lunova::testing
