// The window as designed: the banner, the tabs, the bottom row and the status
// bar at 96 dots per inch, grown with the desktop's font, and the binding of
// its handlers.
#include "MainWindow.h"

#include "AutostartEntry.h"
#include "DesignPlace.h"
#include "Fonts.h"
#include "KeptDatesWatch.h"
#include "Page.h"
#include "PageKeys.h"
#include "PageList.h"
#include "QueryPage.h"
#include "ElidedLabel.h"
#include "RightAnchor.h"
#include "ScreenReaderFaces.h"
#include "ScreenReaderNames.h"
#include "ScriptedTexts.h"
#include "WheelGuard.h"
#include "WindowScript.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lunova::app {

namespace {

// The last control of any page that Tab reaches: each page sets its own order.
QWidget* LastOnPages(QTabWidget* pages) {
    QWidget* last = pages->tabBar();
    for (QWidget* w = pages->nextInFocusChain(); w != pages; w = w->nextInFocusChain())
        if (pages->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
    return last;
}

}  // namespace

void MainWindow::BuildWindow() {
    InstallScreenReaderFaces();  // before any control is named
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dayvora"));
    setFont(WindowFont());
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    resize(kDesignWidth, kDesignHeight);

    // Lower than designed, the bands give way down to what each needs to stay
    // readable; that sets the window's minimum size, which follows the fonts.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(BuildBanner());

    // Each page waits in a stand-in until it is first shown or needed; the
    // query page, which the window opens on, is built at once.
    pageTabs = Named(new QTabWidget(this), "PageControl1");
    for (const PageRow& row : PageRows()) pageTabs->addTab(new QWidget, QString::fromUtf8(row.caption));
    queryPage_ = PageNamed<QueryPage>(QString::fromLatin1(kQueryPageName));
    connect(pageTabs, &QTabWidget::currentChanged, this, &MainWindow::BuildShownPage);
    pageTabs->setCurrentWidget(queryPage_);
    layout->addWidget(pageTabs, 1);

    layout->addWidget(BuildBottomRow());
    layout->addWidget(BuildStatusBar());

    FitToFont();
    // Opens centred on the screen, at the design's size grown with the font as
    // far as the screen holds it, and never smaller than its bands need. A
    // geometry remembered from the last run replaces it (RestoreSettings).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize design(kDesignWidth, kDesignHeight);
        const QSize opening = QSize(FontScaled(design.width()), FontScaled(design.height()))
                                  .boundedTo(room.size())
                                  .expandedTo(design)
                                  .expandedTo(layout->totalMinimumSize());
        resize(opening);
        move(room.center() - QPoint(opening.width() / 2, opening.height() / 2));
    }
    SetTabOrder();
    NameForScreenReaders();
    ConnectHandlers();
    ConnectWheelGuards();
    windowBuilt_ = true;
}

void MainWindow::KeepOnScreen() {
    if (isMaximized() || isFullScreen() || !screen()) return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift(std::min(0, room.right() - frame.right()), std::min(0, room.bottom() - frame.bottom()));
    // Larger than the screen, it shows its top left corner.
    shift.setX(std::max(shift.x(), room.left() - frame.left()));
    shift.setY(std::max(shift.y(), room.top() - frame.top()));
    if (!shift.isNull()) move(pos() + shift);
}

// The frame a window manager draws around the window is known once the
// window is shown, or soon after: a window opened at its font's size gives
// the frame its room on the screen, as far as its design and its bands let
// it, and is centred frame and all.
void MainWindow::FitFrameOnScreen() {
    const QSize frame = frameGeometry().size() - size();
    if (!frameToFit_ || frame.isNull() || !screen()) return;
    frameToFit_ = false;
    if (isMaximized() || isFullScreen()) return;
    const QRect room = screen()->availableGeometry();
    const QSize fitting =
        size().boundedTo(room.size() - frame).expandedTo(QSize(kDesignWidth, kDesignHeight)).expandedTo(minimumSize());
    if (fitting != size()) resize(fitting);
    QRect framed(QPoint(), fitting + frame);
    framed.moveCenter(room.center());
    move(framed.topLeft());
    KeepOnScreen();
}

QWidget* MainWindow::BuildBanner() {
    banner = Named(new QLabel(this), "Image1");
    banner->setFixedHeight(105);
    banner->setScaledContents(true);

    // The banner's title keeps its size and place, whatever the font of the texts.
    bannerTitle = Named(new QLabel(QStringLiteral("Dayvora"), banner), "Label9");
    bannerTitle->setGeometry(40, 24, 512, 64);
    bannerTitle->setFont(SongTiFont(64));
    QPalette olive = bannerTitle->palette();
    olive.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x00));
    bannerTitle->setPalette(olive);
    return banner;
}

QWidget* MainWindow::BuildBottomRow() {
    bottomRow = Named(new QWidget(this), "Panel2");
    bottomRow->resize(kDesignWidth, 42);
    onlineButton = PlacedButton(bottomRow, "Button_Web", QStringLiteral("在线版本"), 559, 6);
    upgradeButton = PlacedButton(bottomRow, "Button_Updata", QStringLiteral("软件升级"), 655, 6);
    quitButton = PlacedButton(bottomRow, "Button_Close", QStringLiteral("退出"), 751, 6);
    new RightAnchor(bottomRow, kDesignWidth, {onlineButton, upgradeButton, quitButton});

    // The script at the row's other end, where the window's own settings go;
    // each choice names itself in its own characters.
    scriptLabel = Named(new QLabel(QStringLiteral("文字"), bottomRow), "Label_Script");
    scriptBox = Named(new QComboBox(bottomRow), "ComboBox_Script");
    for (const present::ScriptChoice& choice : present::Scripts())
        scriptBox->addItem(ScriptCaption(choice.script), static_cast<int>(choice.script));
    KeepOwnScript(scriptBox);
    scriptBox->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not take the focus
    scriptBox->setToolTip(QStringLiteral("窗口里的文字用简体还是繁体"));
    scriptLabel->setBuddy(scriptBox);

    // Beside it whose holidays the days show: a region is not a script.
    regionLabel = Named(new QLabel(QStringLiteral("假日"), bottomRow), "Label_Region");
    regionBox = Named(new QComboBox(bottomRow), "ComboBox_Region");
    for (const calendar::RegionChoice& choice : calendar::Regions())
        regionBox->addItem(QString::fromUtf8(choice.label), static_cast<int>(choice.region));
    regionBox->setFocusPolicy(Qt::StrongFocus);
    regionBox->setToolTip(QStringLiteral("日子标出哪里的公众假期（休、班）"));
    regionLabel->setBuddy(regionBox);

    // Beside the script, the other setting of the window's own.
    trayAtLoginBox = Named(
        new AutostartBox([this](const QString& failure) { outlets_.showMessage(MessageKind::Error, failure); }, bottomRow),
        "CheckBox_Tray");
    return bottomRow;
}

QStatusBar* MainWindow::BuildStatusBar() {
    statusBar = Named(new QStatusBar(this), "StatusBar1");
    statusBar->setSizeGripEnabled(true);
    for (const int width : {300, 150}) {
        auto* panel = new ElidedLabel(statusBar);  // the first tells the page's keys (PageKeys)
        panel->setMinimumWidth(0);
        panel->setMaximumWidth(width);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        statusBar->addWidget(panel);
    }
    return statusBar;
}

// The window takes the desktop's font where it is larger than designed, and
// what is laid out by hand grows with it: the places and sizes, the bands'
// heights, and every page built. At the design's font all stays as designed.
void MainWindow::FitToFont() {
    setFont(WindowFont());
    // Under a style sheet a font set on the window does not reach every control.
    for (QWidget* control : QList<QWidget*>{pageTabs->tabBar(), onlineButton, upgradeButton, quitButton, scriptLabel,
                                           scriptBox, regionLabel, regionBox, trayAtLoginBox})
        control->setFont(WindowFont());
    PlaceTreeForFont(bottomRow);
    for (Page* page : BuiltPages()) page->FitToFont();

    const int rowTop = FontScaled(6), rowHeight = FontScaled(25);
    bottomRow->setFixedHeight(std::max(FontScaled(42), rowTop + std::max(rowHeight, quitButton->height()) + rowTop));
    scriptLabel->setGeometry(FontScaled(12), rowTop, scriptLabel->sizeHint().width(), rowHeight);
    scriptBox->setGeometry(scriptLabel->geometry().right() + FontScaled(7), rowTop, scriptBox->sizeHint().width(),
                           rowHeight);
    regionLabel->setGeometry(scriptBox->geometry().right() + FontScaled(17), rowTop, regionLabel->sizeHint().width(),
                             rowHeight);
    regionBox->setGeometry(regionLabel->geometry().right() + FontScaled(7), rowTop, regionBox->sizeHint().width(),
                           rowHeight);
    trayAtLoginBox->setGeometry(regionBox->geometry().right() + FontScaled(17), rowTop,
                                trayAtLoginBox->sizeHint().width(), rowHeight);
    // Narrower, the buttons at the right would stand over the settings at the left.
    bottomRow->setMinimumWidth(trayAtLoginBox->geometry().right() + 1 + FontScaled(17) +
                               FontScaled(kDesignWidth - DesignPlace(onlineButton).x()));
    if (auto* anchor = bottomRow->findChild<RightAnchor*>()) anchor->Place();
    statusBar->setFixedHeight(FontScaled(23));
}

// When the desktop's font changes while the window is open: once every
// control has taken the new font, which some measure themselves by.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationFontChange)
        QMetaObject::invokeMethod(this, &MainWindow::TakeDesktopFont, Qt::QueuedConnection);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) FitFrameOnScreen();
    return QWidget::event(event);
}

// The desktop's new font reaches the window alone. Under a style sheet no
// control takes it from the window, so each is told itself, shown or not, in
// the order of the tree: each takes what it would have taken had the window
// opened under the font, and what fits itself to its font does so.
void MainWindow::TakeDesktopFont() {
    setFont(WindowFont());
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget* control : findChildren<QWidget*>()) QCoreApplication::sendEvent(control, &changed);
    FitToFont();
}

// After whichever page is shown, Tab runs along the bottom row from left to
// right, as it reads.
void MainWindow::SetTabOrder() {
    const QList<QWidget*> row = {LastOnPages(pageTabs), scriptBox, regionBox, trayAtLoginBox, onlineButton, upgradeButton,
                                 quitButton};
    for (int i = 1; i < row.size(); ++i) setTabOrder(row[i - 1], row[i]);
}

// What a screen reader says for each control whose own text does not tell it.
void MainWindow::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {pageTabs, QStringLiteral("页面")},
        {scriptBox, QStringLiteral("文字：简体或繁体")},
        {regionBox, QStringLiteral("假日：中国大陆、香港或台湾")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
}

// The wheel over a box of the window's own that has no focus is kept from changing it.
void MainWindow::ConnectWheelGuards() {
    for (QWidget* input : QList<QWidget*>{scriptBox, regionBox}) WheelGuard::Guard(input);
}

void MainWindow::ConnectHandlers() {
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(onlineButton, &QPushButton::clicked, this, &MainWindow::OpenOnlineVersion);
    connect(upgradeButton, &QPushButton::clicked, this, &MainWindow::OpenUpgrade);
    connect(scriptBox, &QComboBox::currentIndexChanged, this,
            [this] { ChooseScript(static_cast<present::Script>(scriptBox->currentData().toInt())); });
    connect(regionBox, &QComboBox::currentIndexChanged, this,
            [this] { ChooseRegion(static_cast<calendar::Region>(regionBox->currentData().toInt())); });
    ShowKeysOfPages(statusBar, pageTabs);
    connect(&KeptDatesWatch::Instance(), &KeptDatesWatch::kept, statusBar, [this](const QString& what) {
        statusBar->setToolTip(QString());
        statusBar->showMessage(what);
    });
}

}  // namespace lunova::app
