// The window: the banner, the tabs of its pages (PageList), the bottom row of
// the window's own settings and links, and the status bar; its start-up, on
// the query page with today's month, and its shutdown.
#pragma once

#include "HolidayRegion.h"
#include "ScriptText.h"
#include "StartPage.h"
#include "UserOutlets.h"
#include "WorkingDatabase.h"

#include <QWidget>

#include <future>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSettings;
class QStatusBar;
class QTabWidget;

namespace lunova::app {

class Page;
class QueryPage;
struct PageContext;
struct PageRow;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window and opens it on today: the working database goes into
    // `workingFolder`, messages and web addresses into `outlets`.
    explicit MainWindow(QString workingFolder = store::WorkingDatabase::DefaultFolder(), UserOutlets outlets = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Keeps the settings and removes the working file.
    void Shutdown();

    // Turns to the page asked for, whichever was open; the user's pages
    // remembered are unchanged until they leave the window.
    void OpenPage(WindowPage page);
    std::optional<WindowPage> CurrentPage() const;  // of those OpenPage turns to

    // The page of that object name, built now if it is not yet; null for none.
    Page* PageNamed(const QString& objectName);
    template <class P>
    P* PageNamed(const QString& objectName) { return qobject_cast<P*>(PageNamed(objectName)); }
    // The page brought to the front, as its tab brings it.
    Page* OpenPageNamed(const QString& objectName);
    // The page if it has been built, else null.
    Page* BuiltPage(const QString& objectName) const;
    // Builds every page, which the window otherwise builds as each is first shown.
    void BuildEveryPage();

    QueryPage* Query() const { return queryPage_; }
    const store::WorkingDatabase& Database() const { return database_; }

    // The links of the bottom row.
    void OpenOnlineVersion();
    void OpenUpgrade();

    QLabel* banner;
    QLabel* bannerTitle;
    QTabWidget* pageTabs;
    QWidget* bottomRow;
    QLabel* scriptLabel;
    QComboBox* scriptBox;  // 简体 or one of the Traditional scripts
    QLabel* regionLabel;
    QComboBox* regionBox;  // 假日: 中国大陆, 香港 or 台湾
    QCheckBox* trayAtLoginBox;  // 登录时启动提醒: the companion's autostart entry
    QPushButton* onlineButton;
    QPushButton* upgradeButton;
    QPushButton* quitButton;
    QStatusBar* statusBar;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // MainWindowLayout.cpp: the window as designed.
    void BuildWindow();
    QWidget* BuildBanner();
    QWidget* BuildBottomRow();
    QStatusBar* BuildStatusBar();
    void FitToFont();
    void TakeDesktopFont();
    void KeepOnScreen();
    void FitFrameOnScreen();
    void SetTabOrder();
    void NameForScreenReaders();
    void ConnectHandlers();
    void ConnectWheelGuards();

    // MainWindow.cpp.
    void OpenOnToday(std::future<void>& deployed);  // `deployed`: the working file's writing
    void TellStartupFailure(const QString& reason);
    void TellSkippedHolidayLines();
    QString SoftwareVersion() const;
    PageContext ContextOfPages();
    Page* BuildPage(int index);
    void BuildShownPage();
    std::vector<Page*> BuiltPages() const;

    // MainWindowSettings.cpp: what the window remembers between runs.
    void RestoreSettings();
    void RestoreScript(const QSettings* settings);
    void RestoreRegion(const QSettings* settings);
    void RestorePageSettings(Page* page);
    void SaveSettings() const;

    // Shows every text in the script, remembering the choice in the box.
    void ChooseScript(present::Script script);
    // Shows the region's holidays on every page, remembering the choice in the box.
    void ChooseRegion(calendar::Region region);

    UserOutlets outlets_;
    store::WorkingDatabase database_;  // the working file and its connection
    QueryPage* queryPage_ = nullptr;
    bool shownOnce_ = false;
    bool geometryRestored_ = false;  // from the last run, instead of the size the font asks
    bool frameToFit_ = false;  // shown at the font's size, until the frame around it is known
    bool settingsRestored_ = false;  // SaveSettings() keeps nothing before
    bool windowBuilt_ = false;  // pages built from then on fit themselves in
};

}  // namespace lunova::app
