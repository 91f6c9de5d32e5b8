// Sets or, given a null text, unsets an environment variable while it lives,
// and puts back what was there.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace lunova::testing {

class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QString& value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentSetting() {
        if (wasSet_) qputenv(name_, old_);
        else qunsetenv(name_);
    }
    Q_DISABLE_COPY_MOVE(EnvironmentSetting)

private:
    const char* name_;
    QByteArray old_;
    bool wasSet_;
};

}  // namespace lunova::testing
