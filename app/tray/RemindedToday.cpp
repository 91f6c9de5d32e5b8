#include "RemindedToday.h"

#include "UserFolders.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace lunova::tray {

namespace {

// Far more than the reminders of a day: a file larger is not this one's.
constexpr qint64 kLargestFile = 1 << 20;

QString DayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return QStringLiteral("%1-%2-%3")
        .arg(static_cast<int>(ymd.year()), 4, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(ymd.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(ymd.day()), 2, 10, QLatin1Char('0'));
}

}  // namespace

RemindedToday::RemindedToday(QString path, std::chrono::sys_days today) : path_(std::move(path)), day_(DayText(today)) {
    QFile file(path_);
    if (path_.isEmpty() || file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) return;
    const QString prefix = day_ + QLatin1Char('\t');
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(prefix)) keys_.insert(text.mid(prefix.size()));
    }
}

QString RemindedToday::DefaultPath() {
    const QString state = store::StateHome();
    return state.isEmpty() ? QString() : QDir(state).filePath(QStringLiteral("lunova/reminded"));
}

bool RemindedToday::Note(const QString& key, QString* why) {
    keys_.insert(key);
    if (path_.isEmpty()) {
        *why = QStringLiteral("there is no folder to keep them in (no HOME or XDG_STATE_HOME)");
        return false;
    }
    const QString folder = QFileInfo(path_).path();
    if (!QDir().mkpath(folder)) {
        *why = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    std::string bytes;
    for (const QString& each : keys_) bytes += (day_ + QLatin1Char('\t') + each + QLatin1Char('\n')).toStdString();
    store::WholeFile file(QFile::encodeName(path_).toStdString());
    if (file.Write(bytes) && file.Finish()) return true;
    *why = QStringLiteral("cannot write %1: %2").arg(path_, QString::fromLocal8Bit(file.Reason().c_str()));
    return false;
}

}  // namespace lunova::tray
