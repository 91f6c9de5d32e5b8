// What the window remembers between runs: its size and place, the page last
// used, the script and whose holidays are shown, and each page's own (Page).
// On a first run there is nothing to restore and the window opens as designed.
#include "FolderLock.h"
#include "MainWindow.h"
#include "Page.h"
#include "PageList.h"
#include "UserFolders.h"
#include "UserHolidays.h"
#include "WindowScript.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTabWidget>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

namespace lunova::app {

namespace {

QSettings UserSettings() { return QSettings(QStringLiteral("lunova"), QStringLiteral("lunova")); }

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kPageKey = QStringLiteral("window/page");
const QString kScriptKey = QStringLiteral("window/script");  // hans, hant, hk or tw, as --script names them
const QString kRegionKey = QStringLiteral("window/region");  // cn, hk or tw, as --region names them; the tray reads it too

// Without a configuration folder there is nowhere to keep them.
bool CanKeepSettings() { return !store::ConfigHome().isEmpty(); }

// The longest a window waits for others to write their settings before it
// writes its own: windows that end together, at a logout, take their turns
// in a moment, not in QSettings' own lock's waits, which grow to seconds.
constexpr std::chrono::milliseconds kLongestTurn{2000};

// Held while the settings are written, one window at a time: the settings
// file's folder, locked.
class SettingsTurn {
public:
    explicit SettingsTurn(const QSettings& settings) {
        const QString folder = QFileInfo(settings.fileName()).path();
        QDir().mkpath(folder);
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0) lock_.emplace(fd_, kLongestTurn);
    }
    ~SettingsTurn() {
        lock_.reset();
        if (fd_ >= 0) ::close(fd_);
    }
    Q_DISABLE_COPY_MOVE(SettingsTurn)

private:
    int fd_ = -1;
    std::optional<store::FolderLock> lock_;
};

}  // namespace

void MainWindow::RestoreSettings() {
    settingsRestored_ = true;
    if (!CanKeepSettings()) {
        RestoreScript(nullptr);
        RestoreRegion(nullptr);
        return;
    }
    const QSettings settings = UserSettings();
    RestoreScript(&settings);
    RestoreRegion(&settings);
    if (settings.contains(kGeometryKey)) geometryRestored_ = restoreGeometry(settings.value(kGeometryKey).toByteArray());
    for (Page* page : BuiltPages()) page->RestoreSettings(settings);
    // The page used last, by its name, which stays when pages are added; it
    // is built for it at once.
    if (settings.contains(kPageKey) && PageRowNamed(settings.value(kPageKey).toString()))
        OpenPageNamed(settings.value(kPageKey).toString());
}

// The choices of a page built after the others were restored.
void MainWindow::RestorePageSettings(Page* page) {
    if (!CanKeepSettings()) return;
    page->RestoreSettings(UserSettings());
}

// The script chosen last; on a first run, or for a name no longer known, the locale's.
void MainWindow::RestoreScript(const QSettings* settings) {
    std::optional<present::Script> script;
    if (settings && settings->contains(kScriptKey))
        script = present::ScriptNamed(settings->value(kScriptKey).toString().toStdString());
    ChooseScript(script.value_or(ScriptOfLocale(outlets_.systemLocale())));
}

// The region chosen last; on a first run, or for a name no longer known, the locale's.
void MainWindow::RestoreRegion(const QSettings* settings) {
    std::optional<calendar::Region> region;
    if (settings && settings->contains(kRegionKey))
        region = calendar::RegionNamed(settings->value(kRegionKey).toString().toStdString());
    ChooseRegion(region.value_or(present::RegionOfLocale(outlets_.systemLocale().name().toStdString())));
}

void MainWindow::SaveSettings() const {
    // Until they are restored, what the window shows is not what the user chose.
    if (!settingsRestored_ || !CanKeepSettings()) return;
    QSettings settings = UserSettings();
    // When the wait runs out, QSettings' own lock still keeps the file whole.
    const SettingsTurn turn(settings);
    settings.setValue(kGeometryKey, saveGeometry());
    // Pages never built keep the choices they were given last time.
    for (const Page* page : BuiltPages()) page->SaveSettings(settings);
    settings.setValue(kPageKey, pageTabs->currentWidget()->objectName());
    const auto script = static_cast<present::Script>(scriptBox->currentData().toInt());
    settings.setValue(kScriptKey, QString::fromUtf8(present::ScriptName(script)));
    const auto region = static_cast<calendar::Region>(regionBox->currentData().toInt());
    settings.setValue(kRegionKey, QString::fromUtf8(calendar::RegionName(region)));
    settings.sync();
}

}  // namespace lunova::app
