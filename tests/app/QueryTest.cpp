// The three queries on the real database, as a user runs them from the query
// page: what they list, the messages, the all-rows fallback, and the column
// arrangement after each of them.
#include "WindowHarness.h"
#include "OpenToAllFolder.h"
#include "TempPathOverride.h"
#include "TestClock.h"

#include "AlmanacSchema.h"
#include "DayFacts.h"
#include "FactsPanel.h"
#include "FactsText.h"
#include "QtDates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using lunova::testing::ClockAt;
using lunova::testing::WindowHarness;
using lunova::testing::kClockNotHeld;

namespace {

const QString kNotFound = QStringLiteral("对不起没有找到相关信息！");
const QString kChooseYiJi = QStringLiteral("请选择宜忌");
const QString kChooseDate = QStringLiteral("请选择日期");
// The almanac covers 201 years: 201 × 365 = 73365, plus 49 leap days, since 1900 and 2100 are not
// leap years but 2000 is.
constexpr int kAllDays = 73414;

// Builds the expected dates without leading zeros, the way the grid writes them, such as 2013/1/5.
// The list is in calendar order, so comparing it with the grid checks order and completeness
// together.
QStringList DaysOfMonth(int year, int month) {
    QStringList days;
    for (int d = 1; d <= QDate(year, month, 1).daysInMonth(); ++d)
        days << QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(d);
    return days;
}

// After the not-found message: every row from the first day to the last.
void VerifyAllRowsFallback(const WindowHarness& h, const QString& notice = kNotFound) {
    // A failed QCOMPARE returns only from this helper, not from the test that called it. The
    // caller's later checks still run, though the test is already marked as failed.
    QCOMPARE(h.errors, QStringList{});
    QCOMPARE(h.notices, QStringList{notice});
    QCOMPARE(h.Rows(), kAllDays);
    // A model that loads in portions could report fewer rows than it has. Nothing may be left to
    // fetch, so the last row read below really is the end of the data.
    QVERIFY(!h.window().Query()->Results()->canFetchMore(QModelIndex()));
    QCOMPARE(h.DateAt(0), QStringLiteral("1900/1/1"));
    QCOMPARE(h.DateAt(kAllDays - 1), QStringLiteral("2100/12/31"));
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row. Each test makes its own
// window, so the order of the tests carries no list or message from one to the next.
class QueryTest : public QObject {
    Q_OBJECT

private slots:
    void monthQueryListsExactlyThatMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // Dates are texts without leading zeros, so 2013/1 is also the beginning of 2013/10,
        // 2013/11 and 2013/12. A comparison by bare prefix would list four months here instead of
        // one.
        QTest::newRow("January, not October to December too") << 2013 << 1;
        QTest::newRow("October") << 2013 << 10;
        QTest::newRow("leap February") << 2016 << 2;
        QTest::newRow("first month of the data") << 1900 << 1;
        QTest::newRow("last month of the data") << 2100 << 12;
    }
    void monthQueryListsExactlyThatMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        WindowHarness h;
        h.SearchMonth(QString::number(year), QString::number(month));
        QCOMPARE(h.Dates(), DaysOfMonth(year, month));
        QCOMPARE(h->Query()->monthText->text(), QStringLiteral("%1/%2").arg(year).arg(month));
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});
        // A query selects today's row if the list holds it, otherwise the first. These months are
        // expected not to contain today, so row 0 is current.
        QCOMPARE(h.CurrentRow(), 0);
    }

    void monthQueryWithoutDataFallsBackToAllRows_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        // The first two rows are the months directly outside the data, 1899/12 and 2101/1, so a
        // bound that is off by one month shows up here.
        QTest::newRow("before the data") << "1899" << "12";
        QTest::newRow("after the data") << "2101" << "1";
        QTest::newRow("month 13") << "2013" << "13";
        QTest::newRow("month 0") << "2013" << "0";
        // Chinese numerals are not taken as digits and a blank between digits is not dropped,
        // unlike the full-width digits and outer blanks that monthQueryTakesTypedNumbers expects
        // to work.
        QTest::newRow("year not a number") << "二〇一三" << "1";
        QTest::newRow("blanks inside") << "20 13" << "1";
    }
    void monthQueryWithoutDataFallsBackToAllRows() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        WindowHarness h;
        h.SearchMonth(year, month);
        VerifyAllRowsFallback(h);
        // The caption repeats what was typed, even when it is no month: the row with the inner
        // blank must read "20 13/1".
        QCOMPARE(h->Query()->monthText->text(), year + QLatin1Char('/') + month);
    }

    void emptyYearOrMonthAsksForADate() {
        // The first element names its type, std::pair, and the second braced one takes the same
        // type from it. Each pair leaves one box empty and fills the other.
        for (const auto& [year, month] : {std::pair{QString(), QStringLiteral("1")}, {QStringLiteral("2013"), QString()}}) {
            WindowHarness h;
            h.SearchMonth(QStringLiteral("2013"), QStringLiteral("10"));
            // The successful query before gives the grid rows that can be recognised. Clearing the
            // messages after it means that the single notice compared below can only come from the
            // refused query.
            h.ClearMessages();
            h.SearchMonth(year, month);
            QCOMPARE(h.notices, QStringList{kChooseDate});
            QCOMPARE(h.Dates(), DaysOfMonth(2013, 10));  // the grid keeps its rows
        }
    }

    void typingIntoTheBoxesRunsNoQuery() {
        WindowHarness h;
        const QStringList before = h.Dates();
        // keyClicks inserts into whatever the box already holds, so each box is emptied first;
        // otherwise the digits would join the text from start-up.
        h->Query()->yearBox->lineEdit()->clear();
        QTest::keyClicks(h->Query()->yearBox->lineEdit(), QStringLiteral("2013"));
        h->Query()->monthBox->lineEdit()->clear();
        QTest::keyClicks(h->Query()->monthBox->lineEdit(), QStringLiteral("7"));
        // The caption follows each keystroke while the list stays as it was. Only the button's
        // click below may replace the rows, which is why the same boxes are then searched without
        // being typed into again.
        QCOMPARE(h->Query()->monthText->text(), QStringLiteral("2013/7"));
        QCOMPARE(h.Dates(), before);
        QTest::mouseClick(h->Query()->monthSearchButton, Qt::LeftButton);
        QCOMPARE(h.Dates(), DaysOfMonth(2013, 7));
    }

    void dayQueryListsExactlyThatDay_data() {
        QTest::addColumn<QDate>("day");
        // As with months, the text 2013/1/1 begins 2013/1/10 to 2013/1/19, and 2013/1/3 begins
        // 2013/1/30 and 2013/1/31. An exact match is needed to get one row.
        QTest::newRow("1st, not the 10th to 19th too") << QDate(2013, 1, 1);
        QTest::newRow("3rd, not the 30th and 31st too") << QDate(2013, 1, 3);
        QTest::newRow("18 February 2013") << QDate(2013, 2, 18);
        QTest::newRow("29 February") << QDate(2016, 2, 29);
        QTest::newRow("first day of the data") << QDate(1900, 1, 1);
        QTest::newRow("last day of the data") << QDate(2100, 12, 31);
    }
    void dayQueryListsExactlyThatDay() {
        QFETCH(QDate, day);
        WindowHarness h;
        h.PickDay(day.year(), day.month(), day.day());
        // The format has single M and d, so 18 February 2013 becomes 2013/2/18, matching the
        // grid's dates without leading zeros.
        QCOMPARE(h.Dates(), QStringList{day.toString(QStringLiteral("yyyy/M/d"))});
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});
    }

    // What an input method types: full-width digits, blanks around them.
    void monthQueryTakesTypedNumbers_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::newRow("full-width digits") << "２０１３" << "１０";
        QTest::newRow("blanks around") << " 2013 " << "10 ";
        // U+3000 is the full-width blank. It stands before the year and after the month, and the
        // month's digits are full-width too, so this row needs both conversions at once.
        QTest::newRow("ideographic blanks") << "\u30002013" << "１０\u3000";
    }
    void monthQueryTakesTypedNumbers() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        WindowHarness h;
        h.SearchMonth(year, month);
        QCOMPARE(h.notices, QStringList{});
        // All three spellings mean 2013/10, so one expected list serves every row.
        QCOMPARE(h.Dates(), DaysOfMonth(2013, 10));
        h.SearchActivity(year, month, QStringLiteral("宜"), QStringLiteral("嫁娶"));
        QCOMPARE(h.notices, QStringList{});
        // Ten is the count activityQuery expects for the same search typed in plain digits, so the
        // activity query must read its year and month as the month query does.
        QCOMPARE(h.Rows(), 10);
    }

    // The picker offers the almanac's days only.
    void pickerStopsAtTheAlmanacsEnds() {
        WindowHarness h;
        QCOMPARE(h->Query()->dayPicker->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(h->Query()->dayPicker->maximumDate(), QDate(2100, 12, 31));
        h.PickDay(1900, 1, 1);
        h->Query()->dayPicker->setFocus();
        // Down steps the picker's current section back. Whichever section that is, the step would
        // leave the range from 1900/1/1, so the date must stay, and no query for a day without
        // data may run and bring up the not-found notice.
        QTest::keyClick(h->Query()->dayPicker, Qt::Key_Down);
        QCOMPARE(h->Query()->dayPicker->date(), QDate(1900, 1, 1));
        QCOMPARE(h.Dates(), QStringList{QStringLiteral("1900/1/1")});
        QCOMPARE(h.notices, QStringList{});
    }

    void activityQuery_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("yiji");
        QTest::addColumn<QString>("activity");
        // A value of -2 means that days are found but their number is not fixed: the test then
        // requires at least one row and checks what each row holds. Counts of 0 or more are
        // compared exactly.
        QTest::addColumn<int>("rows");  // -1: nothing found
        // When nothing is found, the activities nearest to one the almanac does not know.
        QTest::addColumn<QString>("nearest");
        // The texts every listed day's column holds, parted by spaces; empty: the activity itself.
        QTest::addColumn<QString>("held");
        QTest::newRow("宜 嫁娶 in October 2013") << "2013" << "10" << "宜" << "嫁娶" << 10 << "" << "";
        QTest::newRow("宜 入学 in May 2013: known, so none nearer") << "2013" << "5" << "宜" << "入学" << -1 << "" << "";
        // The percent sign acts as a wildcard, so all 31 days of October are listed. The sign
        // itself need not appear in any day's text, which is why the test looks for no fragment in
        // this case.
        QTest::newRow("% matches every day") << "2013" << "10" << "宜" << "%" << 31 << "" << "";
        QTest::newRow("a fragment matches longer names") << "2013" << "10" << "忌" << "嫁" << -2 << "" << "";
        QTest::newRow("not a year") << "abc" << "10" << "宜" << "嫁娶" << -1 << "" << "";
        // 50000 characters must neither raise an error nor stop the search for a similar name: 嫁娶,
        // which shares the character, is still offered.
        QTest::newRow("longer than any activity") << "2013" << "10" << "宜" << QString(50000, QChar(u'娶')) << -1
                                                  << "嫁娶" << "";
        QTest::newRow("unknown: three nearest") << "2013" << "10" << "宜" << "开始" << -1 << "开光、开市、开池" << "";
        QTest::newRow("unknown: its characters turned") << "2013" << "10" << "忌" << "娶嫁" << -1 << "嫁娶" << "";
        QTest::newRow("unknown, and nothing near") << "2013" << "10" << "宜" << "xyz" << -1 << "" << "";
        // The everyday words mean what they mean to find and to 择日: 结婚 is
        // 嫁娶, not 结网; a word for two names needs the day to hold both.
        QTest::newRow("宜 结婚 is 宜 嫁娶") << "2013" << "10" << "宜" << "结婚" << 10 << "" << "嫁娶";
        // The blank in the last field parts two names, and both must be in the 宜 column of each
        // listed day. Days holding just one of them would fail the fragment check.
        QTest::newRow("宜 搬家 is 宜 移徙 and 入宅") << "2013" << "10" << "宜" << "搬家" << 6 << "" << "移徙 入宅";
        QTest::newRow("忌 搬家 is 忌 移徙 and 入宅") << "2013" << "10" << "忌" << "搬家" << 5 << "" << "移徙 入宅";
        QTest::newRow("宜 開業, Traditional") << "2013" << "10" << "宜" << "開業" << -2 << "" << "开市";
        // Nearest in meaning before spelling: 婚 is part of 结婚 and 订婚.
        QTest::newRow("unknown: nearest in meaning") << "2013" << "10" << "宜" << "婚" << -1 << "嫁娶、纳采、订盟" << "";
        QTest::newRow("unknown: in meaning, then in spelling") << "2013" << "10" << "宜" << "开" << -2 << "" << "";
    }
    void activityQuery() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, yiji);
        QFETCH(QString, activity);
        QFETCH(int, rows);
        QFETCH(QString, nearest);
        QFETCH(QString, held);
        WindowHarness h;
        h.SearchActivity(year, month, yiji, activity);
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(h->Query()->monthText->text(), year + QLatin1Char('/') + month);
        // The notice is the plain message when no name is near, or the message and a second line
        // otherwise. For 开始 that second line is 最接近的事项：开光、开市、开池. The return is needed because the
        // checks below expect no notice and only days of the chosen month.
        if (rows == -1) {
            VerifyAllRowsFallback(h, nearest.isEmpty() ? kNotFound : kNotFound + QStringLiteral("\n最接近的事项：") + nearest);
            return;
        }
        QCOMPARE(h.notices, QStringList{});
        if (rows >= 0) QCOMPARE(h.Rows(), rows);
        // Every listed day lies in the month and names the activity in the chosen column.
        const int column = yiji == QStringLiteral("宜") ? lunova::store::kYiColumn : lunova::store::kJiColumn;
        // Three cases: 移徙 入宅 splits into two fragments that a row must both contain, the percent
        // sign gives an empty list and so leaves only the date check, and anything else is looked
        // for as typed.
        const QStringList fragments = !held.isEmpty()                    ? held.split(QLatin1Char(' '))
                                      : activity == QStringLiteral("%") ? QStringList()
                                                                         : QStringList{activity};
        // The loop below passes trivially on an empty list, so this check is what gives the rows
        // marked -2 their meaning.
        QVERIFY(h.Rows() > 0);
        for (int row = 0; row < h.Rows(); ++row) {
            // The closing slash matters: without it 2013/1 would also accept days of 2013/10.
            QVERIFY(h.DateAt(row).startsWith(year + QLatin1Char('/') + month + QLatin1Char('/')));
            for (const QString& fragment : fragments)
                QVERIFY2(QString::fromUtf8(h->Query()->Results()->RecordAt(row)->Text(static_cast<lunova::store::AlmanacColumn>(column)))
                             .contains(fragment),
                         qPrintable(h.DateAt(row) + QLatin1Char(' ') + fragment));
        }
    }

    // While the not-found message shows, the entry and the facts tell of no
    // day, not of the day shown before the query; after it, of the fallback list's.
    void nothingFoundShowsNoDayWhileItSaysSo() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历2013/1/")));
        QStringList entries;
        QStringList facts;
        // The callback reads the window at the moment of the notice, before the fallback's day is
        // shown. It records into lists rather than comparing at once, because a failed QCOMPARE
        // inside it would leave only the lambda.
        h.onNotice = [&] {
            entries << h->Query()->dayDetail->toPlainText();
            facts << h->Query()->dayFacts->FactLabel(u"Ganzhi")->text();
        };
        h.SearchActivity(QStringLiteral("2013"), QStringLiteral("5"), QStringLiteral("宜"), QStringLiteral("入学"));
        QCOMPARE(h.notices, QStringList{kNotFound});
        // A list with one empty string differs from an empty list, so this also proves that the
        // callback ran, and ran exactly once.
        QCOMPARE(entries, QStringList{QString()});
        QCOMPARE(facts, QStringList{QString()});
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历")));  // the fallback's day
    }

    void activityQueryNeedsYiJiAndActivity_data() {
        QTest::addColumn<QString>("yiji");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing chosen in 宜/忌") << "" << "嫁娶" << "2013" << kChooseYiJi;
        QTest::newRow("empty activity") << "宜" << "" << "2013" << kChooseYiJi;
        QTest::newRow("empty year") << "宜" << "嫁娶" << "" << kChooseDate;
    }
    void activityQueryNeedsYiJiAndActivity() {
        QFETCH(QString, yiji);
        QFETCH(QString, activity);
        QFETCH(QString, year);
        QFETCH(QString, message);
        WindowHarness h;
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        // A query that runs sets this column back to 150. The width of 40 therefore serves as a
        // marker: if it survives, the refused search did not rearrange the columns.
        h->Query()->resultGrid->horizontalHeader()->resizeSection(2, 40);
        h.SearchActivity(year, QStringLiteral("10"), yiji, activity);
        QCOMPARE(h.notices, QStringList{message});
        QCOMPARE(h.Dates(), DaysOfMonth(2013, 1));  // result set and columns as they were
        QCOMPARE(h->Query()->resultGrid->columnWidth(2), 40);
    }

    // Quotes, wildcards and statements typed into the boxes reach the database
    // only as values: no error, no harm, and the data stays whole.
    void typedSqlIsOnlyEverAValue_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("activity");
        const QStringList hostile = {QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("2013'"),
                                     QStringLiteral("' OR '1'='1"), QStringLiteral("1; DROP TABLE data; --"),
                                     QStringLiteral("_"), QStringLiteral("%'--")};
        // Seven texts, each put in one of the three boxes in turn while the other two keep
        // ordinary values, make 21 rows. The text goes in as an argument of addRow's format, not
        // as the format, so its own percent sign is not interpreted.
        for (const QString& text : hostile) {
            QTest::addRow("year %s", qPrintable(text)) << text << "10" << "嫁娶";
            QTest::addRow("month %s", qPrintable(text)) << "2013" << text << "嫁娶";
            QTest::addRow("activity %s", qPrintable(text)) << "2013" << "10" << text;
        }
    }
    void typedSqlIsOnlyEverAValue() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, activity);
        WindowHarness h;
        h.SearchActivity(year, month, QStringLiteral("宜"), activity);
        h.SearchMonth(year, month);
        QCOMPARE(h.errors, QStringList{});
        // Either outcome is accepted here, days found or the all-rows fallback; both leave rows in
        // the list.
        QVERIFY(h.Rows() > 0);
        h.ClearMessages();
        // An ordinary query at the end shows that the table still exists and still holds the whole
        // of October.
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("10"));
        QCOMPARE(h.Dates(), DaysOfMonth(2013, 10));
    }

    void columnsArrangedAfterEveryQuery() {
        WindowHarness h;
        QVERIFY(h.Show());
        QHeaderView* header = h->Query()->resultGrid->horizontalHeader();
        // The nine columns of table data in their places, 编号 hidden, each 150 wide;
        // the lunar date and the day's term or festivals right after 公历.
        const auto verifyArranged = [&] {
            QCOMPARE(header->count(), 11);
            QVERIFY(header->isSectionHidden(0));
            for (int column = 0; column < 9; ++column) {
                // Columns 0 and 1 keep their places and columns 2 to 8 move two to the right, so
                // column 2 stands at 4 and column 8 at 10. That leaves places 2 and 3 for the
                // added columns 9 and 10.
                QCOMPARE(header->visualIndex(column), column < 2 ? column : column + 2);
                // Column 0 is left out because Qt reports a size of 0 for a hidden section.
                if (column > 0) QCOMPARE(header->sectionSize(column), 150);
            }
            QCOMPARE(header->visualIndex(9), 2);
            QCOMPARE(header->visualIndex(10), 3);
            QCOMPARE(h->Query()->Results()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("公历"));
            QCOMPARE(h->Query()->Results()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("凶神宜忌"));
            QCOMPARE(h->Query()->Results()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("农历"));
            QCOMPARE(h->Query()->Results()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("节令"));
        };
        verifyArranged();  // after start-up's query

        // The user's resizing and moving lasts until the next query, whichever it is.
        const std::function<void()> queries[] = {
            [&] { h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1")); },
            [&] { h.PickDay(2013, 2, 18); },
            [&] { h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("嫁娶")); },
            [&] { h.SearchMonth(QStringLiteral("2013"), QStringLiteral("13")); },  // the all-rows fallback
        };
        for (const auto& query : queries) {
            // moveSection takes visual positions, so the logical column 1 is translated first,
            // while resizeSection takes the logical index directly.
            header->moveSection(header->visualIndex(1), 8);
            header->resizeSection(3, 300);
            // Confirms that the change took effect; otherwise the check after the query would
            // prove nothing about restoring the width.
            QCOMPARE(header->sectionSize(3), 300);
            query();
            verifyArranged();
        }
    }

    // As designed every column is 150 wide and the grid scrolls sideways; in
    // a grid wider than its columns, as maximised on a large screen, 宜 and 忌
    // share the rest, after the query and as the window is resized.
    void yiAndJiTakeTheRoomOfAWideGrid_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("resizedAfterQuery");
        QTest::newRow("design size") << QSize(845, 680) << false;
        QTest::newRow("1920x1080, queried there") << QSize(1920, 1080) << false;
        QTest::newRow("1920x1080, resized after the query") << QSize(1920, 1080) << true;
        QTest::newRow("2560x1440, queried there") << QSize(2560, 1440) << false;
    }
    void yiAndJiTakeTheRoomOfAWideGrid() {
        QFETCH(QSize, window);
        QFETCH(bool, resizedAfterQuery);
        using lunova::store::kJiColumn;
        using lunova::store::kYiColumn;
        WindowHarness h;
        QVERIFY(h.Show());
        if (!resizedAfterQuery) h->resize(window);
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        if (resizedAfterQuery) h->resize(window);
        // Lets pending layout and resize events run, so that the widths read below are the settled
        // ones.
        QTest::qWait(20);
        const QTableView* grid = h->Query()->resultGrid;
        const QHeaderView* header = grid->horizontalHeader();
        int others = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column) || column == kYiColumn || column == kJiColumn) continue;
            // The table's own columns are 150 wide and the two added ones 90. Without 宜, 忌 and the
            // hidden column, that is 6 × 150 + 2 × 90 = 1080, so the visible grid must be wider
            // than 1380 before 宜 and 忌 can grow.
            QCOMPARE(header->sectionSize(column), column < lunova::store::kAlmanacColumnCount ? 150 : 90);
            others += header->sectionSize(column);
        }
        // The room is negative when the other columns alone overflow the grid: in the 845 wide
        // window it is below 845 - 1080 = -235.
        const int room = grid->viewport()->width() - others;
        if (room <= 2 * 150) {
            QCOMPARE(grid->columnWidth(kYiColumn), 150);
            QCOMPARE(grid->columnWidth(kJiColumn), 150);
            QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
        } else {
            QVERIFY(grid->columnWidth(kYiColumn) > 150);
            // An odd width cannot be halved evenly: a room of 501 gives 250 and 251, hence the
            // tolerance of one pixel.
            QVERIFY(std::abs(grid->columnWidth(kYiColumn) - grid->columnWidth(kJiColumn)) <= 1);
            QCOMPARE(grid->columnWidth(kYiColumn) + grid->columnWidth(kJiColumn), room);  // no blank room, nothing cut
        }
        // Ties each window size to the branch it should take. Without this, a layout that never
        // left any room would pass through the narrow branch every time.
        QCOMPARE(window.width() > 1900, room > 2 * 150);
    }

    // Whatever the user clicked before, a query's list and the entry below it
    // tell of the same day: today's when the list holds it, else the first.
    void queryShowsTheDayOfTheCurrentRow_data() {
        QTest::addColumn<int>("query");
        QTest::addColumn<QString>("expectedDay");  // empty: today
        QTest::newRow("month") << 0 << QStringLiteral("2014/3/1");
        QTest::newRow("day") << 1 << QStringLiteral("2013/2/18");
        QTest::newRow("宜 嫁娶") << 2 << QStringLiteral("2013/10/5");
        QTest::newRow("the current month") << 3 << QString();
        QTest::newRow("the all-rows fallback") << 4 << QString();
    }
    void queryShowsTheDayOfTheCurrentRow() {
        QFETCH(int, query);
        QFETCH(QString, expectedDay);
        const ClockAt clock;
        // Several rows expect today's date, so the test is skipped when the clock cannot be held,
        // rather than depend on the moment it runs.
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        const QDate today = clock.Today();
        if (expectedDay.isEmpty()) expectedDay = today.toString(QStringLiteral("yyyy/M/d"));
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        // Row 4 of January 2013 is the 5th, as rows count from 0. Clicking it puts a day in the
        // entry that none of the queries below expects, so an entry left over from before is
        // noticed.
        h->Query()->ShowClickedDay(h->Query()->Results()->index(4, 1));
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历2013/1/5 ")));

        switch (query) {
        case 0: h.SearchMonth(QStringLiteral("2014"), QStringLiteral("3")); break;
        case 1: h.PickDay(2013, 2, 18); break;
        case 2: h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("嫁娶")); break;
        case 3: h.SearchMonth(QString::number(today.year()), QString::number(today.month())); break;
        // Month 13 has no data and brings the whole list, which contains today.
        case 4: h.SearchMonth(QStringLiteral("2013"), QStringLiteral("13")); break;
        }
        QCOMPARE(h.DateAt(h.CurrentRow()), expectedDay);
        const QStringList lines = h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n'));
        // The blank after the date keeps 2014/3/1 from matching an entry for 2014/3/10.
        QVERIFY2(lines.first().startsWith(QStringLiteral("公历") + expectedDay + QLatin1Char(' ')), qPrintable(lines.first()));
        QCOMPARE(h->Query()->Results()->headerData(h.CurrentRow(), Qt::Vertical).toString(), QStringLiteral("▶"));
        // The facts beside the list are the same day's.
        const QDate shown = QDate::fromString(expectedDay, QStringLiteral("yyyy/M/d"));
        // The expected facts are worked out from the date alone, not read from the window, so the
        // panel is compared with an independent result.
        const auto facts = lunova::calendar::FactsOf(lunova::present::ToSysDays(shown));
        QVERIFY(facts);
        // The label is looked up by key but the expected text by position, so the first entry of
        // the fact table must stay the one for Ganzhi.
        QCOMPARE(h->Query()->dayFacts->FactLabel(u"Ganzhi")->text(), QString::fromStdString(lunova::present::FactText(lunova::present::DayFactTable()[0], *facts)));
        // A day listed as 宜 嫁娶 must not name the same activity on its 忌 line.
        if (query == 2) {
            const QString ji = lines.filter(QStringLiteral("忌:")).value(0);
            QVERIFY2(!ji.contains(QStringLiteral("嫁娶")), qPrintable(ji));
        }
        // The row shown is in sight, with room after it for the days to come.
        const QRect row = h->Query()->resultGrid->visualRect(h->Query()->Results()->index(h.CurrentRow(), 1));
        // visualRect is in viewport coordinates, so the whole row must lie inside. In the fallback
        // list today is tens of thousands of rows down, and the grid has to scroll to it.
        QVERIFY(h->Query()->resultGrid->viewport()->rect().contains(row));
    }

    // Without a working database the list is empty, and so are the entry and the facts.
    void emptyResultShowsNoDay() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The path leads through an ordinary file as though it were a folder, so no working folder
        // can be created there.
        const QString nowhere = blocker.fileName() + QStringLiteral("/working");
        // Declared before the window so that it is destroyed after it: the override stays in force
        // for the window's whole life.
        const lunova::testing::TempPathOverride temporary(
            lunova::testing::OpenToAllFolder(dir.filePath(QStringLiteral("open-to-all"))));
        WindowHarness h(nowhere);
        h.ClearMessages();
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        // Not even the all-rows fallback can supply rows here, so the list has no current day for
        // the entry and the facts to show.
        QCOMPARE(h.Rows(), 0);
        QCOMPARE(h->Query()->dayDetail->toPlainText(), QString());
        QCOMPARE(h->Query()->dayFacts->FactLabel(u"Ganzhi")->text(), QString());
    }
};

// Supplies main, which creates the application object the widgets need and runs the slots. The
// generated moc file is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(QueryTest)
#include "QueryTest.moc"
