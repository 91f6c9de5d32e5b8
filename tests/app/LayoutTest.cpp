// The window as designed: its controls by name and kind, their texts, places
// and sizes, the glossary and About pages with the glossary's search and the
// meanings pointed at in a day's text, the tab order, the resizing rules,
// the fonts and the Sky style.
#include "WindowHarness.h"

#include "ChooseDayPage.h"
#include "DayCard.h"
#include "EnvironmentSetting.h"
#include "FactsPanel.h"
#include "KeptDates.h"
#include "KnownActivities.h"
#include "MonthPage.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

#include <chrono>
#include <functional>

using lunova::testing::WindowHarness;

namespace {

// Reads the rows of the box's list, not the text standing in it, so a box with nothing chosen
// still gives all its rows. An empty box gives an empty list.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Empty parts are kept: a text that ends in a line break gives a last, empty string, and an empty
// memo gives one empty string rather than none. The glossary tests count on this when they expect
// "" at the end.
QStringList Lines(const QPlainTextEdit* memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

// Chinese arrives as an input method commits it, a word at a time.
void TypeChinese(QWidget* box, const QString& text) {
    // The event carries no text still being composed, only the words committed, which key clicks
    // could not stand for. It lives on the stack, which is right for sendEvent: the box has dealt
    // with it before the call returns, whereas a posted event would have to be on the heap.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// The bands of a page that holds days: the boxes of the query, the days, the
// current day's facts beside them and its entry below.
struct PageBands {
    // All four pointers are borrowed from the window, so they hold only while the harness that
    // gave them lives.
    QWidget* query;
    QTableView* days;
    lunova::app::FactsPanel* facts;
    QPlainTextEdit* entry;
};

// Every name but TabSheet1 is taken for the 择日 page and its result used at once, so pass one of
// these two names only. The order of the values is that of the fields of PageBands.
PageBands BandsOfPage(WindowHarness& h, const QString& page) {
    if (page == QStringLiteral("TabSheet1")) return {h->Query()->queryBar, h->Query()->resultGrid, h->Query()->dayFacts, h->Query()->dayDetail};
    const auto* choose = h.Page<lunova::app::ChooseDayPage>(page);
    return {choose->choiceBand, choose->dayGrid, choose->dayFacts, choose->dayDetail};
}

}  // namespace

// The tests share no members; those that look at a window build a harness of their own, so they
// can run singly or in any order. What they do share is the application: a test that sets its
// style sheet has to clear it again, since skyStyleByName begins by asking that there be none.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an object name with the Qt class the control must be, or descend from. The
    // name serves as the row's tag too, so a failure says at once which control is meant.
    void controlsByNameAndKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        const std::pair<const char*, const char*> controls[] = {
            {"Image1", "QLabel"},          {"Label9", "QLabel"},
            {"PageControl1", "QTabWidget"}, {"TabSheet1", "QWidget"},
            {"TabSheet3", "QWidget"},       {"TabSheet2", "QWidget"},
            {"Panel2", "QWidget"},          {"Button_Web", "QPushButton"},
            {"Button_Updata", "QPushButton"}, {"Button_Close", "QPushButton"},
            {"StatusBar1", "QStatusBar"},   {"Button_PaiLie", "QPushButton"},
            {"GroupBox1", "QGroupBox"},     {"Panel1", "QWidget"},
            {"Label7", "QLabel"},           {"DateTimePicker1", "QDateEdit"},
            {"EditDATE", "QLineEdit"},      {"ComboBox_Y", "QComboBox"},
            {"ComboBox_M", "QComboBox"},    {"Button_Search", "QPushButton"},
            {"ComboBox_YIjI", "QComboBox"}, {"ComboBoxYJ", "QComboBox"},
            {"Button1", "QPushButton"},     {"DBGrid1", "QTableView"},
            {"GroupBox3", "QGroupBox"},     {"Memo_Info", "QPlainTextEdit"},
            {"Memo2", "QPlainTextEdit"},    {"Edit_GlossarySearch", "QLineEdit"},
            {"GroupBox2", "QGroupBox"},
            {"Label1", "QLabel"},           {"Label2", "QLabel"},
            {"Edit_SoftVer", "QLineEdit"},  {"Label3", "QLabel"},
            {"Label4", "QLabel"},           {"Label5", "QLabel"},
            {"Memo1", "QPlainTextEdit"},    {"Label_Script", "QLabel"},
            {"ComboBox_Script", "QComboBox"}, {"CheckBox_Tray", "QCheckBox"},
        };
        // A plain C string put into a row is stored by Qt Test as a QString, read as UTF-8, which
        // is why the columns are declared as QString and fetched as such.
        for (const auto& [name, kind] : controls) QTest::newRow(name) << name << kind;
    }
    void controlsByNameAndKind() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        WindowHarness h;
        // The window is not among its own children, so its name is checked here and not by a row
        // of the table.
        QCOMPARE(h->objectName(), QStringLiteral("Form1"));
        // All the children of that name are fetched, at any depth, so that a second control given
        // the same name fails the test; findChild would return one and hide the other.
        const auto found = h->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        // A subclass passes for its base: Label7, which the large font test finds as a
        // FixedPitchLabel, counts as a QLabel here. On failure the control's actual class is
        // printed.
        QVERIFY2(found.first()->inherits(qPrintable(kind)), found.first()->metaObject()->className());
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label9") << "Label9" << "Dayvora";
        QTest::newRow("Button_Web") << "Button_Web" << "在线版本";
        QTest::newRow("Button_Updata") << "Button_Updata" << "软件升级";
        QTest::newRow("Button_Close") << "Button_Close" << "退出";
        QTest::newRow("Button_PaiLie") << "Button_PaiLie" << "Button_PaiLie";
        // One label carries the three headings of the query bar, and the runs of blanks between
        // them are part of the caption. The comparison is exact, so adding or dropping a single
        // blank fails here, and it would also shift the headings against their boxes.
        QTest::newRow("Label7") << "Label7"
                                << "按日查看                     按月查看                             按宜忌查询";
        QTest::newRow("Button_Search") << "Button_Search" << "查询";
        QTest::newRow("Button1") << "Button1" << "查询";
        QTest::newRow("Label1") << "Label1" << "软件名称：Lunova";
        QTest::newRow("Label2") << "Label2" << "软件版本：";
        QTest::newRow("Edit_SoftVer") << "Edit_SoftVer" << "1.04.20160112";
        QTest::newRow("Label4") << "Label4" << "联系方式：lunova@example.com";
    }
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        WindowHarness h;
        QWidget* control = h->findChild<QWidget*>(name);
        QVERIFY(control);
        // At most one of the casts below succeeds, as no control is of two of these kinds. One of
        // another kind leaves the text empty, which no row expects, so a new row for such a
        // control needs a cast of its own.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
        if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(control)) text = edit->text();
        QCOMPARE(text, caption);
    }

    void pagesInOrder() {
        WindowHarness h;
        QTabWidget* pages = h->pageTabs;
        // The count is checked first, and a failed comparison leaves the test, so the loop below
        // can take widget(i) for granted.
        QCOMPARE(pages->count(), 6);
        // Names and captions are matched by position: entry i of both lists belongs to tab i. A
        // page added or moved must change both lists, the count and the loop's bound together.
        const QStringList names = {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet3"), QStringLiteral("TabSheet2"),
                                   QStringLiteral("TabSheet4"), QStringLiteral("TabSheet5"),
                                   QStringLiteral("keptDatesPage")};
        const QStringList captions = {QStringLiteral("黄历查询"), QStringLiteral("黄历解释"), QStringLiteral("关于我们"),
                                      QStringLiteral("择日"),     QStringLiteral("月历"),     QStringLiteral("纪念日")};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QCOMPARE(pages->tabText(i), captions[i]);
        }
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    }

    void queryControls() {
        WindowHarness h;
        // Both ends are included, so the list must hold 201 years, in rising order.
        QStringList years;  // the years the almanac holds, and no others
        for (int y = 1900; y <= 2100; ++y) years << QString::number(y);
        QCOMPARE(Items(h->Query()->yearBox), years);
        QCOMPARE(Items(h->Query()->monthBox), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        QCOMPARE(Items(h->Query()->yiJiBox), (QStringList{"宜", "忌"}));
        QCOMPARE(Items(h->Query()->activityBox), (QStringList{"嫁娶", "开市", "交易", "入宅", "入学", "纳财", "订盟", "安门", "出行",
                                                    "开光", "求嗣", "祈福", "破土", "祭祀", "安葬"}));
        QVERIFY(h->Query()->yearBox->isEditable());
        QVERIFY(h->Query()->monthBox->isEditable());
        QVERIFY(!h->Query()->yiJiBox->isEditable());
        QVERIFY(h->Query()->activityBox->isEditable());
        // The list holds 宜 and 忌, yet nothing is chosen at the start. A box filled with items
        // normally takes its first as the current one, so the window has to clear that choice,
        // here and in the activity box.
        QCOMPARE(h->Query()->yiJiBox->currentText(), QString());
        QCOMPARE(h->Query()->activityBox->currentText(), QString());
        QVERIFY(h->Query()->dayPicker->calendarPopup());
        // Ties the picker's display format to year/month/day without leading zeros: the fifth of
        // January 2013 must read 2013/1/5, not 2013/01/05.
        QCOMPARE(h->Query()->dayPicker->date().toString(QStringLiteral("yyyy/M/d")), h->Query()->dayPicker->text());
        // The window has not been shown in this test, so isVisible() would be false for every
        // control. isHidden() tells whether this one was hidden on its own account.
        QVERIFY(h->Query()->monthText->isHidden());
        QVERIFY(h->Query()->arrangeColumnsButton->isHidden());
        // Editing is ruled out twice: the view starts no editor, and the model, in the next line,
        // does not offer the cell as editable.
        QVERIFY(h->Query()->resultGrid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(!(h->Query()->Results()->flags(h->Query()->Results()->index(0, 2)) & Qt::ItemIsEditable));
    }

    void placesAndSizesAtDesignSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Each rectangle is x, y, width and height within the control's own parent, so places in
        // different bands cannot be compared with one another. The three buttons Button_Web,
        // Button_Updata and Button_Close, for instance, are 75 wide and begin 96 apart, at 559,
        // 655 and 751, which leaves 21 pixels between neighbours.
        QTest::newRow("Label9") << "Label9" << QRect(40, 24, 512, 64);
        QTest::newRow("DateTimePicker1") << "DateTimePicker1" << QRect(65, 13, 135, 21);
        QTest::newRow("EditDATE") << "EditDATE" << QRect(209, 26, 105, 21);
        QTest::newRow("ComboBox_Y") << "ComboBox_Y" << QRect(264, 13, 89, 21);
        QTest::newRow("ComboBox_M") << "ComboBox_M" << QRect(359, 13, 49, 21);
        QTest::newRow("Button_Search") << "Button_Search" << QRect(415, 10, 46, 25);
        QTest::newRow("ComboBox_YIjI") << "ComboBox_YIjI" << QRect(530, 13, 41, 21);
        QTest::newRow("ComboBoxYJ") << "ComboBoxYJ" << QRect(578, 13, 68, 21);
        QTest::newRow("Button1") << "Button1" << QRect(651, 11, 46, 25);
        QTest::newRow("Button_Web") << "Button_Web" << QRect(559, 6, 75, 25);
        QTest::newRow("Button_Updata") << "Button_Updata" << QRect(655, 6, 75, 25);
        QTest::newRow("Button_Close") << "Button_Close" << QRect(751, 6, 75, 25);
        QTest::newRow("Button_PaiLie") << "Button_PaiLie" << QRect(632, 40, 75, 25);
        QTest::newRow("Edit_SoftVer") << "Edit_SoftVer" << QRect(106, 76, 121, 21);
        QTest::newRow("Memo1") << "Memo1" << QRect(40, 184, 777, 281);
    }
    void placesAndSizesAtDesignSize() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        WindowHarness h;
        // Layouts give the controls their places when the window is shown; measured earlier, the
        // geometry would not be the one seen on the screen.
        QVERIFY(h.Show());
        QCOMPARE(h->findChild<QWidget*>(name)->geometry(), geometry);
    }

    void windowSizeAndBands() {
        WindowHarness h;
        QVERIFY(h.Show());
        QCOMPARE(h->size(), QSize(845, 680));
        QVERIFY(!h->windowIcon().isNull());
        QCOMPARE(h->banner->geometry(), QRect(0, 0, 845, 105));
        QCOMPARE(h->bottomRow->height(), 42);
        // The bands fill the window with no gap: the banner takes 105 pixels, the pages 510, the
        // bottom row 42 and the status bar 23, together 680. A change to one height must be made
        // good in another, or in the window's own.
        QCOMPARE(h->statusBar->geometry(), QRect(0, 680 - 23, 845, 23));
        // QRect's bottom() is the last row of pixels inside the rectangle, hence the 1 added to
        // reach the row where the next band begins.
        QCOMPARE(h->bottomRow->geometry().bottom() + 1, h->statusBar->y());
        QCOMPARE(h->pageTabs->geometry(), QRect(0, 105, 845, 680 - 105 - 42 - 23));
        QCOMPARE(h->Query()->resultGroup->height(), 273);
        QCOMPARE(h->Query()->queryBar->height(), 46);
        QVERIFY(h->statusBar->isSizeGripEnabled());

        // Two panels of 300 and 150 pixels: the first tells the keys of the
        // page shown, and follows the tabs; the second stays empty.
        const auto panels = h->statusBar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        // Only direct children of the status bar were asked for, so a label nested deeper would
        // not be counted. The count comes before the panels are used by index.
        QCOMPARE(panels.size(), 2);
        QCOMPARE(panels[0]->width(), 300);
        QCOMPARE(panels[1]->width(), 150);
        QCOMPARE(panels[0]->text(), QStringLiteral("年、月或宜忌框中回车查询"));
        QCOMPARE(panels[1]->text(), QString());
        const std::pair<const char*, const char*> keys[] = {
            {"TabSheet3", ""}, {"TabSheet2", ""}, {"TabSheet4", "框中回车查找；筛选框中回车勾选"},
            {"TabSheet5", "方向键换日，翻页键换月，Home今天，Ctrl+G跳转"}, {"keptDatesPage", "回车编辑、Delete删除所选纪念日"},
            {"TabSheet1", "年、月或宜忌框中回车查询"}};
        // The first page comes last on purpose: its text was there from the start, and this shows
        // that it returns after other pages. The empty texts matter too, since a page with no keys
        // to tell must clear the panel rather than leave the last page's hint.
        for (const auto& [page, text] : keys) {
            QVERIFY(h.OpenPage(QString::fromLatin1(page)));
            QCOMPARE(panels[0]->text(), QString::fromUtf8(text));
            // The tip repeats the hint in full, for the panel is only 300 pixels wide.
            QCOMPARE(panels[0]->toolTip(), QString::fromUtf8(text));
        }
    }

    // The window's own settings at the bottom row's left, the script, whose
    // holidays (假日) and 登录时启动提醒, stand whole and clear of the buttons at the design size.
    void bottomRowSettings() {
        WindowHarness h;
        QVERIFY(h.Show());
        const QRect script = h->scriptBox->geometry();
        const QRect region = h->regionBox->geometry();
        const QRect tray = h->trayAtLoginBox->geometry();
        // Geometry is relative to the parent, so this is checked before the box's place is held
        // against those of the other controls in the row.
        QCOMPARE(h->trayAtLoginBox->parentWidget(), h->bottomRow);
        QCOMPARE(tray.y(), script.y());
        QCOMPARE(region.y(), script.y());
        // right() is the last column inside a rectangle, so a left edge greater than it means that
        // the two share no column; equal values would mean an overlap of one pixel.
        QVERIFY2(h->regionLabel->geometry().left() > script.right(), qPrintable(QString::number(script.right())));
        QVERIFY2(region.left() > h->regionLabel->geometry().right(), qPrintable(QString::number(region.left())));
        // A layout short of room may squeeze a box below its size hint without moving it over its
        // neighbour, which the comparisons of edges would not notice.
        QVERIFY(region.width() >= h->regionBox->sizeHint().width());
        QVERIFY2(tray.left() > region.right(), qPrintable(QStringLiteral("%1 %2").arg(tray.left()).arg(region.right())));
        QVERIFY2(tray.right() < h->onlineButton->x(), qPrintable(QString::number(tray.right())));
        QVERIFY(tray.width() >= h->trayAtLoginBox->sizeHint().width());
        QVERIFY(Qt::TabFocus & h->trayAtLoginBox->focusPolicy());
        // Tab must go from the script to its neighbours from left to right. The key is sent to
        // whatever holds the focus at the time, as a real key would be.
        h->scriptBox->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h->regionBox);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h->trayAtLoginBox);
    }

    void resizing() {
        WindowHarness h;
        QVERIFY(h.Show());
        // The widths at the design size are kept as the measure for the wider window further down;
        // they must be read before the first resize.
        const int gridWidth = h->Query()->resultGrid->width();
        const int memoWidth = h->Query()->dayDetail->width();
        h->resize(200, 150);
        // Qt raises a size below the window's minimum to that minimum, in width and height alike,
        // so asking for 200 by 150 shows what the minimum is.
        QCOMPARE(h->size(), h->minimumSize());  // smaller than its bands can be read is refused

        // Wider: the bottom buttons keep to the right edge, the query controls to the left.
        h->resize(1045, 680);
        // The window has grown from 845 to 1045 pixels, and a button kept to the right edge moves
        // by the whole 200: this one from 559 to 759.
        QCOMPARE(h->onlineButton->x(), 559 + 200);
        QCOMPARE(h->upgradeButton->x(), 655 + 200);
        QCOMPARE(h->quitButton->x(), 751 + 200);
        // Still at its design place: the extra width goes to the days and the entry below, not
        // between the boxes of the query.
        QCOMPARE(h->Query()->monthSearchButton->x(), 415);
        QCOMPARE(h->Query()->resultGrid->width(), gridWidth + 200);
        QCOMPARE(h->Query()->dayDetail->width(), memoWidth + 200);
    }

    // Taller, the grid gets the extra height; lower, no band is drawn over another.
    void resizingInHeight() {
        WindowHarness h;
        QVERIFY(h.Show());
        const int gridHeight = h->Query()->resultGrid->height();
        const int memoHeight = h->Query()->dayDetail->height();
        h->resize(845, 880);
        // From 680 to 880 the window gains 200 pixels, and all of them must go to the days; the
        // entry's height in the next line stays as it was.
        QCOMPARE(h->Query()->resultGrid->height(), gridHeight + 200);
        QCOMPARE(h->Query()->dayDetail->height(), memoHeight);

        // Down to the banner, the bottom row and the status bar, which keep their heights.
        for (const int height : {680, 500, 400, 300, 250, 200}) {
            // A height under the window's minimum is raised to it, so the last steps of the list
            // may repeat the smallest size the window takes.
            h->resize(845, height);
            // Listed from top to bottom, since each band is compared with the one before it. All
            // four are measured in the window's coordinates.
            const QList<QWidget*> bands = {h->banner, h->pageTabs, h->bottomRow, h->statusBar};
            for (int i = 1; i < bands.size(); ++i)
                QVERIFY2(bands[i - 1]->geometry().bottom() < bands[i]->geometry().top(),
                         qPrintable(QStringLiteral("%1 over %2 at height %3")
                                        .arg(bands[i - 1]->objectName(), bands[i]->objectName())
                                        .arg(height)));
            // These two groups lie inside the first page, so they are compared with each other and
            // not with the bands of the window.
            QVERIFY2(h->Query()->resultGroup->geometry().bottom() < h->Query()->detailGroup->geometry().top(), qPrintable(QString::number(height)));
        }
    }

    // Lower or narrower than designed, down to the smallest the window allows,
    // no band is drawn over another: the query boxes stay whole, the days show
    // a few rows and the entry a few lines, and the facts keep their lines'
    // height, the panel scrolling to show them all; so with the countdown to
    // a kept date among the facts.
    void everyBandStaysReadable_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        const std::pair<QString, const char*> pages[] = {{QStringLiteral("TabSheet1"), "黄历查询"},
                                                         {QStringLiteral("TabSheet4"), "择日"}};
        for (const auto& [page, caption] : pages) {
            // The last size cannot be had; it asks for the smallest the window allows, whatever
            // that comes to. With the two sizes tried with a kept date, each page has six rows,
            // twelve in all.
            for (const QSize size : {QSize(845, 680), QSize(845, 600), QSize(640, 480), QSize(1, 1)})
                QTest::addRow("%s at %dx%d", caption, size.width(), size.height()) << page << size << false;
            for (const QSize size : {QSize(845, 680), QSize(640, 480)})
                QTest::addRow("%s at %dx%d with a kept date", caption, size.width(), size.height()) << page << size << true;
        }
    }
    void everyBandStaysReadable() {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky")));  // as the window is seen, with its borders
        // Runs however the test ends, also when a failed check returns early, so that the style
        // sheet does not reach the tests that measure the plain window.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QTemporaryDir data;
        // The order counts here: the data home is turned to the temporary directory before the
        // date is saved and before the window is built. Declared after the directory, the setting
        // is also destroyed before it.
        const lunova::testing::EnvironmentSetting dataHome("XDG_DATA_HOME", data.path());
        if (kept)
            QVERIFY(lunova::store::KeptDates(lunova::store::KeptDates::DefaultPath())
                        .Add({"奶奶生日", lunova::calendar::KeptDate::Calendar::Lunar, 8, false, 15, std::nullopt, 1}));
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(h.OpenPage(page));
        const bool choosing = page == QStringLiteral("TabSheet4");
        // The 择日 page shows a day's facts once it has found days.
        if (kept && choosing) {
            using namespace std::chrono;
            h.Page<lunova::app::ChooseDayPage>(page)->ChooseFor(2014y / October, QStringLiteral("嫁娶"));
        }
        // Resized only after the page is open and, where needed, its days found, so that what the
        // facts then show is part of what has to fit.
        h->resize(size);
        // A resize or a changed text may leave layout requests waiting in the event queue. Sending
        // them now, for all receivers, lets the checks below measure the settled layout without
        // waiting; events of other kinds stay queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const PageBands bands = BandsOfPage(h, page);

        // Each box of the query whole: within its band, and no smaller than a layout may make it.
        for (QWidget* box : bands.query->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A hidden box has no place in the layout, and whatever geometry it has left says
            // nothing.
            if (!box->isVisible()) continue;
            // A QWidgetItem works out the least size as a layout does, from the widget's own
            // minimum, its minimum size hint and its size policy. It does not own the widget, so
            // this temporary one leaves the box alone.
            const QSize least = QWidgetItem(box).minimumSize();
            // The band's rect() starts at 0,0 and the box is its direct child, so both are in the
            // same coordinates.
            QVERIFY2(bands.query->rect().contains(box->geometry()), qPrintable(box->objectName()));
            QVERIFY2(box->width() >= least.width() && box->height() >= least.height(), qPrintable(box->objectName()));
        }
        // The viewport leaves out the header and the scroll bars, so this is the room for three
        // whole rows of days. The entry is measured in the same way, for four lines of its font.
        QVERIFY(bands.days->viewport()->height() >= 3 * bands.days->verticalHeader()->defaultSectionSize());
        QVERIFY(bands.entry->viewport()->height() >= 4 * bands.entry->fontMetrics().lineSpacing());

        for (const QLabel* line : bands.facts->findChildren<QLabel*>())
            QVERIFY2(line->height() >= line->sizeHint().height(),
                     qPrintable(QStringLiteral("%1 is %2 high").arg(line->objectName()).arg(line->height())));
        // How much of the facts lies outside the view: contents 300 high in a view of 240 leave
        // 60, and the scroll bar must reach exactly that far. Where everything fits, the
        // difference may be zero or less, and the bar's range is then 0, hence the max below.
        const int hidden = bands.facts->widget()->height() - bands.facts->viewport()->height();
        QCOMPARE(bands.facts->verticalScrollBar()->maximum(), std::max(0, hidden));
        // As designed, the facts need no scrolling; the 择日 page's, once it
        // shows a day, scroll a little already.
        if (size == QSize(845, 680) && !(kept && choosing)) QCOMPARE(hidden, 0);
        // Asks whether the label is shown within its panel, apart from whether the panel itself is
        // on the screen. Without a kept date the line must be gone altogether, not stand empty.
        QCOMPARE(bands.facts->nextKeptLabel->isVisibleTo(bands.facts), kept);
    }

    // The activities first, the 56 of old in their order with its slips
    // mended, then every other activity the almanac names; then the stock
    // phrases, the officers, the gods of the 黄道 and 黑道 days and the common
    // gods and stars, each group under its heading after an empty line.
    void glossaryPage() {
        WindowHarness h;
        const QStringList lines = Lines(h.Glossary()->glossaryText);
        QCOMPARE(lines.first(), QStringLiteral("黄历名词解释："));
        QCOMPARE(lines.last(), QString());
        const QStringList terms = QStringLiteral(
            "嫁娶 纳采 归宁 安床 合帐 冠笄 订盟 进人口 入宅 安香 安门 修造 动土 上梁 竖柱 掘井 破屋 补垣 开市 挂匾 立券 纳财 "
            "开仓 造车器 经络 酝酿 祭祀 祈福 求嗣 开光 沐浴 斋醮 酬神 塑绘 普渡 造庙 出行 移徙 分居 出火 理发 习艺 栽种 纳畜 "
            "捕捉 放水 修坟 启钻 破土 安葬 立碑 谢土 除服 移柩 入殓 解除").split(QLatin1Char(' '));
        // Guards the list in the test itself: the loop after it takes 56 entries by index, and a
        // blank lost in the text above would join two terms into one.
        QCOMPARE(terms.size(), 56);
        // The full-width colon belongs to the comparison, so that a longer term beginning with the
        // same characters does not pass.
        for (int i = 0; i < 56; ++i) QVERIFY2(lines[i + 1].startsWith(terms[i] + QStringLiteral("：")), qPrintable(lines[i + 1]));
        QCOMPARE(lines[1], QStringLiteral("嫁娶：结婚典礼、迎亲之日"));
        QCOMPARE(lines[2], QStringLiteral("纳采：同结婚姻，收授聘金。俗称：订婚、文定、过订、完聘、大定"));
        QCOMPARE(lines[13], QStringLiteral("动土：(起基)系指阳宅建筑开始动工。注：吾人常误用为(破土)"));
        QCOMPARE(lines[56], QStringLiteral("解除：扫舍；指冲洗宅舍、解除灾厄"));

        QStringList activities, headings;
        // True up to the first empty line. The activities stand directly under the title with no
        // heading of their own, so that line is what ends them.
        bool inActivities = true;
        // Leaves out the title at the start and the empty string at the end, so that lines[i + 1]
        // exists throughout the loop.
        for (int i = 1; i + 1 < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.isEmpty()) {
                inActivities = false;
                QVERIFY(lines[i + 1].endsWith(QStringLiteral("：")));
                // Steps over the heading, which would otherwise be checked as an entry with no
                // explanation, and drops its colon: 常见吉神： is kept as 常见吉神.
                headings << lines[++i].chopped(1);
                continue;
            }
            // The first colon parts term and explanation; more may follow. In 黄道：黄道吉日：青龙… the term
            // is 黄道, and the rest, its second colon included, is the explanation.
            const qsizetype colon = line.indexOf(QStringLiteral("："));
            QVERIFY2(colon > 0 && colon + 1 < line.size(), qPrintable(line));  // a term, and an explanation after it
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
            if (inActivities) activities << line.left(colon);
        }
        QCOMPARE(headings, (QStringList{"黄历用语", "建除十二值星", "黄道黑道十二值神", "常见吉神", "常见凶神"}));
        // Every activity known to the calendar needs an entry, so one added there fails here until
        // the glossary explains it. The names are string views, which need not end in a zero, so
        // their length is passed along.
        for (const std::string_view name : lunova::calendar::KnownActivities())
            QVERIFY2(activities.contains(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
                     qPrintable(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
        // The pattern is tied to the start of a line and takes in the colon, so that a
        // one-character term such as 建 is found as an entry and not merely somewhere in an
        // explanation.
        for (const char* term : {"诸事不宜：", "馀事勿取：", "建：", "闭：", "青龙：", "勾陈：", "天恩：", "月破："})
            QVERIFY2(!lines.filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(term))).isEmpty(), term);
        QVERIFY(!h.Glossary()->glossaryText->toPlainText().contains(QStringLiteral("立易")));
        QCOMPARE(h.Glossary()->glossaryText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // The search shows the entries whose term or explanation holds the text
    // typed, under their headings, and the names an everyday word stands for;
    // emptied, the whole glossary again.
    void glossarySearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // The expected lines keep the page's form: the title, then each group with a match under
        // its heading after an empty line, and "" at the end for the last line break. Here no
        // activity matches, so an empty line follows the title at once; 青龙 is found in the
        // explanation of 黄道 and as a term of its own.
        QTest::newRow("term") << QString::fromUtf8("青龙") << QStringList{"黄历名词解释：", "", "黄历用语：",
                                                                           "黄道：黄道吉日：青龙、明堂、金匮、天德、玉堂、司命六神值日，诸事多宜", "",
                                                                           "黄道黑道十二值神：", "青龙：黄道吉神，所值之日诸事皆宜", ""};
        QTest::newRow("in an explanation") << QString::fromUtf8("迎亲")
                                           << QStringList{"黄历名词解释：", "嫁娶：结婚典礼、迎亲之日", "", "黄历用语：",
                                                          "喜神：喜神所在的方位，出行、迎亲宜朝此方", "", "常见凶神：",
                                                          "厌对：与月厌相对，忌嫁娶、迎亲", ""};
        // 移徙 holds the typed word in its explanation, but 入宅 does not: it is shown only because
        // the everyday word stands for it.
        QTest::newRow("everyday word") << QString::fromUtf8("搬家") << QStringList{"黄历名词解释：", "入宅：迁入新宅，俗称进火、入厝", "移徙：搬家迁居", ""};
        // The blanks around the word must be dropped before searching, for the entry has none
        // around 闭.
        QTest::newRow("blanks around") << QString::fromUtf8(" 闭 ") << QStringList{"黄历名词解释：", "", "建除十二值星：", "闭：闭日，闭藏之日。宜筑堤、塞穴、补垣，不宜开市、出行、治病", ""};
        // With no match, the page says so and names what was typed, instead of standing empty
        // under its title.
        QTest::newRow("unknown") << QString::fromUtf8("火箭") << QStringList{"黄历名词解释：", "没有找到“火箭”的解释。", ""};
    }
    void glossarySearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        WindowHarness h;
        QVERIFY(h.Show());
        h->pageTabs->setCurrentWidget(h.Glossary());
        // Taken before anything is typed, to be compared with the page after the search is
        // emptied.
        const QString whole = h.Glossary()->glossaryText->toPlainText();
        QVERIFY(h.Glossary()->glossarySearch->isVisible());
        QVERIFY(h.Glossary()->glossarySearch->geometry().bottom() < h.Glossary()->glossaryText->geometry().top());
        h.Glossary()->glossarySearch->setFocus();
        TypeChinese(h.Glossary()->glossarySearch, typed);
        // Checked with no waiting, so the search has to be done by the time the typing returns. A
        // search put off by a timer would need a retrying check here.
        QCOMPARE(Lines(h.Glossary()->glossaryText), shown);
        // Selecting everything first lets a single key empty the box, whatever the length of the
        // text.
        h.Glossary()->glossarySearch->selectAll();
        QTest::keyClick(h.Glossary()->glossarySearch, Qt::Key_Backspace);
        QCOMPARE(h.Glossary()->glossaryText->toPlainText(), whole);
    }

    // Pointing at an activity, an officer or a god in the entry or the 月历
    // card tells its meaning; a word the glossary does not explain, none.
    void termTipsOnHover_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("tip");
        // The entry and the card go through the same words, since both must take their meanings
        // from the glossary in the same way. A tip reads like the glossary's line: the word, a
        // colon, the explanation.
        for (const char* where : {"entry", "card"}) {
            QTest::addRow("%s: activity", where) << QString::fromUtf8(where) << QString::fromUtf8("破屋") << QString::fromUtf8("破屋：拆除房屋或旧墙");
            QTest::addRow("%s: stock phrase", where) << QString::fromUtf8(where) << QString::fromUtf8("诸事不宜") << QString::fromUtf8("诸事不宜：这一天诸事都不宜做，宜静守，不宜有所举动");
            QTest::addRow("%s: god", where) << QString::fromUtf8(where) << QString::fromUtf8("普护") << QString::fromUtf8("普护：宜祭祀、祈福、求医治病");
            // An empty tip means that none may be shown: the clash is in the day's text, but the
            // glossary has no entry for it.
            QTest::addRow("%s: clash", where) << QString::fromUtf8(where) << QString::fromUtf8("冲牛(乙丑)煞西") << QString::fromUtf8("");
        }
        QTest::addRow("entry: officer") << QString::fromUtf8("entry") << QString::fromUtf8("破执位") << QString::fromUtf8("破执位：破日，与月建相冲之日，诸事多不利。宜治病、破屋、拆卸，余事不宜");
        // The facts beside the days, on the first page and on 择日's, name the day god and its kind.
        for (const char* where : {"facts", "择日 facts"}) {
            QTest::addRow("%s: day god", where) << QString::fromUtf8(where) << QString::fromUtf8("玄武") << QString::fromUtf8("玄武：黑道凶神，所值之日须防盗贼、口舌，不宜词讼；吉神凶神表中写作“元武”");
            QTest::addRow("%s: kind of day", where) << QString::fromUtf8(where) << QString::fromUtf8("黑道") << QString::fromUtf8("黑道：黑道凶日：天刑、朱雀、白虎、天牢、玄武、勾陈六神值日，行事宜谨慎");
            QTest::addRow("%s: mansion", where) << QString::fromUtf8(where) << QString::fromUtf8("女土蝠") << QString::fromUtf8("");
        }
    }
    void termTipsOnHover() {
        QFETCH(QString, where);
        QFETCH(QString, word);
        QFETCH(QString, tip);
        WindowHarness h;
        QVERIFY(h.Show());
        // 2013-01-05, 辛未: 破, with 破屋 among its 宜, 诸事不宜 its 忌 and 普护 among its gods.
        h.PickDay(2013, 1, 5);
        auto* month = h->findChild<lunova::app::MonthPage*>();
        // The month page is set to the same day as the query, whichever place the row asks for, so
        // that one table of words serves both.
        month->SelectDay(std::chrono::sys_days{std::chrono::year{2013} / 1 / 5});
        // Takes in both "facts" and "择日 facts"; the first is the panel beside the query's days,
        // the second needs days found on the other page. The rest of the test, for the entry and
        // the card, is not reached from here.
        if (where.endsWith(QStringLiteral("facts"))) {
            lunova::app::FactsPanel* facts = h->Query()->dayFacts;
            if (where != QStringLiteral("facts")) {
                auto* choose = h->findChild<lunova::app::ChooseDayPage*>();
                h->pageTabs->setCurrentWidget(choose);
                // Searches January 2013 for 破屋, which is among that day's 宜, so the fifth is one
                // of the days found. The loop below then makes it the current one, matching the
                // date as the first column writes it.
                choose->ChooseFor(std::chrono::year{2013} / 1, QStringLiteral("破屋"));
                const QAbstractItemModel* days = choose->dayGrid->model();
                for (int row = 0; row < days->rowCount(); ++row)
                    if (days->index(row, 0).data().toString() == QStringLiteral("2013/1/5"))
                        choose->dayGrid->setCurrentIndex(days->index(row, 0));
                QVERIFY2(choose->dayGrid->currentIndex().isValid(), qPrintable(days->index(0, 0).data().toString()));
                facts = choose->dayFacts;
            }
            QTRY_VERIFY(facts->isVisible());
            // Looks for the label by its text, since the rows name words and not labels. If none
            // holds the word, the check below fails and prints the line of the day god.
            const QLabel* line = nullptr;
            for (const QLabel* label : facts->widget()->findChildren<QLabel*>())
                if (label->text().contains(word)) line = label;
            QVERIFY2(line, qPrintable(facts->FactLabel(u"DayGod")->text()));
            const qsizetype found = line->text().indexOf(word);
            // Over the word's second character, as the label draws its one line.
            const QFontMetrics metrics = line->fontMetrics();
            // For a word at index 3 of the line, the width of its first four characters leads to
            // where the word's second character starts, and 2 pixels more lead into it. This
            // counts on the text beginning at the left of the label's contents.
            const QPoint at(line->contentsRect().left() + metrics.horizontalAdvance(line->text().left(found + 1)) + 2,
                            line->contentsRect().center().y());
            // The event is made by hand and sent straight to the label, so the test neither moves
            // the mouse nor waits for the delay before a tip.
            QHelpEvent help(QEvent::ToolTip, at, line->mapToGlobal(at));
            QApplication::sendEvent(const_cast<QLabel*>(line), &help);
            // With no tip on the screen the result counts as empty, which is what the rows without
            // a meaning expect.
            QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
            QToolTip::hideText();
            return;
        }
        // The entry and the card are different classes, each with its own cursorRect, which their
        // common base for scrolling lacks. So the box, its document and the function are held
        // apart, set for the entry first and replaced together for the card.
        QAbstractScrollArea* box = h->Query()->dayDetail;
        QTextDocument* document = h->Query()->dayDetail->document();
        std::function<QRect(const QTextCursor&)> rectOf = [&](const QTextCursor& c) { return h->Query()->dayDetail->cursorRect(c); };
        if (where == QStringLiteral("card")) {
            h->pageTabs->setCurrentWidget(month);
            box = month->dayCard;
            document = month->dayCard->document();
            rectOf = [&](const QTextCursor& c) { return month->dayCard->cursorRect(c); };
        }
        QTRY_VERIFY(box->isVisible());
        // Finds the first place of the word in the text; the cursor is null when the word is not
        // there, and the whole text is then printed.
        const QTextCursor found = document->find(word);
        QVERIFY2(!found.isNull(), qPrintable(document->toPlainText()));
        QTextCursor inside(document);
        inside.setPosition(found.selectionStart() + 1);  // over the word's second character
        const QRect caret = rectOf(inside);
        // The caret before the second character stands at that character's left edge, so 2 pixels
        // to the right is over the character itself.
        const QPoint at(caret.left() + 2, caret.center().y());
        // A scroll area takes its mouse and tip events at the viewport, and cursorRect answers in
        // the viewport's coordinates too, so the point needs no shift for the scrolling.
        QHelpEvent help(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QToolTip::hideText();
    }

    void aboutPage() {
        WindowHarness h;
        // The notes end without a line break, unlike the glossary, so no empty string follows the
        // third line.
        QCOMPARE(Lines(h.About()->releaseNotes), (QStringList{"更新说明:", "1.更新了黄道吉日数据库", "2.优化了查询算法"}));
        // What the About page says is read, selected and copied, not typed over.
        QVERIFY(h.About()->versionText->isReadOnly());
        QVERIFY(h.About()->releaseNotes->isReadOnly());
        // Without a frame, the version reads as a text beside its label and not as a box to fill
        // in.
        QVERIFY(!h.About()->versionText->hasFrame());
    }

    void tabOrder() {
        WindowHarness h;
        QVERIFY(h.Show());
        // No widget has the keyboard focus, as far as the application can tell, until the window
        // is active, so the keys below would have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        // The day picker is last in the order, after both searches.
        const QList<QWidget*> expected = {h->Query()->yearBox, h->Query()->monthBox, h->Query()->monthSearchButton, h->Query()->yiJiBox,
                                          h->Query()->activityBox, h->Query()->activitySearchButton, h->Query()->dayPicker};
        h->Query()->yearBox->setFocus();
        // The control whose part has the focus (an editable box's focus sits in its line edit).
        const auto focusedControl = [&]() -> QWidget* {
            // Climbs from the widget with the focus to the first one in the expected list: the
            // line edit within the year box leads to the year box.
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (expected.contains(w)) return w;
            // Nothing expected holds the focus, so the widget that does is returned, and the
            // failure names it.
            return QApplication::focusWidget();
        };
        QCOMPARE(focusedControl(), h->Query()->yearBox);
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Compares object names rather than pointers, so that a failure tells which control
            // was reached and which was wanted.
            QCOMPARE(focusedControl()->objectName(), expected[i]->objectName());
        }
        // The bottom row from left to right, as it reads.
        h->Query()->dayDetail->setFocus();
        // The walk starts in the entry, so the first Tab has to leave it for the script's box; it
        // would fail if the entry took Tab as a character to type.
        for (QWidget* next : QList<QWidget*>{h->scriptBox, h->regionBox, h->trayAtLoginBox, h->onlineButton, h->upgradeButton,
                                             h->quitButton}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void chineseFonts() {
        WindowHarness h;
        // These are the families asked for, not the font found, so the check holds on a machine
        // without 宋体 too.
        QCOMPARE(h->font().families().value(0), QStringLiteral("宋体"));
        QCOMPARE(h->font().pixelSize(), 13);
        QCOMPARE(h->bannerTitle->font().pixelSize(), 64);
        QCOMPARE(h->bannerTitle->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x00));
        // Whatever font stands in for 宋体 has the glyphs of the texts.
        for (QWidget* control : {static_cast<QWidget*>(h.Glossary()->glossaryText), static_cast<QWidget*>(h->Query()->resultGrid),
                                 static_cast<QWidget*>(h->Query()->queryHeadings)}) {
            // The metrics are those of the font each control has in the end, after its parents and
            // the application have passed theirs on.
            const QFontMetrics metrics(control->font());
            // All these characters fit in a single QChar, so they can be tested one at a time. A
            // failure prints the family actually used.
            for (const QChar c : QStringLiteral("黄历宜忌彭祖百忌农历冬月廿四"))
                QVERIFY2(metrics.inFont(c), qPrintable(QFontInfo(control->font()).family()));
        }
    }

    void skyStyleByName() {
        // The comparisons below mean something only if no style is set yet.
        QVERIFY(qApp->styleSheet().isEmpty());
        QStringList errors;
        // Collects each message whatever its kind, so the empty list expected after the first call
        // also rules out a mere notice.
        const auto record = [&](lunova::app::MessageKind, const QString& text) { errors << text; };
        // The odd spelling is deliberate: a style's name is matched without regard to case.
        QVERIFY(lunova::app::ApplyStyle(QStringLiteral("sKY"), record));
        const QString sky = qApp->styleSheet();
        QVERIFY(sky.contains(QStringLiteral("QTableView")));
        QCOMPARE(errors, QStringList{});

        // An unknown name is refused with one message that names it, and the style already set
        // stays as it was, which the comparison with the sheet kept above shows.
        QVERIFY(!lunova::app::ApplyStyle(QStringLiteral("Storm"), record));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().contains(QStringLiteral("Storm")));
        QCOMPARE(qApp->styleSheet(), sky);
        qApp->setStyleSheet(QString());
    }
};

// Makes the application object and runs the private slots as tests, each with the rows of its
// _data function if it has one. The moc file is included after it because the class with Q_OBJECT
// is declared in this source and not in a header.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
