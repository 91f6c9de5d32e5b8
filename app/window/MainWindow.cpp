#include "MainWindow.h"

#include "AboutPage.h"
#include "CarriedAlmanac.h"
#include "Identity.h"
#include "KeptDatesWatch.h"
#include "Page.h"
#include "PageList.h"
#include "QueryPage.h"
#include "ScriptedTexts.h"
#include "Today.h"
#include "UserHolidays.h"
#include "WebLinks.h"
#include "WindowScript.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLayout>
#include <QStatusBar>
#include <QTabWidget>

#include <cstdio>

namespace lunova::app {

namespace {

const QString kStartupError = QStringLiteral("程序发生未知错误,请联系客服！");

}  // namespace

MainWindow::MainWindow(QString workingFolder, UserOutlets outlets, QWidget* parent)
    : QWidget(parent), outlets_(std::move(outlets)), database_(std::move(workingFolder)) {
    // Every message and print title, the pages' too, in the script the window shows.
    outlets_.showMessage = [show = std::move(outlets_.showMessage)](MessageKind kind, const QString& text) {
        show(kind, Shown(text));
    };
    outlets_.previewPrint = [preview = std::move(outlets_.previewPrint)](const QString& title, const auto& paint) {
        preview(Shown(title), paint);
    };
    // The working file is written while the window is built: neither needs the
    // other, and the write is most of start-up's waiting. The copy brought the
    // shared almanac's bytes into memory; from then on the file is what is read.
    std::future<void> deployed = std::async(std::launch::async, [this] {
        database_.Deploy();
        store::ReleaseCarriedAlmanacPages();
    });
    BuildWindow();
    OpenOnToday(deployed);
}

MainWindow::~MainWindow() { Shutdown(); }

// ---- Start-up and shutdown ------------------------------------------------

// Today is read once for the whole opening: the boxes, the picker and the
// row the grid settles on name the same day, even across a midnight.
void MainWindow::OpenOnToday(std::future<void>& deployed) {
    setWindowTitle(windowTitle() + kVersionText);
    KeptDatesWatch::Instance().Reload();
    const std::chrono::year_month_day today = present::Today();
    try {
        queryPage_->OpenOn(today);
    } catch (const std::exception& e) {
        ReportError(outlets_, QString::fromUtf8(e.what()));
        return;
    }

    // The guarded block: whatever fails here ends it with the one start-up message.
    try {
        deployed.get();
        queryPage_->ListOpeningMonth(today);
        queryPage_->TakeWheelOverGrid();
    } catch (const store::NoWorkingFolder& e) {
        TellStartupFailure(QStringLiteral("cannot make a private working folder: ") + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        TellStartupFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowNotice(outlets_, kStartupError);
    }
    RestoreSettings();
    TellSkippedHolidayLines();
}

// The box and standard error, for whoever started the window, say why, the
// box below its one start-up message.
void MainWindow::TellStartupFailure(const QString& reason) {
    std::fprintf(stderr, "lunova: %s\n", reason.toLocal8Bit().constData());
    ShowNotice(outlets_, kStartupError + QLatin1Char('\n') + reason);
}

// Lines of the user's holiday file that do not read are named in the status
// bar, the first of them and how many there are; the tip holds the messages.
// A file that cannot be read at all is named there instead.
void MainWindow::TellSkippedHolidayLines() {
    const present::UserHolidays& holidays = present::Holidays();
    const std::vector<std::string> messages = present::HolidayFileMessages(holidays);
    if (messages.empty()) return;
    QStringList lines;
    for (const std::string& message : messages) lines << QString::fromStdString(message);
    QString shown = holidays.failure.isEmpty()
                        ? QStringLiteral("假日文件有%1行未能读取，已跳过：%2").arg(holidays.linesNotTaken).arg(lines.first())
                        : QStringLiteral("假日文件未能读取，已跳过：%1").arg(lines.first());
    statusBar->showMessage(shown);
    statusBar->setToolTip(lines.join(QLatin1Char('\n')));
    ShowInScript(statusBar);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        // Reading the icon loads every image format plugin; it can come a moment
        // after the window, which it keeps from showing meanwhile.
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(QIcon(QStringLiteral(":/icons/lunova.png"))); }, Qt::QueuedConnection);
        frameToFit_ = !geometryRestored_;
        FitFrameOnScreen();
    }
    shownOnce_ = true;
}

void MainWindow::Shutdown() {
    SaveSettings();
    queryPage_->LetGoOfDatabase();
    database_.Remove();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Shutdown();
    event->accept();
}

// ---- Pages ------------------------------------------------------------------

PageContext MainWindow::ContextOfPages() {
    return PageContext{outlets_, database_, [this](const QString& name) { return PageNamed(name); },
                       [this](const QString& name) { return OpenPageNamed(name); }};
}

// The page takes its stand-in's tab, with the window's font, script, tab
// order and remembered settings.
Page* MainWindow::BuildPage(int index) {
    const PageRow& row = PageRows()[index];
    if (auto* built = qobject_cast<Page*>(pageTabs->widget(index))) return built;
    Page* page = row.make(ContextOfPages());
    page->setObjectName(QLatin1String(row.objectName));
    {
        const QSignalBlocker fromCode(pageTabs);
        const int current = pageTabs->currentIndex();
        QWidget* standIn = pageTabs->widget(index);
        pageTabs->removeTab(index);
        pageTabs->insertTab(index, page, QString::fromUtf8(row.caption));
        delete standIn;
        pageTabs->setCurrentIndex(current);
    }
    // The first page is built with the window, which fits it with the rest.
    if (!windowBuilt_) return page;
    page->FitToFont();
    SetTabOrder();
    if (settingsRestored_) RestorePageSettings(page);
    // The tab's caption and the page take the window's script.
    ShowInScript(pageTabs);
    ShowTreeInScript(page);
    // Under a larger font a page may need a larger window: grown, it stays on
    // its screen rather than pushing its bottom row off it.
    layout()->activate();
    KeepOnScreen();
    return page;
}

// A page is built as it is first shown: a window used for its first page
// alone holds none of the others.
void MainWindow::BuildShownPage() {
    if (pageTabs->currentIndex() >= 0) BuildPage(pageTabs->currentIndex());
}

Page* MainWindow::PageNamed(const QString& objectName) {
    const auto rows = PageRows();
    for (int index = 0; index < std::ssize(rows); ++index)
        if (objectName == QLatin1String(rows[index].objectName)) return BuildPage(index);
    return nullptr;
}

Page* MainWindow::OpenPageNamed(const QString& objectName) {
    Page* page = PageNamed(objectName);
    if (page) pageTabs->setCurrentWidget(page);
    return page;
}

Page* MainWindow::BuiltPage(const QString& objectName) const {
    for (Page* page : BuiltPages())
        if (page->objectName() == objectName) return page;
    return nullptr;
}

void MainWindow::BuildEveryPage() {
    for (int index = 0; index < pageTabs->count(); ++index) BuildPage(index);
}

std::vector<Page*> MainWindow::BuiltPages() const {
    std::vector<Page*> pages;
    for (int index = 0; index < pageTabs->count(); ++index)
        if (auto* page = qobject_cast<Page*>(pageTabs->widget(index))) pages.push_back(page);
    return pages;
}

void MainWindow::OpenPage(WindowPage asked) {
    for (const PageRow& row : PageRows())
        if (row.asked == asked) OpenPageNamed(QLatin1String(row.objectName));
}

std::optional<WindowPage> MainWindow::CurrentPage() const {
    const QWidget* current = pageTabs->currentWidget();
    const PageRow* row = current ? PageRowNamed(current->objectName()) : nullptr;
    return row ? row->asked : std::nullopt;
}

// ---- Web links --------------------------------------------------------------

// The version the About page shows, and before that page is built, the program's.
QString MainWindow::SoftwareVersion() const {
    const auto* about = qobject_cast<const AboutPage*>(BuiltPage(QString::fromLatin1(kAboutPageName)));
    return about ? about->SoftwareVersion() : kVersionText;
}

void MainWindow::OpenOnlineVersion() { outlets_.openUrl(WebLinkUrl(WebLink::OnlineVersion, SoftwareVersion())); }

void MainWindow::OpenUpgrade() { outlets_.openUrl(WebLinkUrl(WebLink::SoftwareUpgrade, SoftwareVersion())); }

// ---- The script and the region ---------------------------------------------------

// A script whose converter cannot be had is reported, and the window stays in
// the one it shows. A window made while another script was shown is shown
// anew too, so the tree is walked whether or not the script changed.
void MainWindow::ChooseScript(present::Script script) {
    WindowScript& shown = WindowScript::Instance();
    try {
        shown.Choose(script);
    } catch (const present::ScriptUnavailable& e) {
        ReportError(outlets_, QString::fromStdString(e.why));
    }
    {
        const QSignalBlocker fromCode(scriptBox);
        scriptBox->setCurrentIndex(scriptBox->findData(static_cast<int>(shown.Current())));
    }
    setLocale(LocaleOfScript(shown.Current()));
    ShowTreeInScript(this);
}

// Every page that shows a day's holiday shows it anew; a later query, and the
// 择日 page's days off, read the region in use as they run.
void MainWindow::ChooseRegion(calendar::Region region) {
    // The days shown are the region's already, as at start-up with the mainland's.
    const bool anew = region != present::RegionInUse();
    present::UseRegion(region);
    {
        const QSignalBlocker fromCode(regionBox);
        regionBox->setCurrentIndex(regionBox->findData(static_cast<int>(region)));
    }
    if (!anew) return;
    for (Page* page : BuiltPages()) page->ShowHolidaysAnew();
}

}  // namespace lunova::app
