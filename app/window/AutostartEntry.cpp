#include "AutostartEntry.h"

#include "Identity.h"
#include "UserFolders.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalBlocker>

namespace lunova::app {

namespace {

// From the window's folder: the build puts both in one, an installation the
// window in <prefix>/libexec/lunova.
constexpr const char* kLunovaPlaces[] = {"lunova", "../../bin/lunova"};

// An argument of Exec quoted as freedesktop.org's desktop entries quote it, and
// then escaped once more as any string value is.
QString ExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool plain = !argument.isEmpty();
    for (const QChar c : argument) plain = plain && !reserved.contains(c);
    if (plain) return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

}  // namespace

QString AutostartEntryPath() {
    const QString config = store::ConfigHome();
    if (config.isEmpty()) return {};
    return QDir(config).filePath(QStringLiteral("autostart/%1-tray.desktop").arg(QString::fromLatin1(kDesktopId)));
}

QString LunovaExecutable() {
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char* place : kLunovaPlaces) {
        const QFileInfo lunova(folder.filePath(QString::fromLatin1(place)));
        if (lunova.isFile() && lunova.isExecutable()) return QDir::cleanPath(lunova.absoluteFilePath());
    }
    return QStringLiteral("lunova");
}

QString AutostartEntryText(const QString& lunova) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lunova 提醒\n"
                          "Comment=在通知区显示今天的农历，到期提醒纪念日\n"
                          "Exec=%1 tray\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(lunova), QString::fromLatin1(kDesktopId));
}

QString WriteAutostartEntry(const QString& lunova) {
    const QString path = AutostartEntryPath();
    if (path.isEmpty()) return QStringLiteral("没有设置登录时启动：找不到用户的配置文件夹。");
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return QStringLiteral("没有设置登录时启动：无法建立文件夹%1。").arg(QDir::toNativeSeparators(folder));
    store::WholeFile file(QFile::encodeName(path).toStdString());
    if (file.Write(AutostartEntryText(lunova).toStdString()) && file.Finish()) return {};
    return QStringLiteral("没有设置登录时启动：%1：%2。")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(file.Reason()));
}

QString RemoveAutostartEntry() {
    const QString path = AutostartEntryPath();
    if (path.isEmpty() || !QFileInfo::exists(path)) return {};
    QFile entry(path);
    if (entry.remove()) return {};
    return QStringLiteral("没有取消登录时启动：%1：%2。").arg(QDir::toNativeSeparators(path), entry.errorString());
}

AutostartBox::AutostartBox(std::function<void(const QString&)> tell, QWidget* parent)
    : QCheckBox(QStringLiteral("登录时启动提醒"), parent), tell_(std::move(tell)) {
    setToolTip(QStringLiteral("登录桌面时启动 lunova tray：在通知区显示今天的农历，到期提醒纪念日"));
    ShowEntry();
    connect(this, &QCheckBox::toggled, this, &AutostartBox::Toggle);
    // Another run of the window, or the user, may have changed it meanwhile.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) ShowEntry();
        });
}

void AutostartBox::ShowEntry() {
    const QString path = AutostartEntryPath();
    const QSignalBlocker fromCode(this);
    setChecked(!path.isEmpty() && QFileInfo::exists(path));
}

void AutostartBox::Toggle(bool on) {
    const QString failure = on ? WriteAutostartEntry(LunovaExecutable()) : RemoveAutostartEntry();
    if (!failure.isEmpty()) tell_(failure);
    ShowEntry();
}

}  // namespace lunova::app
