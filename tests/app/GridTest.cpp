// The result grid and the day detail panel: the wheel moving the current row,
// clicks on days, titles and empty space, and the eleven detail lines.
#include "WindowHarness.h"

#include "AlmanacQueries.h"
#include "AlmanacWriter.h"
#include "FirstOfJanuary2013.h"
#include "OpenToAllFolder.h"
#include "SqliteConnection.h"
#include "TempPathOverride.h"
#include "TestClock.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <sqlite3.h>

using lunova::testing::ClockAt;
using lunova::testing::WindowHarness;
using lunova::testing::kClockNotHeld;

namespace {

const QString kSeparator(76, QLatin1Char('='));

void Wheel(QWidget* target, QPoint distance) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), distance, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

QPoint CellCentre(const WindowHarness& h, int row, int column) {
    const QTableView* grid = h.window().Query()->resultGrid;
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// The date of line 1 of the detail panel, as short date text.
QString DetailDate(const WindowHarness& h) {
    const QString first = h.window().Query()->dayDetail->toPlainText().section(QLatin1Char('\n'), 0, 0);
    return first.mid(2).section(QLatin1Char(' '), 0, 0);  // 公历2013/1/5 农历…
}

void ClickCell(WindowHarness& h, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(h->Query()->resultGrid->viewport(), button, {}, CellCentre(h, row, column));
}

// Lets the grid list every row of a database of its own, as a query would.
class ListedConnection {
public:
    ListedConnection(WindowHarness& h, const QString& path, int flags) : model_(h->Query()->Results()) {
        sqlite3* opened = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, flags, nullptr), SQLITE_OK);
        db_.reset(opened);
    }
    ~ListedConnection() { model_->clear(); }  // lets go of the connection before it closes

    sqlite3* Db() const { return db_.get(); }
    void List(WindowHarness& h) {
        model_->Open(lunova::store::AllDaysStatement(), db_.get());
        h->Query()->ArrangeColumns();
    }

private:
    lunova::store::SqliteConnection db_;
    lunova::app::AlmanacResultModel* model_;
};

// The grid lists the rows of a small database written as the almanac is.
class FixtureResult {
public:
    explicit FixtureResult(WindowHarness& h, const QList<lunova::store::AlmanacRowTexts>& rows)
        : path_(Written(dir_.filePath(QStringLiteral("fixture.sqlite")), rows)),
          listed_(h, path_, SQLITE_OPEN_READONLY) {
        listed_.List(h);
    }

private:
    static QString Written(const QString& path, const QList<lunova::store::AlmanacRowTexts>& rows) {
        lunova::store::AlmanacWriter writer(path);
        for (const auto& row : rows) writer.Add(row);
        writer.Commit();
        return path;
    }

    QTemporaryDir dir_;
    QString path_;
    ListedConnection listed_;
};

// The grid lists one row made up on the spot, with the nine columns of table data.
class SingleRowResult {
public:
    SingleRowResult(WindowHarness& h, const QString& select)
        : listed_(h, QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE) {
        const QByteArray table = (QStringLiteral("CREATE TABLE data AS ") + select).toUtf8();
        QCOMPARE(sqlite3_exec(listed_.Db(), table.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        listed_.List(h);
    }

private:
    ListedConnection listed_;
};

// The day of 5 January 2013 exactly as the almanac's example prints it.
const lunova::store::AlmanacRowTexts kFifthOfJanuary = {
    QStringLiteral("2013-01-05"),
    QStringLiteral("路旁土 危执位"),
    QStringLiteral("冲牛(乙丑)煞西"),
    QStringLiteral("安床 架马 祭祀 塑绘 开光 出行 理发 伐木 作梁 开柱眼 开厕 畋猎 破土 入殓 除服 成服 移柩 启钻 修坟 立碑"),
    QStringLiteral("作灶 安门 造桥 开市 安葬"),
    QStringLiteral("辛不合酱主人不尝 未不服药毒气入肠"),
    QStringLiteral("要安"),
    QStringLiteral("四击 月虚 月煞 月害 勾陈"),
};

}  // namespace

class GridTest : public QObject {
    Q_OBJECT

private slots:
    void wheelMovesTheCurrentRowOneRow_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("expected");
        QTest::newRow("toward the user: one row toward the end") << 5 << -120 << 6;
        QTest::newRow("away from the user: one row toward the start") << 5 << 120 << 4;
        QTest::newRow("a long turn still moves one row") << 5 << -240 << 6;
        QTest::newRow("a fine turn moves one row too") << 5 << -15 << 6;
        QTest::newRow("zero counts as away from the user") << 5 << 0 << 4;
        QTest::newRow("at the first row, away: stays") << 0 << 120 << 0;
        QTest::newRow("at the first row, toward: moves") << 0 << -120 << 1;
        QTest::newRow("at the last row, toward: stays") << 30 << -120 << 30;
        QTest::newRow("at the last row, away: moves") << 30 << 120 << 29;
    }
    void wheelMovesTheCurrentRowOneRow() {
        QFETCH(int, start);
        QFETCH(int, distance);
        QFETCH(int, expected);
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        ClickCell(h, 2, 1);
        h->Query()->resultGrid->setCurrentIndex(h->Query()->Results()->index(start, 1));
        Wheel(h->Query()->resultGrid->viewport(), QPoint(0, distance));
        QCOMPARE(h.CurrentRow(), expected);
        QCOMPARE(h.Rows(), 31);  // nothing added at the end
        QCOMPARE(DetailDate(h), h.DateAt(expected));  // the panel follows the current row
        QCOMPARE(h->Query()->Results()->headerData(expected, Qt::Vertical).toString(), QStringLiteral("▶"));
    }

    void wheelKeepsTheCurrentRowInView() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        QScrollBar* bar = h->Query()->resultGrid->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        for (int i = 0; i < 30; ++i) Wheel(h->Query()->resultGrid->viewport(), QPoint(0, -120));
        QCOMPARE(h.CurrentRow(), 30);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(h->Query()->resultGrid->viewport()->rect().intersects(h->Query()->resultGrid->visualRect(h->Query()->Results()->index(30, 1))));
    }

    // The all-rows list reaches its last day by keyboard and by scroll bar.
    void lastOfAllRowsIsReachable() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("1899"), QStringLiteral("1"));
        h->Query()->resultGrid->setFocus();
        QTest::keyClick(h->Query()->resultGrid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(h.CurrentRow(), 73413);
        QCOMPARE(DetailDate(h), QStringLiteral("2100/12/31"));

        QTest::keyClick(h->Query()->resultGrid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(h.CurrentRow(), 0);
        QScrollBar* bar = h->Query()->resultGrid->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), bar->maximum());  // the thumb stays where it was put
        const QModelIndex last = h->Query()->Results()->index(73413, 1);
        QVERIFY(h->Query()->resultGrid->viewport()->rect().intersects(h->Query()->resultGrid->visualRect(last)));
    }

    // Keys move the current row, and the detail panel goes with it.
    void keysMoveTheDetail_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("down") << int(Qt::Key_Down) << 6;
        QTest::newRow("up") << int(Qt::Key_Up) << 4;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << -1;
        QTest::newRow("end of the column") << int(Qt::Key_End) << -1;
    }
    void keysMoveTheDetail() {
        QFETCH(int, key);
        QFETCH(int, expected);
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        ClickCell(h, 5, 1);
        QCOMPARE(DetailDate(h), QStringLiteral("2013/1/6"));
        QTest::keyClick(h->Query()->resultGrid, Qt::Key(key), key == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
        if (expected >= 0) QCOMPARE(h.CurrentRow(), expected);
        QVERIFY(h.CurrentRow() != 5);
        QCOMPARE(DetailDate(h), h.DateAt(h.CurrentRow()));
    }

    // Tab goes on to the next control, as in any list of days; arrows still move within it.
    void tabLeavesTheGrid() {
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        h->Query()->resultGrid->setFocus();
        const int row = h.CurrentRow();
        QTest::keyClick(h->Query()->resultGrid, Qt::Key_Down);
        QCOMPARE(h.CurrentRow(), std::min(row + 1, h.Rows() - 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h->Query()->dayDetail);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), h->Query()->resultGrid);
    }

    // Today's row shows in the middle of the list where the list allows, so
    // that the days to come show below it.
    void currentRowStandsInTheMiddle_data() {
        QTest::addColumn<bool>("allRows");
        QTest::newRow("the current month at start") << false;
        QTest::newRow("every day of the almanac") << true;
    }
    void currentRowStandsInTheMiddle() {
        QFETCH(bool, allRows);
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        WindowHarness h;
        if (allRows) h.SearchMonth(QStringLiteral("2013"), QStringLiteral("13"));
        QVERIFY(h.Show());
        QCoreApplication::processEvents();
        const QDate today = clock.Today();
        QCOMPARE(h.DateAt(h.CurrentRow()), today.toString(QStringLiteral("yyyy/M/d")));
        const QWidget* viewport = h->Query()->resultGrid->viewport();
        const QRect row = h->Query()->resultGrid->visualRect(h->Query()->Results()->index(h.CurrentRow(), 1));
        QVERIFY(viewport->rect().contains(row));
        const int lastInSight = h->Query()->resultGrid->rowAt(viewport->height() - 1);
        if (allRows) {
            QVERIFY2(std::abs(row.center().y() - viewport->height() / 2) <= 2 * row.height(), qPrintable(QStringLiteral("row at %1 in %2").arg(row.y()).arg(viewport->height())));
        } else if (today.day() < today.daysInMonth()) {
            QVERIFY2(lastInSight == -1 || lastInSight > h.CurrentRow(), qPrintable(QString::number(lastInSight)));
        }
    }

    // The day the entry tells of stays in sight when the window is made lower.
    void currentRowStaysInSightWhenTheWindowShrinks() {
        WindowHarness h;
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        QVERIFY(h.Show());
        h->Query()->resultGrid->setCurrentIndex(h->Query()->Results()->index(20, 1));
        h->resize(h->minimumSize());
        QCoreApplication::processEvents();
        const QRect row = h->Query()->resultGrid->visualRect(h->Query()->Results()->index(20, 1));
        QVERIFY2(h->Query()->resultGrid->viewport()->rect().contains(row), qPrintable(QStringLiteral("row at %1 in %2")
                                                                             .arg(row.y()).arg(h->Query()->resultGrid->viewport()->height())));
    }

    // A cell cut to its column's width shows its whole text as a tip; one that
    // shows it all has none.
    void cutCellsTellTheirWholeText() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        const QModelIndex longCell = h->Query()->Results()->index(0, lunova::store::kYiColumn);  // 宜, the longest texts
        const QModelIndex shortCell = h->Query()->Results()->index(0, lunova::store::kDateColumn);
        const auto tipOf = [&](const QModelIndex& cell) {
            const QRect rect = h->Query()->resultGrid->visualRect(cell);
            QHelpEvent help(QEvent::ToolTip, rect.center(), h->Query()->resultGrid->viewport()->mapToGlobal(rect.center()));
            QCoreApplication::sendEvent(h->Query()->resultGrid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOf(shortCell), QString());
        QCOMPARE(tipOf(longCell), h->Query()->Results()->data(longCell).toString());
    }

    void sidewaysWheelScrollsSideways() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        h->Query()->resultGrid->setCurrentIndex(h->Query()->Results()->index(3, 1));
        QScrollBar* bar = h->Query()->resultGrid->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);  // eight columns of 150 are wider than the grid
        QCOMPARE(bar->value(), 0);
        Wheel(h->Query()->resultGrid->viewport(), QPoint(-120, 0));
        QVERIFY(bar->value() > 0);
        QCOMPARE(h.CurrentRow(), 3);
    }

    void wheelOverTheScrollBarMovesTheRowToo() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        Wheel(h->Query()->resultGrid->verticalScrollBar(), QPoint(0, -120));
        QCOMPARE(h.CurrentRow(), 1);
    }

    void clickShowsTheDayFromTheRealData() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        ClickCell(h, 0, 3);
        const QStringList expected = lunova::testing::DetailOfFirstOfJanuary2013();
        QCOMPARE(h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')), expected);

        // Another cell of the same row, or the same cell again, shows the same eleven lines.
        ClickCell(h, 0, 6);
        ClickCell(h, 0, 6);
        QCOMPARE(h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')), expected);
        QCOMPARE(h.errors, QStringList{});
    }

    void clickShowsTheExampleDayExactly() {
        WindowHarness h;
        QVERIFY(h.Show());
        FixtureResult fixture(h, {kFifthOfJanuary});
        ClickCell(h, 0, 1);
        const QStringList expected = {
            QStringLiteral("公历2013/1/5 农历冬月廿四"),
            kSeparator,
            QStringLiteral("五行:路旁土 危执位"),
            QStringLiteral("冲:冲牛(乙丑)煞西"),
            kSeparator,
            QStringLiteral("宜:安床 架马 祭祀 塑绘 开光 出行 理发 伐木 作梁 开柱眼 开厕 畋猎 破土 入殓 除服 成服 移柩 启钻 修坟 立碑"),
            QStringLiteral("忌:作灶 安门 造桥 开市 安葬"),
            kSeparator,
            QStringLiteral("彭祖百忌:辛不合酱主人不尝 未不服药毒气入肠"),
            QStringLiteral("吉神宜趋:要安"),
            QStringLiteral("凶神宜忌:四击 月虚 月煞 月害 勾陈"),
        };
        QCOMPARE(h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')), expected);
        QCOMPARE(h->Query()->dayDetail->document()->blockCount(), 11);
    }

    // Fields are read by their place in the result set, whatever the grid shows.
    void movedColumnsChangeNothing() {
        WindowHarness h;
        QVERIFY(h.Show());
        FixtureResult fixture(h, {kFifthOfJanuary});
        ClickCell(h, 0, 4);
        const QString expected = h->Query()->dayDetail->toPlainText();
        QHeaderView* header = h->Query()->resultGrid->horizontalHeader();
        header->moveSection(header->visualIndex(1), 8);  // 公历 last
        header->moveSection(header->visualIndex(5), 1);  // 忌 first
        h->Query()->dayDetail->clear();
        ClickCell(h, 0, 5);
        QCOMPARE(h->Query()->dayDetail->toPlainText(), expected);
    }

    void emptyFieldsLeaveTheirLabelsAlone() {
        WindowHarness h;
        QVERIFY(h.Show());
        SingleRowResult row(h, QStringLiteral("SELECT 1 AS 编号, '2013-01-05' AS 公历, '  路旁土 ' AS 五行, 'b' AS 冲, "
                                              "'c' AS 宜, NULL AS 忌, 'e' AS 彭祖百忌, '' AS 吉神宜趋, NULL AS 凶神宜忌"));
        ClickCell(h, 0, 1);
        const QStringList lines = h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[2], QStringLiteral("五行:  路旁土 "));  // shown untrimmed
        QCOMPARE(lines[6], QStringLiteral("忌:"));
        QCOMPARE(lines[9], QStringLiteral("吉神宜趋:"));
        QCOMPARE(lines[10], QStringLiteral("凶神宜忌:"));
        QCOMPARE(h.errors, QStringList{});
    }

    void clicksBesideTheDaysChangeNothing_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("title row") << "title";
        QTest::newRow("indicator column") << "indicator";
        QTest::newRow("empty space below the rows") << "empty";
        QTest::newRow("right button on a day") << "right";
    }
    void clicksBesideTheDaysChangeNothing() {
        QFETCH(QString, where);
        WindowHarness h;
        QVERIFY(h.Show());
        h.PickDay(2013, 1, 5);  // one row, so the grid has empty space below it
        h->Query()->dayDetail->setPlainText(QStringLiteral("earlier text"));
        QTableView* grid = h->Query()->resultGrid;
        if (where == QStringLiteral("title")) {
            QHeaderView* header = grid->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(2) + 20, header->height() / 2));
        } else if (where == QStringLiteral("indicator")) {
            QHeaderView* header = grid->verticalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->width() / 2, header->sectionViewportPosition(0) + 5));
        } else if (where == QStringLiteral("empty")) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(50, grid->viewport()->height() - 5));
        } else {
            ClickCell(h, 0, 2, Qt::RightButton);
        }
        QCOMPARE(h->Query()->dayDetail->toPlainText(), QStringLiteral("earlier text"));
        QCOMPARE(h.errors, QStringList{});
    }

    // A day whose 公历 is no date: the panel is emptied and the conversion
    // message shows once.
    void dayWithoutADateReportsIt() {
        WindowHarness h;
        QVERIFY(h.Show());
        SingleRowResult row(h, QStringLiteral("SELECT 1 AS 编号, '' AS 公历, 'a' AS 五行, 'b' AS 冲, 'c' AS 宜, "
                                              "'d' AS 忌, 'e' AS 彭祖百忌, 'f' AS 吉神宜趋, 'g' AS 凶神宜忌"));
        h->Query()->dayDetail->setPlainText(QStringLiteral("earlier text"));
        ClickCell(h, 0, 3);
        QCOMPARE(h->Query()->dayDetail->toPlainText(), QString());
        QCOMPARE(h.errors, QStringList{QStringLiteral("'' is not a valid date.")});
    }

    // After a start-up that could not deploy the database there is no result set.
    void withoutAResultSetNothingFails() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const lunova::testing::TempPathOverride noTemporaryFolder(
            lunova::testing::OpenToAllFolder(dir.filePath(QStringLiteral("open-to-all"))));
        WindowHarness h(blocker.fileName() + QStringLiteral("/working"));
        QVERIFY(h.Show());
        h->Query()->dayDetail->setPlainText(QStringLiteral("earlier text"));
        QTest::mouseClick(h->Query()->resultGrid->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        h->Query()->ShowClickedDay(QModelIndex());
        h->Query()->ShowClickedDay(h->Query()->Results()->index(0, 1));
        Wheel(h->Query()->resultGrid->viewport(), QPoint(0, -120));
        QCOMPARE(h->Query()->dayDetail->toPlainText(), QStringLiteral("earlier text"));
        QCOMPARE(h.errors, QStringList{});
    }
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
