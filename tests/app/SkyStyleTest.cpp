// The Sky style on a dark desktop, applied as the window applies it over the
// palette of a dark colour scheme and the Fusion style: every text and tick it
// draws stands out from what it is drawn on, in the controls and in their
// popups, and a disabled control looks disabled yet stays readable.
#include "WindowHarness.h"

#include "ChooseDayPage.h"
#include "MonthPage.h"
#include "VisualStyle.h"

// Qt's count of what its pixmap cache holds, declared for its own tests.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#undef Q_TEST_QPIXMAPCACHE

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>

using lunova::app::ChooseDayPage;
using lunova::testing::WindowHarness;

namespace {

// qt6ct's "darker" colour scheme.
QPalette DarkPalette() {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QRgb> colours[] = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},      {QPalette::Light, 0x979797},
        {QPalette::Midlight, 0x5e5c5b},   {QPalette::Dark, 0x302f2e},        {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},  {QPalette::ButtonText, 0xffffff},
        {QPalette::Base, 0x3d3d3d},       {QPalette::Window, 0x222020},      {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9}, {QPalette::Link, 0x0986d3},
        {QPalette::LinkVisited, 0xa70b06}, {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff},
    };
    for (const auto& [role, rgb] : colours) palette.setColor(role, QColor(rgb));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, QColor(0x808080));
    return palette;
}

// How far the lightest and darkest pixels of a part of a picture lie apart, 0
// to 255: a text or tick drawn there against its ground, or nothing.
int Contrast(const QImage& picture, const QRect& part) {
    int darkest = 255;
    int lightest = 0;
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return std::max(0, lightest - darkest);
}

// How far two pictures of one size differ at the pixel where they differ most.
int Difference(const QImage& one, const QImage& other) {
    int most = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            most = std::max(most, std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))));
    return most;
}

constexpr int kStandsOut = 80;  // the least contrast of a text or tick with its ground

ChooseDayPage* ChoosePage(WindowHarness& h) { return h.Page<ChooseDayPage>(QStringLiteral("TabSheet4")); }

// Brings the tab that holds the control to the front.
void Reveal(WindowHarness& h, QWidget* control) {
    for (QWidget* page = control; page; page = page->parentWidget())
        if (h->pageTabs->indexOf(page) >= 0) h->pageTabs->setCurrentWidget(page);
}

QWidget* Control(WindowHarness& h, const QString& name) {
    QWidget* control = h->findChild<QWidget*>(name);
    if (control) Reveal(h, control);
    return control;
}

// The widget as it is seen: drawn over whatever lies behind it in its window.
QImage Look(QWidget* widget) {
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}

// The places of the items a popup shows, on its picture.
QList<QRect> ItemPlaces(QAbstractItemView* view, int rows, int columns = 1) {
    QList<QRect> places;
    for (int row = 0; row < std::min(rows, view->model()->rowCount()); ++row)
        for (int column = 0; column < std::min(columns, view->model()->columnCount()); ++column)
            places << view->visualRect(view->model()->index(row, column));
    return places;
}

QWidget* ShownToolTip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return window;
    return nullptr;
}

}  // namespace

class SkyStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
        QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky")));
    }

    // The dropdowns' items, the days of a picker's calendar, a box's menu, a tip
    // and the hint in an empty box: each text stands out from its ground.
    void textsStandOut_data() {
        QTest::addColumn<QString>("popup");
        for (const char* popup : {"activity dropdown", "宜忌 dropdown", "calendar", "context menu", "tooltip", "hint"})
            QTest::newRow(popup) << QString::fromUtf8(popup);
    }
    void textsStandOut() {
        QFETCH(QString, popup);
        WindowHarness h;
        QVERIFY(h.Show());
        QWidget* shown = nullptr;
        QList<QRect> texts;
        if (popup == QStringLiteral("hint")) {
            shown = Control(h, QStringLiteral("Edit_ActivityFilter"));
            QVERIFY(qobject_cast<QLineEdit*>(shown)->text().isEmpty());
            texts << shown->rect().adjusted(3, 3, -3, -3);
        } else if (popup.endsWith(QStringLiteral("dropdown"))) {
            QComboBox* box = popup.startsWith(QStringLiteral("activity")) ? h->Query()->activityBox : h->Query()->yiJiBox;
            box->showPopup();
            shown = box->view()->viewport();
            QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
            texts = ItemPlaces(box->view(), 4);
        } else if (popup == QStringLiteral("calendar")) {
            QDateEdit* picker = h->Query()->dayPicker;
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));  // its arrow
            QCalendarWidget* calendar = h->Query()->dayPicker->calendarWidget();
            QVERIFY(QTest::qWaitForWindowExposed(calendar->window()));
            auto* days = calendar->findChild<QTableView*>();
            shown = days->viewport();
            texts = ItemPlaces(days, 7, 7);  // the weekdays' names, then the weeks
        } else if (popup == QStringLiteral("context menu")) {
            auto* menu = h->Query()->activityBox->lineEdit()->createStandardContextMenu();
            menu->setParent(&h.window(), menu->windowFlags());
            menu->popup(h->Query()->activityBox->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            shown = menu;
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) texts << menu->actionGeometry(action);
        } else {
            QToolTip::showText(h->Query()->activitySearchButton->mapToGlobal(QPoint(0, 0)), QStringLiteral("按宜忌查询"), h->Query()->activitySearchButton);
            QTRY_VERIFY(ShownToolTip());
            shown = ShownToolTip();
            texts << shown->rect().adjusted(2, 2, -2, -2);
        }
        QVERIFY(!texts.isEmpty());
        const QImage look = Look(shown);
        for (const QRect& text : texts)
            QVERIFY2(Contrast(look, text) >= kStandsOut, qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                                                        .arg(popup).arg(text.x()).arg(text.y())
                                                                        .arg(Contrast(look, text))));
    }

    // A box's caption stands out from the page, and its tick from the box.
    void checkBoxesShowTheirTicks_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Check_Animal0", "Check_Birth", "Check_Huangdao", "Check_NotAmongJi"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void checkBoxesShowTheirTicks() {
        QFETCH(QString, name);
        WindowHarness h;
        QVERIFY(h.Show());
        auto* box = qobject_cast<QCheckBox*>(Control(h, name));
        QVERIFY(box);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect tickBox = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        box->setChecked(false);
        const QImage unticked = Look(box);
        box->setChecked(true);
        const QImage ticked = Look(box);
        for (const QImage& look : {unticked, ticked}) QVERIFY(Contrast(look, caption) >= kStandsOut);
        QVERIFY2(Difference(ticked.copy(tickBox), unticked.copy(tickBox)) >= kStandsOut,
                 qPrintable(QString::number(Difference(ticked.copy(tickBox), unticked.copy(tickBox)))));
    }

    void activitiesShowTheirTicks() {
        WindowHarness h;
        QVERIFY(h.Show());
        QListWidget* list = ChoosePage(h)->activityList;
        Reveal(h, list);
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Unchecked);
        const QImage look = Look(list->viewport());
        const QRect ticked = list->visualItemRect(list->item(0));
        const QRect unticked = list->visualItemRect(list->item(1));
        for (const QRect& item : {ticked, unticked}) QVERIFY(Contrast(look, item) >= kStandsOut);
        // The box to tick stands at the left of the item, as high as the item.
        const auto tickBox = [&](const QRect& item) { return look.copy(QRect(item.topLeft(), QSize(item.height(), item.height()))); };
        QVERIFY2(Difference(tickBox(ticked), tickBox(unticked)) >= kStandsOut,
                 qPrintable(QString::number(Difference(tickBox(ticked), tickBox(unticked)))));
    }

    // Disabled, a control is drawn otherwise than enabled, and its text still reads.
    void disabledControlsLookDisabled_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Button_Save", "Button_Find", "Check_Weekends", "DateEdit_Birth", "ComboBoxYJ",
                                 "Edit_ActivityFilter"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void disabledControlsLookDisabled() {
        QFETCH(QString, name);
        WindowHarness h;
        QVERIFY(h.Show());
        QWidget* control = Control(h, name);
        QVERIFY(control);
        if (auto* box = qobject_cast<QComboBox*>(control)) box->setEditText(QStringLiteral("嫁娶"));
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(QStringLiteral("嫁娶"));
        if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(true);  // its tick greyed too
        control->setEnabled(true);
        const QImage enabled = Look(control);
        control->setEnabled(false);
        const QImage disabled = Look(control);
        QVERIFY2(Difference(enabled, disabled) >= kStandsOut / 2, qPrintable(QString::number(Difference(enabled, disabled))));
        const QRect insideTheBorder = disabled.rect().adjusted(3, 3, -3, -3);
        QVERIFY2(Contrast(disabled, insideTheBorder) >= kStandsOut, qPrintable(QString::number(Contrast(disabled, insideTheBorder))));
    }

    // The sheet paints each box with a palette of its own making, and the
    // style keys the pictures it caches for a box (its arrow) by the palette:
    // they are found again at the next paint, not stored anew each time. Qt
    // counts at least a kilobyte an entry and tells the total in whole
    // megabytes, so the boxes are painted a few thousand times.
    void repaintedBoxesStoreNoNewPictures() {
        WindowHarness h;
        QVERIFY(h.Show());
        auto* page = h.OpenPage<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        QVERIFY(page);
        const QList<QWidget*> boxes{page->yearBox, page->monthBox};
        QPixmap picture(page->yearBox->size().expandedTo(page->monthBox->size()));
        const auto paint = [&](int times) {
            for (int i = 0; i < times; ++i)
                for (QWidget* box : boxes) box->render(&picture);
        };
        paint(1);
        const int settled = QPixmapCache::totalUsed();
        paint(2000);
        QCOMPARE(QPixmapCache::totalUsed(), settled);
    }
};

QTEST_MAIN(SkyStyleTest)
#include "SkyStyleTest.moc"
