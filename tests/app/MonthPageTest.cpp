// The 月历 page: its cells, moving from the keyboard, marking an activity's
// days, printing, and opening on the page used last.
#include "ChooseDayPage.h"
#include "DayCard.h"
#include "WindowHarness.h"
#include "AlmanacSchema.h"
#include "DayRecord.h"
#include "MonthCellDelegate.h"
#include "MonthDays.h"
#include "MonthGridModel.h"
#include "MonthPage.h"
#include "MonthSheet.h"
#include "UserOutlets.h"
#include "Sexagenary.h"
#include "TestClock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace std::chrono;
using lunova::app::DayMark;
using lunova::app::MonthGridModel;
using lunova::app::MonthPage;
using lunova::testing::WindowHarness;

namespace {

// Gives null when the tab holds no MonthPage, if the harness finds none; the first test checks the
// pointer, the others use it straight away.
MonthPage* Page(WindowHarness& h) { return h.Page<MonthPage>(QStringLiteral("TabSheet5")); }

// Reads through the grid's model, so it sees the values the view is given and not what is painted.
// The result is text; flags such as InMonthRole are read with toBool instead.
QString Cell(MonthPage* page, int row, int column, int role) {
    return page->monthGrid->model()->index(row, column).data(role).toString();
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, once per row. The window tests build a WindowHarness of their own, so a day selected
// or an activity typed in one does not reach the next.
class MonthPageTest : public QObject {
    Q_OBJECT

private slots:
    void isTheFifthTabAndOpensOnToday() {
        // Declared before the window, so the clock is in place while the window is built and is
        // destroyed after it. The order matters because the page picks its day during
        // construction.
        const lunova::testing::ClockAt clock;
        WindowHarness h;
        MonthPage* page = Page(h);
        QVERIFY(page);
        // Tab indexes count from 0, so the fifth tab is 4.
        QCOMPARE(h->pageTabs->indexOf(page), 4);
        QCOMPARE(h.TabCaption(QStringLiteral("TabSheet5")), QStringLiteral("月历"));
        QCOMPARE(h->pageTabs->currentWidget(), h.Page(QStringLiteral("TabSheet1")));  // the first run opens on 黄历查询
        // Nothing has selected a day yet, so this index is the one the page chose for itself.
        const QModelIndex current = page->monthGrid->currentIndex();
        QVERIFY(current.data(MonthGridModel::TodayRole).toBool());
    }

    // Row and column count from 0. The text column is the short line under the day number, the
    // sentence is what a screen reader is given, and the two may differ: a cell has room for one
    // name, the sentence holds them together.
    void cellsShowTheMonth_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("sundayFirst");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("inMonth");
        QTest::addColumn<QString>("sentence");
        // With Monday first, March 2023 opens on 27 February. The 22nd is 23 days later, and 23 =
        // 3 * 7 + 2 gives row 3, column 2. The first day of a lunar month shows the month's name
        // in place of 初一.
        QTest::newRow("leap month opens") << QDate(2023, 3, 22) << false << 3 << 2 << "闰二月" << "" << true
                                          << "公历2023年3月22日 星期三 农历闰二月初一";
        // The solar term takes the place of the lunar day 三十 in the cell, while the sentence keeps
        // both.
        QTest::newRow("day before the leap month") << QDate(2023, 3, 21) << false << 3 << 1 << "春分" << "" << true
                                                   << "公历2023年3月21日 星期二 农历二月三十 春分";
        // The grid opens on 29 January, 12 days earlier, hence row 1, column 5. The festival
        // stands in the cell instead of 正月, and 休 comes from the separate shift role.
        QTest::newRow("春节") << QDate(2024, 2, 10) << false << 1 << 5 << "春节" << "休" << true
                            << "公历2024年2月10日 星期六 农历正月初一 春节 休";
        // A working Sunday that belongs to the 春节 holiday: the cell shows the solar term, and the
        // sentence adds the holiday's name before 班.
        QTest::newRow("a Sunday worked") << QDate(2024, 2, 4) << false << 0 << 6 << "立春" << "班" << true
                                         << "公历2024年2月4日 星期日 农历腊月廿五 立春 春节 班";
        // 1 February 2015 is a Sunday, so this row and the next put the same day at either end of
        // the first row, and only the week's first day differs. The text and sentence must not
        // change with it.
        QTest::newRow("Sunday first: the 1st opens the grid") << QDate(2015, 2, 1) << true << 0 << 0 << "十三" << "" << true
                                                               << "公历2015年2月1日 星期日 农历腊月十三";
        QTest::newRow("Monday first: the 1st ends the first row") << QDate(2015, 2, 1) << false << 0 << 6 << "十三" << ""
                                                                  << true << "公历2015年2月1日 星期日 农历腊月十三";
    }

    void cellsShowTheMonth() {
        QFETCH(QDate, day);
        QFETCH(bool, sundayFirst);
        QFETCH(int, row);
        QFETCH(int, column);
        WindowHarness h;
        MonthPage* page = Page(h);
        page->sundayFirstBox->setChecked(sundayFirst);
        // The QDate of the data row is rebuilt as a sys_days, the day type the page works with.
        page->SelectDay(sys_days{year{day.year()} / day.month() / day.day()});
        QCOMPARE(page->monthGrid->currentIndex().row(), row);
        QCOMPARE(page->monthGrid->currentIndex().column(), column);
        QCOMPARE(Cell(page, row, column, Qt::DisplayRole), QString::number(day.day()));
        QTEST(Cell(page, row, column, MonthGridModel::CellTextRole), "text");
        QTEST(Cell(page, row, column, MonthGridModel::ShiftRole), "shift");
        // Read as a bool, because QTEST compares with the type of the data column, and Cell would
        // give a string.
        QTEST(page->monthGrid->model()->index(row, column).data(MonthGridModel::InMonthRole).toBool(), "inMonth");
        QTEST(Cell(page, row, column, Qt::AccessibleTextRole), "sentence");
    }

    // February 2024's grid opens on Monday 29 January and ends on Sunday 10 March.
    void neighbouringMonthsDaysAreShownDimmed() {
        WindowHarness h;
        MonthPage* page = Page(h);
        page->SelectDay(sys_days{2024y / February / 10});
        const QAbstractItemModel* model = page->monthGrid->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("29"));
        QVERIFY(!model->index(0, 0).data(MonthGridModel::InMonthRole).toBool());
        // Column 3 is three days after 29 January, that is 1 February, the first cell of the month
        // itself.
        QVERIFY(model->index(0, 3).data(MonthGridModel::InMonthRole).toBool());
        // The last of the 6 * 7 = 42 cells lies 41 days after 29 January, which is 10 March.
        QCOMPARE(model->index(5, 6).data().toString(), QStringLiteral("10"));
        QVERIFY(!model->index(5, 6).data(MonthGridModel::InMonthRole).toBool());
    }

    // The arrows move the day, across the month's end too; Page Up and Down
    // the month; Home goes to today; the card follows every move.
    void keysMoveTheDayAndTheCardFollows() {
        const lunova::testing::ClockAt clock;
        WindowHarness h;
        QVERIFY(h.Show());
        MonthPage* page = Page(h);
        // The first run opens on another tab, so the page has to be brought forward before its
        // grid can take the focus and the keys.
        h->pageTabs->setCurrentWidget(page);
        page->SelectDay(sys_days{2024y / February / 29});
        page->monthGrid->setFocus();
        const struct {
            Qt::Key key;
            sys_days day;
            const char* card;
        } steps[] = {
            {Qt::Key_Right, sys_days{2024y / March / 1}, "2024年3月1日"},
            {Qt::Key_Up, sys_days{2024y / February / 23}, "2024年2月23日"},
            {Qt::Key_PageDown, sys_days{2024y / March / 23}, "2024年3月23日"},
            {Qt::Key_PageUp, sys_days{2024y / February / 23}, "2024年2月23日"},
            {Qt::Key_Down, sys_days{2024y / March / 1}, "2024年3月1日"},
            {Qt::Key_Left, sys_days{2024y / February / 29}, "2024年2月29日"},
        };
        // The steps form a chain: each key starts from the day the one before it left, so their
        // order cannot be changed freely. Right goes from 29 February to 1 March, Up goes back
        // seven days to 23 February, and the last step ends on 29 February again.
        for (const auto& step : steps) {
            QTest::keyClick(page->monthGrid, step.key);
            QCOMPARE(page->SelectedDay(), step.day);
            QVERIFY2(page->dayCard->toPlainText().startsWith(QString::fromUtf8(step.card)),
                     qPrintable(page->dayCard->toPlainText().left(20)));
            // The month shown must be that of the selected day, also when an arrow has crossed the
            // month's end.
            const year_month_day ymd{step.day};
            QCOMPARE(page->ShownMonth(), ymd.year() / ymd.month());
        }
        QTest::keyClick(page->monthGrid, Qt::Key_Home);
        QVERIFY(page->monthGrid->currentIndex().data(MonthGridModel::TodayRole).toBool());
        // Slashes and single digits are accepted as well as the ISO form.
        QVERIFY(page->JumpTo(QStringLiteral("2027/2/6")));
        QCOMPARE(page->SelectedDay(), sys_days{2027y / February / 6});
        // 30 February does not exist. The jump reports false and leaves the selection where the
        // last good jump put it, rather than rolling over into March.
        QVERIFY(!page->JumpTo(QStringLiteral("2027-2-30")));
        QCOMPARE(page->SelectedDay(), sys_days{2027y / February / 6});
        // A lunar date goes to its day; one that does not exist says why and stays.
        QVERIFY(page->JumpTo(QStringLiteral("2023年闰二月十五")));
        QCOMPARE(page->SelectedDay(), sys_days{2023y / April / 5});
        // The prefix 农历 makes the same digits a lunar date: 2024-01-01 is then 正月初一, which falls
        // on 10 February 2024.
        QVERIFY(page->JumpTo(QStringLiteral("农历2024-01-01")));
        QCOMPARE(page->SelectedDay(), sys_days{2024y / February / 10});
        QVERIFY(!page->JumpTo(QStringLiteral("2024年正月三十")));
        QCOMPARE(page->SelectedDay(), sys_days{2024y / February / 10});
        // The two days offered are neighbours on either side of the missing one: 正月 begins on 10
        // February, so its 29th and last day is 9 March, and 二月 opens the day after.
        QCOMPARE(page->monthStatus->text(),
                 QStringLiteral("没有农历2024年正月三十：2024年正月只有29天。最近的是2024-03-09（正月廿九）和2024-03-10（二月初一）"));
    }

    // At the almanac's ends only its own days are offered; a lunar date none
    // of whose neighbours it holds is outside it, and the page stays.
    void lunarDatesAtTheAlmanacsEnds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        // For a leap month the year lacks, the same day of the regular month and of the month
        // after are offered. 腊月 of 1899 begins on 1900-01-01, so its 初五 is 5 January.
        QTest::newRow("both days inside") << "农历1899-闰12-05"
                                          << "没有农历1899年闰腊月初五：1899年没有闰月。最近的是1900-01-05（腊月初五）和1900-02-04（正月初五）";
        // The regular 腊月初一 is 2100-12-31, the almanac's last day. The same day a month later lies
        // past the end, so a single date is offered.
        QTest::newRow("one day inside") << "农历2100-闰12-01" << "最近的是2100-12-31（腊月初一）";
        QTest::newRow("before the start") << "农历1899-11-30" << "农历1899年冬月三十不在1900年至2100年间";
        // 腊月 of 2100 begins on the almanac's last day, so whatever follows its 初一 is beyond the
        // end and there is no neighbour to offer.
        QTest::newRow("past the end") << "2100年腊月三十" << "农历2100年腊月三十不在1900年至2100年间";
        QTest::newRow("a leap month past the end") << "农历2100-闰12-15" << "农历2100年闰腊月十五不在1900年至2100年间";
        QTest::newRow("the year after") << "农历2101-闰01-01" << "农历2101年闰正月初一不在1900年至2100年间";
        // Unlike the rows above, this day does exist in its lunar month and only falls after the
        // end. It gets the message for a date out of range, which quotes the text as typed instead
        // of spelling the lunar date.
        QTest::newRow("a day past the end") << "农历2100-12-15" << "“农历2100-12-15”不是1900年至2100年间的日期";
    }
    void lunarDatesAtTheAlmanacsEnds() {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        WindowHarness h;
        MonthPage* page = Page(h);
        // A known day well inside the range, so that a refused jump which moved the selection
        // after all would be noticed.
        page->SelectDay(sys_days{2024y / February / 10});
        QVERIFY(!page->JumpTo(typed));
        QCOMPARE(page->SelectedDay(), sys_days{2024y / February / 10});
        // Compared from the end because one row gives only the tail of the message. For that row
        // it also proves that no second date follows 2100-12-31.
        QVERIFY2(page->monthStatus->text().endsWith(status), qPrintable(page->monthStatus->text()));
    }

    // The almanac's first and last months: the year box holds the almanac's
    // years, the arrows, the keys and the box stop at the end day, whose cell
    // reads out its whole date; a day beyond it, in the grid, carries no text.
    void theAlmanacsEndMonths_data() {
        QTest::addColumn<QDate>("end");
        // The sign picks the button and keys that lead out of the almanac: the previous month,
        // Page Up, Up and Left for -1, their opposites for 1.
        QTest::addColumn<int>("outward");      // -1 the first month, 1 the last
        QTest::addColumn<bool>("sundayFirst");  // so that the grid shows a day beyond the end
        QTest::addColumn<QDate>("beyond");
        QTest::addColumn<QString>("sentence");
        // 1 January 1900 is a Monday. With Monday first it would open the grid and no earlier day
        // would show; with Sunday first, 31 December 1899 takes the first cell.
        QTest::newRow("1900-01") << QDate(1900, 1, 1) << -1 << true << QDate(1899, 12, 31)
                                 << "公历1900年1月1日 星期一 农历腊月初一";
        QTest::newRow("2100-12") << QDate(2100, 12, 31) << 1 << false << QDate(2101, 1, 1)
                                 << "公历2100年12月31日 星期五 农历腊月初一";
    }
    void theAlmanacsEndMonths() {
        QFETCH(QDate, end);
        QFETCH(int, outward);
        QFETCH(bool, sundayFirst);
        QFETCH(QDate, beyond);
        WindowHarness h;
        QVERIFY(h.Show());
        MonthPage* page = Page(h);
        h->pageTabs->setCurrentWidget(page);
        QCOMPARE(page->yearBox->minimum(), 1900);
        QCOMPARE(page->yearBox->maximum(), 2100);
        page->sundayFirstBox->setChecked(sundayFirst);
        const sys_days day{year{end.year()} / end.month() / end.day()};
        const year_month month = year{end.year()} / static_cast<unsigned>(end.month());
        // Repeated after each attempt to leave, since selection, month, year box and card could
        // each move on their own. The check macros return from the lambda only, so it has to
        // return void, and a failure is recorded without ending the slot.
        const auto atTheEnd = [&] {
            QCOMPARE(page->SelectedDay(), day);
            QCOMPARE(page->ShownMonth(), month);
            QCOMPARE(page->yearBox->value(), end.year());
            QVERIFY2(page->dayCard->toPlainText().startsWith(end.toString(QStringLiteral("yyyy年M月d日"))),
                     qPrintable(page->dayCard->toPlainText().left(20)));
        };
        page->SelectDay(day);
        atTheEnd();
        QTEST(page->monthGrid->currentIndex().data(Qt::AccessibleTextRole).toString(), "sentence");
        (outward < 0 ? page->previousMonthButton : page->nextMonthButton)->click();
        atTheEnd();
        page->monthGrid->setFocus();
        // Each key would leave the almanac by a different stride: a month, a week or a day. The
        // selection must stay on the end day for the three of them, not stop at some nearer day.
        for (const Qt::Key key : outward < 0 ? std::vector{Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Left}
                                             : std::vector{Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right}) {
            QTest::keyClick(page->monthGrid, key);
            atTheEnd();
        }
        page->yearBox->setFocus();
        // In a spin box Down lowers the value and Up raises it, so this pushes against the limit
        // the box already stands on.
        QTest::keyClick(page->yearBox, outward < 0 ? Qt::Key_Down : Qt::Key_Up);
        atTheEnd();
        QVERIFY(!page->JumpTo(beyond.toString(Qt::ISODate)));
        QCOMPARE(page->monthStatus->text(),
                 QStringLiteral("“%1”不是1900年至2100年间的日期").arg(beyond.toString(Qt::ISODate)));
        atTheEnd();
        // The grid's day beyond the end: dimmed, without text.
        const QAbstractItemModel* model = page->monthGrid->model();
        // Set when the day beyond is met, so that the check on its text cannot pass merely because
        // the loop found no such cell.
        bool seen = false;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                // The day number alone is not enough, as 31 also occurs in January and 1 in
                // December. Together with being outside the month it fits a single cell: 31
                // December 1899 or 1 January 2101.
                if (cell.data().toString() != QString::number(beyond.day()) || cell.data(MonthGridModel::InMonthRole).toBool())
                    continue;
                seen = true;
                QCOMPARE(cell.data(MonthGridModel::CellTextRole).toString(), QString());
            }
        QVERIFY(seen);
    }

    // 宜 and 忌 of the card are whole, however long.
    void theCardHoldsTheWholeEntry() {
        WindowHarness h;
        MonthPage* page = Page(h);
        // 春节 is a day off as well as a festival, so the card has its festival line besides the
        // entries an ordinary day has.
        page->SelectDay(sys_days{2024y / February / 10});
        const QString card = page->dayCard->toPlainText();
        for (const QString& part : {QStringLiteral("农历正月初一"), QStringLiteral("甲辰年"), QStringLiteral("属龙"),
                                    QStringLiteral("春节 休"), QStringLiteral("冲煞"), QStringLiteral("彭祖百忌"),
                                    QStringLiteral("子时 23:00-00:59")})
            QVERIFY2(card.contains(part), qPrintable(part));
    }

    // The card counts down from the selected day to the next festival, on a
    // festival's day too: 除夕 falls on 2024-02-09, 元宵节 on 2024-02-24.
    void theCardCountsDownToTheNextFestival_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("line");
        // Counted in whole days from the selected day: 5 February plus 14 is 19 February, 雨水, and
        // plus 4 is 9 February, 除夕.
        QTest::newRow("a day without") << QDate(2024, 2, 5) << QStringLiteral("下一节气 下一节日 距雨水14天 距除夕还有4天");
        // A festival does not count as its own next one: from 10 February the card looks on to
        // 元宵节, 14 days later on the 24th.
        QTest::newRow("春节") << QDate(2024, 2, 10) << QStringLiteral("下一节气 下一节日 距雨水9天 距元宵节还有14天");
    }
    void theCardCountsDownToTheNextFestival() {
        QFETCH(QDate, day);
        QFETCH(QString, line);
        WindowHarness h;
        MonthPage* page = Page(h);
        page->SelectDay(sys_days{year{day.year()} / day.month() / day.day()});
        QStringList lines = page->dayCard->toPlainText().split(QLatin1Char('\n'));
        // Runs of blanks shrink to one, because the list is then searched for the whole line and
        // not for a part of it.
        for (QString& text : lines) text = text.simplified();  // the caption stands a wide blank before the text
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // Marked days name the activity among their 宜 and clash with no animal
    // chosen on the 择日 page; dimmed days name it among their 忌.
    void markingAnActivity() {
        WindowHarness h;
        MonthPage* page = Page(h);
        page->SelectDay(sys_days{2024y / February / 1});
        // Branches are numbered from 子 = 0, which makes 马 the sixth, 午. Clashing branches stand
        // six apart, so a day with branch 0 clashes with the animal chosen here.
        h.Choose()->animalBoxes[6]->setChecked(true);  // 马: 子 days clash with it
        page->markActivityEdit->setText(QStringLiteral("嫁娶"));
        const auto* model = qobject_cast<const MonthGridModel*>(page->monthGrid->model());
        int marked = 0, warned = 0;
        // Goes over the 42 cells, the neighbouring months' days included, since these carry marks
        // too. Branches repeat every 12 days, so the grid holds at least three 子 days.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column) {
                const auto mark = static_cast<DayMark>(model->index(row, column).data(MonthGridModel::MarkRole).toInt());
                const auto& record = model->Days().Record(row, column);
                const QString yi = QString::fromUtf8(record.Text(lunova::store::kYiColumn).data());
                const QString ji = QString::fromUtf8(record.Text(lunova::store::kJiColumn).data());
                // Split at the blanks so that the name has to match a whole entry and not a part
                // of a longer one.
                const bool inYi = yi.split(' ').contains(QStringLiteral("嫁娶"));
                const bool inJi = ji.split(' ').contains(QStringLiteral("嫁娶"));
                const bool ziDay = lunova::calendar::DayStemBranch(record.Day()).Branch() == 0;
                // 忌 wins over 宜, and a clash takes away only the mark for 宜: a 子 day that has the
                // activity among its 忌 is still marked as warned.
                QCOMPARE(mark == DayMark::Suits, inYi && !inJi && !ziDay);
                QCOMPARE(mark == DayMark::Warned, inJi);
                marked += mark == DayMark::Suits;
                warned += mark == DayMark::Warned;
            }
        // Without these two checks the loop would pass on a grid with no marks to compare.
        QVERIFY(marked > 0);
        QVERIFY(warned > 0);
        // It says what it marked, of the month's own days, and reads it out by the cell.
        int suits = 0, warnedInMonth = 0, clashing = 0;
        // The counts in the message cover 1 to 29 February only, so they are taken afresh from the
        // day records and not from the marks of the 42 cells.
        for (sys_days day = sys_days{2024y / February / 1}; day <= sys_days{2024y / February / 29}; day += days{1}) {
            const lunova::present::DayRecord record(day);
            const QStringList yi = QString::fromUtf8(record.Text(lunova::store::kYiColumn).data()).split(' ');
            const QStringList ji = QString::fromUtf8(record.Text(lunova::store::kJiColumn).data()).split(' ');
            const bool ziDay = lunova::calendar::DayStemBranch(day).Branch() == 0;
            // The order follows the marks: 忌 is asked first, then a day with 宜 goes to the
            // clashing ones if it is a 子 day. Each day is therefore counted at most once.
            if (ji.contains(QStringLiteral("嫁娶"))) ++warnedInMonth;
            else if (yi.contains(QStringLiteral("嫁娶"))) ++(ziDay ? clashing : suits);
        }
        QString said = QStringLiteral("本月宜嫁娶的有%1天，忌嫁娶的有%2天").arg(suits).arg(warnedInMonth);
        // The part about clashing days is left out when there are none.
        if (clashing > 0) said += QStringLiteral("；另有%1天冲所选属相，未标").arg(clashing);
        QCOMPARE(page->markResult->text(), said);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column) {
                const QModelIndex cell = model->index(row, column);
                const auto mark = static_cast<DayMark>(cell.data(MonthGridModel::MarkRole).toInt());
                const QString sentence = cell.data(Qt::AccessibleTextRole).toString();
                // Checked in both directions: a marked cell says so in its sentence, and an
                // unmarked one must not. The leading blank is the one that separates the parts of
                // the sentence.
                QCOMPARE(sentence.contains(QStringLiteral(" 宜嫁娶")), mark == DayMark::Suits);
                QCOMPARE(sentence.contains(QStringLiteral(" 忌嫁娶")), mark == DayMark::Warned);
            }
        // The button takes the month and the activity to the 择日 page.
        page->chooseButton->click();
        QCOMPARE(h->pageTabs->currentWidget(), h.Choose());
        // The range runs over the whole month shown, to the 29th in a leap year, though a single
        // day was selected.
        QCOMPARE(h.Choose()->fromEdit->date(), QDate(2024, 2, 1));
        QCOMPARE(h.Choose()->toEdit->date(), QDate(2024, 2, 29));
    }

    // 标出宜 says what it did for every kind of text: an almanac name, an
    // everyday word, a name it does not know with the nearest, and nothing.
    void markingSaysWhatItMarked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");  // how it starts
        QTest::newRow("an almanac name") << "祭祀" << "本月宜祭祀的有";
        // The answer repeats the word as typed, not the almanac name it stands for.
        QTest::newRow("an everyday word") << "搬家" << "本月宜搬家的有";
        QTest::newRow("unknown, with the nearest") << "结网子" << "没有名为“结网子”的事项，相近的有：";
        QTest::newRow("unknown, nothing near") << "xyz" << "没有名为“xyz”的事项，也没有相近的";
        QTest::newRow("nothing") << "" << "";
    }
    void markingSaysWhatItMarked() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        WindowHarness h;
        MonthPage* page = Page(h);
        page->SelectDay(sys_days{2024y / February / 1});
        // A known activity is marked first, so the text typed next is a real change. A line edit
        // tells no change when an empty text is set on an empty box, and the last row must show
        // that an earlier result is cleared.
        page->markActivityEdit->setText(QStringLiteral("嫁娶"));
        page->markActivityEdit->setText(typed);
        // Every string starts with an empty one, so the row that expects silence needs a check of
        // its own.
        if (said.isEmpty())
            QVERIFY2(page->markResult->text().isEmpty(), qPrintable(page->markResult->text()));
        else
            QVERIFY2(page->markResult->text().startsWith(said), qPrintable(page->markResult->text()));
        // The legend names every mark.
        for (const QString& mark : {QStringLiteral("宜"), QStringLiteral("忌"), QStringLiteral("今天")})
            QVERIFY2(page->markLegend->text().contains(mark), qPrintable(mark));
    }

    // On the screen: a day warned against keeps its day as dark as any of the
    // month's, with a red corner, so that it is not taken for a neighbouring
    // month's dimmed day; today keeps its own colour while another day is
    // selected.
    void marksAndTodayShowOnTheGrid() {
        // Today is put on the 20th, inside the month shown and away from the 1st, which is
        // selected below. Today's colour can then be seen without the selection over it.
        lunova::testing::ClockAt clock(sys_days{2024y / February / 20});
        WindowHarness h;
        QVERIFY(h.Show());
        MonthPage* page = Page(h);
        h->pageTabs->setCurrentWidget(page);
        page->SelectDay(sys_days{2024y / February / 1});
        page->markActivityEdit->setText(QStringLiteral("嫁娶"));
        const auto* model = qobject_cast<const MonthGridModel*>(page->monthGrid->model());
        // One picture of the whole viewport, taken after the marks are set; visualRect gives
        // viewport coordinates, so cells can be cut straight out of it.
        const QImage grid = page->monthGrid->viewport()->grab().toImage();
        const auto cellImage = [&](int row, int column) {
            // Two pixels are taken off each side to keep the grid lines and the cell's edge out of
            // the measurements.
            return grid.copy(page->monthGrid->visualRect(model->index(row, column)).adjusted(2, 2, -2, -2));
        };
        // The lowest grey value in the picture, from 0 for black to 255 for white; in an
        // unselected cell it comes from the text, so it tells how dark the day is drawn.
        const auto darkest = [](const QImage& image) {
            int least = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
            return least;
        };
        // Adds up the differences of the three channels to allow for blending at edges. Ten off in
        // each channel makes 30 and counts as the colour; fourteen makes 42 and does not.
        const auto holds = [](const QImage& image, const QColor& colour) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor seen = image.pixelColor(x, y);
                    if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                            std::abs(seen.blue() - colour.blue()) < 40)
                        return true;
                }
            return false;
        };
        int warnedRow = -1, warnedColumn = -1, todayRow = -1, todayColumn = -1;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column) {
                const QModelIndex cell = model->index(row, column);
                const auto mark = static_cast<DayMark>(cell.data(MonthGridModel::MarkRole).toInt());
                // Takes the first such cell of the month. Today is passed over because its own
                // colour would mix with what is measured.
                if (mark == DayMark::Warned && cell.data(MonthGridModel::InMonthRole).toBool() &&
                    !cell.data(MonthGridModel::TodayRole).toBool() && warnedRow < 0) {
                    warnedRow = row;
                    warnedColumn = column;
                }
                if (cell.data(MonthGridModel::TodayRole).toBool()) {
                    todayRow = row;
                    todayColumn = column;
                }
            }
        QVERIFY(warnedRow >= 0);
        QVERIFY(todayRow >= 0);
        const QImage warned = cellImage(warnedRow, warnedColumn);
        // This limit and the one for the dimmed day below leave a gap, under 90 against over 110,
        // so the two kinds of day cannot come out alike.
        QVERIFY2(darkest(warned) < 90, qPrintable(QString::number(darkest(warned))));
        QVERIFY(holds(warned, lunova::app::WarnedMarkColor()));
        QVERIFY2(darkest(cellImage(0, 0)) > 110, qPrintable(QString::number(darkest(cellImage(0, 0)))));  // 29 January
        QVERIFY(holds(cellImage(todayRow, todayColumn), lunova::app::TodayColor(page->monthGrid->palette())));

        // Selected, with the focus on the grid, the day warned against shows
        // the selection and its day, its corner no larger than a corner.
        page->monthGrid->setFocus();
        page->SelectDay(model->Days().DayAt(warnedRow, warnedColumn));
        // Grabbed again, since the earlier picture still shows the grid before this day was
        // selected.
        const QImage selected = page->monthGrid->viewport()->grab().toImage().copy(
            page->monthGrid->visualRect(model->index(warnedRow, warnedColumn)).adjusted(2, 2, -2, -2));
        int red = 0;
        // Counts exact matches here, without the tolerance used above, so that blended pixels do
        // not add to the corner's size. In a cut-out of 60 by 48 pixels, fewer than 480 of the
        // 2880 may be red.
        for (int y = 0; y < selected.height(); ++y)
            for (int x = 0; x < selected.width(); ++x) red += selected.pixelColor(x, y) == lunova::app::WarnedMarkColor();
        QVERIFY2(red < selected.width() * selected.height() / 6, qPrintable(QString::number(red)));
        QVERIFY(holds(selected, page->monthGrid->palette().color(QPalette::Highlight)));
    }

    // The printed month holds every day with its lunar day.
    void printingGivesTheMonthOnPaper() {
        QTemporaryDir folder;
        WindowHarness h;
        // Has to be set before the button is clicked, as the printing it starts writes to this
        // path.
        h.printPath = folder.filePath(QStringLiteral("month.pdf"));
        MonthPage* page = Page(h);
        page->SelectDay(sys_days{2024y / February / 10});
        page->printButton->click();
        QCOMPARE(h.printTitles.size(), 1);
        QProcess text;
        // Needs the pdftotext tool on the machine's path. The final dash sends the text to
        // standard output, where it is read below.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), h.printPath, QStringLiteral("-")});
        // Also false when the tool could not be started, so a missing tool fails here and not at
        // the text checks.
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("2024年2月")), qPrintable(printed.left(200)));
        const auto* model = qobject_cast<const MonthGridModel*>(page->monthGrid->model());
        // Five rows reach from 29 January to 3 March and hold the whole of February; the grid's
        // sixth row has only days of March and is not looked for on paper.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 7; ++column) {
                const QModelIndex cell = model->index(row, column);
                QVERIFY(printed.contains(cell.data(Qt::DisplayRole).toString()));
                QVERIFY2(printed.contains(cell.data(MonthGridModel::CellTextRole).toString()),
                         qPrintable(cell.data(MonthGridModel::CellTextRole).toString()));
            }
        QVERIFY(printed.contains(QStringLiteral("休")));
        QVERIFY(printed.contains(QStringLiteral("班")));
    }

    // The preview opens on most of the screen with the page's width filling
    // it, larger than a whole page fitted in.
    void printPreviewOpensAtAReadableZoom() {
        QPrinter printer(QPrinter::HighResolution);
        lunova::app::UseA4Landscape(printer);
        QPrintPreviewDialog dialog(&printer);
        // The preview has no pages of its own: it asks for them with this signal, so the
        // connection is made before the dialog is opened.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [](QPrinter* paper) {
            lunova::app::PrintMonths(*paper, {2024y / February}, lunova::present::WeekStart::Monday);
        });
        lunova::app::OpenAtReadableZoom(dialog);
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(dialog.width() >= screen.width() * 0.8, qPrintable(QString::number(dialog.width())));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // Kept before fitInView, which changes the preview's zoom; the whole-page factor it leaves
        // is what this one is compared with.
        const qreal readable = preview->zoomFactor();
        preview->fitInView();
        QVERIFY2(readable > preview->zoomFactor(), qPrintable(QStringLiteral("%1 %2").arg(readable).arg(preview->zoomFactor())));
        dialog.close();
    }

    // From the second run on, the window opens on the page used last.
    void opensOnThePageUsedLast() {
        // Outlives both windows, which are given the same folder; what the first one stores there
        // is what the second one reads.
        QTemporaryDir settings;
        {
            // The inner block destroys the first window before the second is built, as between two
            // runs of the program.
            WindowHarness h(QString(), settings.path());
            h->pageTabs->setCurrentWidget(Page(h));
            h->close();
        }
        WindowHarness again(QString(), settings.path());
        // A first run opens on the first tab, so standing on 月历 here can only come from the stored
        // settings. The page is looked up in the second window, as the first one's is gone.
        QCOMPARE(again->pageTabs->currentWidget(), Page(again));
    }
};

// Supplies the main function that runs the slots. The moc file is included after it because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MonthPageTest)
#include "MonthPageTest.moc"
