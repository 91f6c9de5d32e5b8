// The 择日 page as people drive it: the range, the activities, the people and
// the options chosen, the days found against the reference tables, the
// current day's entry and facts, the calendar file, the keyboard, the wheel
// and the names for screen readers.
#include "WindowHarness.h"

#include "BirthDates.h"
#include "ChooseDayPage.h"
#include "ElidedLabel.h"
#include "EnvironmentSetting.h"
#include "FactsPanel.h"
#include "FullFileSystem.h"
#include "KnownActivities.h"
#include "ReferenceTable.h"
#include "TestClock.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using lunova::app::ChooseDayPage;
using lunova::testing::ClockAt;
using lunova::testing::WindowHarness;
using lunova::testing::kClockNotHeld;
using lunova::testing::Wheel;

namespace {

// Status text the page shows when a search in a valid range finds no day. A range whose end lies
// before its start gets a different sentence, so nothingFound_data uses this constant for two of
// its three rows.
const QString kNothingFound = QStringLiteral("没有找到合适的日子");

// ---- The reference tables -----------------------------------------------------

struct ReferenceDay {
    QDate date;
    QString lunar;                // 农历
    // Positions matter here. ReferenceDays fills the list in this order, and showsTheCurrentDay
    // pairs texts[i] with its own labels[i], so a change of order must be made in both places.
    QStringList texts;            // 五行, 冲, 宜, 忌, 彭祖百忌, 吉神宜趋, 凶神宜忌
    // The same two cells as texts[2] and texts[3], split into single names so that a test can ask
    // whether one activity is among them instead of searching in running text.
    QStringList yi, ji;           // the names of 宜 and 忌
    QString clashedAnimal;        // the animal of 冲: 冲鸡(辛酉)煞西 clashes with 鸡
    QString dayGod;               // 值神
    bool huangdao = false;
    QString luckyHours;           // the branches of the 吉 hours, parted by blanks
};

// QString::fromStdString reads the bytes as UTF-8, which is what turns the tables' Chinese cells
// into characters that can be compared with the page's texts.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Takes one 时辰 cell, whose hours are parted by '|' and whose fields within an hour are parted by
// blanks. The third field says whether the hour is 吉. The branch comes from the hour's position
// and not from its text: with 吉 in the entries at 0, 1 and 3 the result is "子 丑 卯".
QString LuckyHours(const QString& hours) {
    const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    QStringList lucky;
    const QStringList each = hours.split(QLatin1Char('|'));
    for (int h = 0; h < each.size(); ++h)
        if (each[h].section(QLatin1Char(' '), 2, 2) == QStringLiteral("吉")) lucky << branches.mid(h, 1);
    return lucky.join(QLatin1Char(' '));
}

// The tables are read on the first call and kept in a function-local static, so later tests in the
// same run reuse them and the references handed out stay valid. The two tables are joined by row
// number into one ReferenceDay for each date.
const QList<ReferenceDay>& ReferenceDays() {
    static const QList<ReferenceDay> days = [] {
        const auto almanac = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
        const auto facts = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
        QList<ReferenceDay> read;
        for (std::size_t i = 0; i < almanac.rows.size(); ++i) {
            // Row i of the almanac is taken together with row i of the day facts. Nothing but the
            // position joins them, which is why the dates of both rows are compared below.
            const auto& row = almanac.rows[i];
            const auto& fact = facts.rows.at(i);
            // Looks a cell up by its column title, so the order of the columns in the file does
            // not matter. The lambda holds `row` by reference and is made anew in each turn of the
            // loop.
            const auto column = [&](const char* name) { return Text(row[static_cast<std::size_t>(almanac.Column(name))]); };
            const auto factColumn = [&](const char* name) { return Text(fact[static_cast<std::size_t>(facts.Column(name))]); };
            ReferenceDay day;
            day.date = QDate::fromString(column("公历"), Qt::ISODate);
            // A row missing from one table would shift the facts of all later days by one and make
            // the tests blame the page. qFatal ends the program here instead, before any
            // comparison is made.
            if (factColumn("公历") != column("公历")) qFatal("the reference tables are not in step");
            day.lunar = column("农历");
            for (const char* name : {"五行", "冲", "宜", "忌", "彭祖百忌", "吉神宜趋", "凶神宜忌"}) day.texts << column(name);
            // With SkipEmptyParts an empty cell gives an empty list. Without it the list would
            // hold one empty name, which the searches in the printed text would find anywhere.
            day.yi = column("宜").split(QLatin1Char(' '), Qt::SkipEmptyParts);
            day.ji = column("忌").split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The single character after 冲: from 冲鸡(辛酉)煞西 it takes 鸡. It has to equal the caption
            // of an animal's check box, since ExpectedDates compares the two as text.
            day.clashedAnimal = column("冲").mid(1, 1);
            day.dayGod = factColumn("值神");
            // Any other text in this column counts as 黑道, as the flag has two values and the tests
            // print 黑道 whenever it is false.
            day.huangdao = factColumn("黄道黑道") == QStringLiteral("黄道");
            day.luckyHours = LuckyHours(factColumn("时辰"));
            read << day;
        }
        return read;
    }();
    return days;
}

// A plain walk through the table, ending in qFatal when the date is not there; qFatal does not
// return, so no value is needed after it. Tests may therefore ask only for dates the tables cover.
const ReferenceDay& ReferenceDayOf(QDate date) {
    for (const ReferenceDay& day : ReferenceDays())
        if (day.date == date) return day;
    qFatal("no reference day %s", qPrintable(date.toString(Qt::ISODate)));
}

// What the page should list for a choice, read from the reference tables: the
// days whose 宜 names every activity, that clash with none of the animals, and
// that meet the options, by the options' captions.
QStringList ExpectedDates(QDate from, QDate to, const QStringList& activities, const QStringList& animals,
                          const QStringList& options) {
    // The days come out in the order of the table, and the tests compare them with the page's list
    // as whole lists, so the order of the rows is checked along with their dates. A start after
    // the end gives an empty list.
    QStringList dates;
    for (const ReferenceDay& day : ReferenceDays()) {
        if (day.date < from || day.date > to) continue;
        bool chosen = !animals.contains(day.clashedAnimal);
        // The activities are joined by "and": one that is missing from 宜 rules the day out. With
        // no activity the loop does nothing, so a day is then judged by its clash and the options
        // alone, and the 忌 option has no effect.
        for (const QString& activity : activities) {
            chosen = chosen && day.yi.contains(activity);
            if (options.contains(QStringLiteral("忌中有所选事项的不选"))) chosen = chosen && !day.ji.contains(activity);
        }
        if (options.contains(QStringLiteral("只看黄道日"))) chosen = chosen && day.huangdao;
        // Qt counts Monday as 1 and Sunday as 7, so 6 and above are Saturday and Sunday.
        if (options.contains(QStringLiteral("只看周末"))) chosen = chosen && day.date.dayOfWeek() >= 6;
        // Month and day carry no leading zero, as in 2013/10/6, because the result is compared as
        // text with the first column of the page's list.
        if (chosen) dates << day.date.toString(QStringLiteral("yyyy/M/d"));
    }
    return dates;
}

// ---- The page, driven as a user does --------------------------------------------

// Shows the window and opens the page by its tab.
ChooseDayPage* OpenPage(WindowHarness& h) {
    // Gives null when the window does not show or the tab holds another kind of page. A QVERIFY in
    // this helper could not end the calling test, so callers check the pointer themselves before
    // using it.
    if (!h.Show()) return nullptr;
    return qobject_cast<ChooseDayPage*>(h.ClickTab(h.TabCaption(QStringLiteral("TabSheet4"))));
}

// Reads the rows from top to bottom, including those hidden by the filter, so the result is in the
// list's order and not in the order of ticking.
QStringList TickedActivities(ChooseDayPage* page) {
    QStringList ticked;
    for (int row = 0; row < page->activityList->count(); ++row)
        if (page->activityList->item(row)->checkState() == Qt::Checked) ticked << page->activityList->item(row)->text();
    return ticked;
}

// The three options that ExpectedDates has a rule for, found there by their captions. The page's
// daysOffBox is not among them, so Choose leaves it as it is and ChoicesShown does not report it.
QList<QCheckBox*> OptionBoxes(ChooseDayPage* page) {
    return {page->huangdaoBox, page->weekendsBox, page->notAmongJiBox};
}

// Sets the choice as a whole: an activity, animal or option that is not named gets unticked, so a
// second call does not add to the first. The birth dates and byBirthBox are left alone, and
// nothing is searched until Find. Names are matched by their exact text.
void Choose(ChooseDayPage* page, QDate from, QDate to, const QStringList& activities,
            const QStringList& animals = {}, const QStringList& options = {}) {
    page->fromEdit->setDate(from);
    page->toEdit->setDate(to);
    for (int row = 0; row < page->activityList->count(); ++row) {
        QListWidgetItem* item = page->activityList->item(row);
        item->setCheckState(activities.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    for (QCheckBox* animal : page->animalBoxes) animal->setChecked(animals.contains(animal->text()));
    for (QCheckBox* option : OptionBoxes(page)) option->setChecked(options.contains(option->text()));
}

void Find(ChooseDayPage* page) { QTest::mouseClick(page->findButton, Qt::LeftButton); }

// All the page's choices but the range, a line each, to compare as a whole.
QStringList ChoicesShown(ChooseDayPage* page) {
    // The animals are listed in the order of the page's boxes, so 虎 and 鼠 ticked in that order
    // still read "animals 鼠 虎".
    QStringList animals;
    for (QCheckBox* animal : page->animalBoxes)
        if (animal->isChecked()) animals << animal->text();
    QStringList births;
    // Date and animal are joined without a blank, giving "1988-06-01属龙" for one person. The rows
    // are reported even while byBirthBox is off, so a test can see that the dates are kept.
    for (int row = 0; row < page->birthDates->Count(); ++row)
        births << page->birthDates->Picker(row)->date().toString(Qt::ISODate) + page->birthDates->AnimalLabel(row)->text();
    QStringList options;
    for (QCheckBox* option : OptionBoxes(page))
        if (option->isChecked()) options << option->text();
    return {page->tickedActivities->text(), QStringLiteral("animals ") + animals.join(QLatin1Char(' ')),
            QStringLiteral("by birth ") + (page->byBirthBox->isChecked() ? QStringLiteral("on ") : QStringLiteral("off ")) +
                births.join(QLatin1Char(' ')),
            QStringLiteral("options ") + options.join(QLatin1Char(' '))};
}

// These two days bound the range most tests search. The month lies within the reference tables,
// and the counts written into the tests, such as ten days for 嫁娶, hold for this range alone.
const QDate kOctober1(2013, 10, 1);
const QDate kOctober31(2013, 10, 31);

// The days of October 2013 good for weddings: ten in the reference table.
void FindWeddingDays(ChooseDayPage* page) {
    // The defaults of Choose clear the animals and the options, so the ten days are found whatever
    // was ticked before, as long as no birth date counts: Choose does not touch those.
    Choose(page, kOctober1, kOctober31, {QStringLiteral("嫁娶")});
    Find(page);
}

// Asks the model and not the view, so rows scrolled out of sight can be read too. The columns are
// 0 公历, 1 星期, 2 农历, 3 值神, 4 节日 and 5 吉时.
QString Cell(const ChooseDayPage* page, int row, int column) {
    const QAbstractItemModel* model = page->dayGrid->model();
    return model->data(model->index(row, column)).toString();
}

int ListedCount(const ChooseDayPage* page) { return page->dayGrid->model()->rowCount(); }

// Column 0 holds the date in the form ExpectedDates writes, so the two lists can be compared
// without converting either.
QStringList ListedDates(const ChooseDayPage* page) {
    QStringList dates;
    for (int row = 0; row < ListedCount(page); ++row) dates << Cell(page, row, 0);
    return dates;
}

// An empty memo gives one empty line and not an empty list, since QString::split keeps empty parts
// by default.
QStringList MemoLines(const ChooseDayPage* page) { return page->dayDetail->toPlainText().split(QLatin1Char('\n')); }

// The control whose part has the focus (a picker's focus may sit in its line edit).
QWidget* FocusedControl(const QList<QWidget*>& controls) {
    // Climbs from the widget with the focus through its parents until one is in the list, so a
    // focused line edit inside a picker is reported as the picker.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (controls.contains(w)) return w;
    // With no listed control above it, the focused widget itself is returned, so that a failed
    // comparison tells where the focus went. It is null when nothing has the focus.
    return QApplication::focusWidget();
}

// Chinese arrives as an input method commits it, a word at a time.
void TypeChinese(QWidget* box, const QString& text) {
    // sendEvent hands the event over before it returns, so the text is in the box when the next
    // line of the test runs. An event with an empty commit string adds nothing.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// A widget without an accessible interface gives an empty name, which
// everyControlHasItsOwnAccessibleName counts as a failure, the same as an interface that has no
// name.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

// Qt Test runs the private slots in order of declaration; a slot ending in _data fills the table
// whose rows are fed to the slot of the same name through QFETCH. Each test makes its own
// WindowHarness, so ticks and lists do not pass from one to the next. Expected days come from the
// reference tables, with counts written by hand as a second check.
class ChoosePageTest : public QObject {
    Q_OBJECT

private slots:
    void isTheFourthTab() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Tabs are counted from 0, so index 3 is the fourth.
        QCOMPARE(h->pageTabs->indexOf(page), 3);
        QCOMPARE(h.TabCaption(QStringLiteral("TabSheet4")), QStringLiteral("择日"));
        QCOMPARE(page->objectName(), QStringLiteral("TabSheet4"));
        QVERIFY(page->isVisible());
    }

    // It lists what the almanac knows, each to tick, and opens on a year from today with nothing found yet.
    void opensReadyToChoose() {
        // Made before the window, since the page takes its range from today's date when it opens.
        // When the clock does not hold, the test is skipped and not compared with a day it cannot
        // rely on.
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // The list must follow the order of KnownActivities as well as its content, because row n
        // is compared with entry n.
        const auto& known = lunova::calendar::KnownActivities();
        QCOMPARE(page->activityList->count(), static_cast<int>(known.size()));
        for (int row = 0; row < page->activityList->count(); ++row) {
            const QListWidgetItem* item = page->activityList->item(row);
            QCOMPARE(item->text(), QString::fromUtf8(known[static_cast<std::size_t>(row)]));
            QCOMPARE(item->checkState(), Qt::Unchecked);
        }
        const QDate today = clock.Today();
        QCOMPARE(page->fromEdit->date(), today);
        // The range includes both ends, so a year from 2013-10-01 ends on 2014-09-30; without
        // addDays(-1) the same calendar day would be in it twice.
        QCOMPARE(page->toEdit->date(), today.addYears(1).addDays(-1));
        QCOMPARE(ListedCount(page), 0);
        QVERIFY(!page->saveButton->isEnabled());
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});
    }

    void pickersKeepToTheAlmanac_data() {
        QTest::addColumn<QString>("picker");
        QTest::newRow("start") << "DateEdit_From";
        QTest::newRow("end") << "DateEdit_To";
        QTest::newRow("birth") << "DateEdit_Birth";
    }
    void pickersKeepToTheAlmanac() {
        QFETCH(QString, picker);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Found by object name, so that one body serves the three pickers. Renaming a picker makes
        // findChild return null and fails the row.
        auto* edit = page->findChild<QDateEdit*>(picker);
        QVERIFY(edit);
        QCOMPARE(edit->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(edit->maximumDate(), QDate(2100, 12, 31));
        QVERIFY(edit->calendarPopup());
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/M/d"));
        // A date set from code outside the range is moved to the nearest limit: 1899-06-01 becomes
        // 1900-01-01, and 2101-06-01 becomes 2100-12-31. The birth picker must do so too, though
        // it is still disabled at this point.
        edit->setDate(QDate(1899, 6, 1));
        QCOMPARE(edit->date(), QDate(1900, 1, 1));
        edit->setDate(QDate(2101, 6, 1));
        QCOMPARE(edit->date(), QDate(2100, 12, 31));
    }

    void listsTheDaysFound_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("activities");
        QTest::addColumn<QStringList>("animals");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("count");  // as counted in the reference table by hand
        const QStringList wedding = {QStringLiteral("嫁娶")};
        QTest::newRow("嫁娶") << kOctober1 << kOctober31 << wedding << QStringList() << QStringList() << 10;
        QTest::newRow("嫁娶, not for a 虎: no 申 day") << kOctober1 << kOctober31 << wedding << QStringList{"虎"}
                                                     << QStringList() << 9;
        QTest::newRow("嫁娶 at weekends") << kOctober1 << kOctober31 << wedding << QStringList() << QStringList{"只看周末"}
                                          << 4;
        QTest::newRow("嫁娶 on 黄道 days") << kOctober1 << kOctober31 << wedding << QStringList()
                                           << QStringList{"只看黄道日"} << 3;
        QTest::newRow("嫁娶 and 开市") << kOctober1 << kOctober31 << QStringList{"嫁娶", "开市"} << QStringList()
                                       << QStringList() << 4;
        // The option takes none of the four days away: they are the days of the row above, and on
        // none of them does 忌 hold 嫁娶 or 开市.
        QTest::newRow("嫁娶 and 开市, neither among 忌") << kOctober1 << kOctober31 << QStringList{"嫁娶", "开市"}
                                                         << QStringList() << QStringList{"忌中有所选事项的不选"} << 4;
        // 1 October 2013 was a Tuesday, so the seven days hold one Saturday, the 5th, and one
        // Sunday, the 6th. With no activity given, the weekend option is the only thing that
        // filters.
        QTest::newRow("no activity: the weekend of the first week") << kOctober1 << QDate(2013, 10, 7) << QStringList()
                                                                    << QStringList() << QStringList{"只看周末"} << 2;
    }
    void listsTheDaysFound() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, activities);
        QFETCH(QStringList, animals);
        QFETCH(QStringList, options);
        QFETCH(int, count);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        Choose(page, from, to, activities, animals, options);
        Find(page);
        const QStringList expected = ExpectedDates(from, to, activities, animals, options);
        // Checks the expectation before the page: a mistake in ExpectedDates or a changed table
        // shows up here against the hand count, so a failure on the next line points to the page.
        QCOMPARE(expected.size(), count);
        QCOMPARE(ListedDates(page), expected);
        QCOMPARE(page->statusLabel->text(), QStringLiteral("找到%1天").arg(count));
        QCOMPARE(page->dayGrid->currentIndex().row(), 0);  // the first day current, with its entry shown
        QVERIFY2(page->dayDetail->toPlainText().startsWith(QStringLiteral("公历%1 农历").arg(expected.first())),
                 qPrintable(page->dayDetail->toPlainText()));
        QVERIFY(page->saveButton->isEnabled());
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});
    }

    // Each row tells its day's weekday, lunar date, officer god, festivals and 吉 hours.
    void rowsTellTheirDay() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // An empty list of activities lets through each day of the range, so row n is October 1
        // plus n days and can be looked up in the tables directly.
        Choose(page, kOctober1, QDate(2013, 10, 7), {});
        Find(page);
        QCOMPARE(ListedCount(page), 7);
        const QStringList weekdays = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
        for (int row = 0; row < 7; ++row) {
            const ReferenceDay& day = ReferenceDayOf(kOctober1.addDays(row));
            QCOMPARE(Cell(page, row, 0), day.date.toString(QStringLiteral("yyyy/M/d")));
            // dayOfWeek counts from 1 and the list from 0: Tuesday is 2 and takes entry 1, 星期二.
            QCOMPARE(Cell(page, row, 1), weekdays[day.date.dayOfWeek() - 1]);
            QCOMPARE(Cell(page, row, 2), day.lunar);
            // In the list the god stands without a label, followed by the kind of day in ASCII
            // brackets; the facts panel puts 值神: in front of the same text.
            QCOMPARE(Cell(page, row, 3), day.dayGod + (day.huangdao ? QStringLiteral("(黄道)") : QStringLiteral("(黑道)")));
            // 国庆节 is the week's one festival: 重阳 falls on the 13th.
            QCOMPARE(Cell(page, row, 4), row == 0 ? QStringLiteral("国庆节") : QString());
            QCOMPARE(Cell(page, row, 5), day.luckyHours);
        }
        const QAbstractItemModel* model = page->dayGrid->model();
        QStringList titles;
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"公历", "星期", "农历", "值神", "节日", "吉时"}));
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(page->dayGrid->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // The list names the lunar months as people do; the entry below it keeps
    // the detail's own names.
    void listNamesTheLunarMonthsTheCustomaryWay() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Three places where the two namings differ: the twelfth month, the first month and a leap
        // month. 9 and 10 February 2013 are neighbours on either side of the lunar new year.
        const struct {
            QDate date;
            const char* listed;
            const char* detail;
        } days[] = {
            {QDate(2013, 2, 9), "腊月廿九", "蜡月廿九"},
            {QDate(2013, 2, 10), "正月初一", "一月初一"},
            {QDate(2014, 10, 24), "闰九月初一", "闰九初一"},
        };
        for (const auto& day : days) {
            // A range of one day with no activity and no option has exactly that day as its
            // result, so row 0 is known to be the day under test.
            Choose(page, day.date, day.date, {});
            Find(page);
            QCOMPARE(ListedCount(page), 1);
            QCOMPARE(Cell(page, 0, 2), QString::fromUtf8(day.listed));
            QCOMPARE(MemoLines(page).value(0), QStringLiteral("公历%1 农历%2")
                                                   .arg(day.date.toString(QStringLiteral("yyyy/M/d")),
                                                        QString::fromUtf8(day.detail)));
        }
    }

    // Finding nothing says so, lists nothing and shows no day, whatever the list held before.
    void nothingFound_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("animals");
        QTest::addColumn<QString>("status");
        QTest::newRow("a day not for weddings") << kOctober1 << kOctober1 << QStringList() << kNothingFound;
        // A day clashes with one of the twelve animals, so with all twelve ticked no day is left,
        // whatever its 宜 says.
        QTest::newRow("every animal's clash avoided")
            << kOctober1 << kOctober31 << QStringList{"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"}
            << kNothingFound;
        QTest::newRow("an end before the start") << kOctober31 << kOctober1 << QStringList()
                                                 << QStringLiteral("结束日期早于起始日期，没有可找的日子");
    }
    void nothingFound() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, animals);
        QFETCH(QString, status);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Fills the list, the entry and the facts first. On a page just opened they would be empty
        // anyway, and the checks below would pass without the search having cleared anything.
        FindWeddingDays(page);
        QCOMPARE(ListedCount(page), 10);
        Choose(page, from, to, {QStringLiteral("嫁娶")}, animals);
        Find(page);
        QCOMPARE(ListedCount(page), 0);
        QCOMPARE(page->statusLabel->text(), status);
        QCOMPARE(page->dayDetail->toPlainText(), QString());
        QCOMPARE(page->dayFacts->FactLabel(u"DayGod")->text(), QString());
        QVERIFY(!page->saveButton->isEnabled());
        QVERIFY(!page->printButton->isEnabled());
        QCOMPARE(h.notices, QStringList{});  // said on the page, not in a box
        QCOMPARE(h.errors, QStringList{});
    }

    // The entry and the facts follow the current row, moved by a click or by the arrow keys.
    void showsTheCurrentDay_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("click") << false;
        QTest::newRow("arrow keys") << true;
    }
    void showsTheCurrentDay() {
        QFETCH(bool, byKeys);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        FindWeddingDays(page);
        const int row = 2;
        if (byKeys) {
            // The search has made row 0 current, so two presses of Down lead to row 2, the row
            // that the other case clicks.
            page->dayGrid->setFocus();
            for (int step = 0; step < row; ++step) QTest::keyClick(page->dayGrid, Qt::Key_Down);
        } else {
            // visualRect is given in the coordinates of the viewport, which is also the widget
            // that receives the grid's mouse events, so the click goes there and not to the grid
            // itself.
            const QRect cell = page->dayGrid->visualRect(page->dayGrid->model()->index(row, 1));
            QTest::mouseClick(page->dayGrid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QCOMPARE(page->dayGrid->currentIndex().row(), row);

        // The date is read back from the row that was reached, so the test need not know which day
        // is third in the list.
        const QDate date = QDate::fromString(Cell(page, row, 0), QStringLiteral("yyyy/M/d"));
        const ReferenceDay& day = ReferenceDayOf(date);
        const QStringList lines = MemoLines(page);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], QStringLiteral("公历%1 农历%2").arg(date.toString(QStringLiteral("yyyy/M/d")), day.lunar));
        const QString rule(76, QLatin1Char('='));
        QCOMPARE(lines[1], rule);
        const QStringList texts = {lines[2], lines[3], lines[5], lines[6], lines[8], lines[9], lines[10]};
        const QStringList labels = {"五行", "冲", "宜", "忌", "彭祖百忌", "吉神宜趋", "凶神宜忌"};
        // Label, ASCII colon and the table's text make up the whole line, so extra or missing
        // blanks would fail as well.
        for (int i = 0; i < labels.size(); ++i) QCOMPARE(texts[i], labels[i] + QLatin1Char(':') + day.texts[i]);
        QVERIFY(page->dayDetail->isReadOnly());
        QCOMPARE(page->dayFacts->FactLabel(u"DayGod")->text(),
                 QStringLiteral("值神:%1(%2)").arg(day.dayGod, day.huangdao ? QStringLiteral("黄道") : QStringLiteral("黑道")));
    }

    // The wheel over the days found moves the current day, as on the first
    // page, so the day shown below never scrolls out of sight.
    void wheelMovesTheCurrentDay() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        FindWeddingDays(page);
        QCOMPARE(page->dayGrid->currentIndex().row(), 0);
        // One notch of the wheel is 120, and a negative value turns it down. One notch over the
        // rows and one over the scroll bar move the current day from row 0 to row 2, so both
        // places are shown to act the same.
        for (QWidget* target : {page->dayGrid->viewport(), static_cast<QWidget*>(page->dayGrid->verticalScrollBar())})
            Wheel(target, -120);
        QCOMPARE(page->dayGrid->currentIndex().row(), 2);
        Wheel(page->dayGrid->viewport(), 120);
        QCOMPARE(page->dayGrid->currentIndex().row(), 1);
        QVERIFY(MemoLines(page).value(0).contains(Cell(page, 1, 0)));
    }

    // A birth date stands for the animal of its lunar year, which turns on 正月初一.
    void birthDateAddsItsAnimal_data() {
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QString>("animal");
        // The first date lies after the new year of 1988 and gives 龙. The second lies sixteen days
        // before it, so it still belongs to the lunar year that began in 1987 and gives 兔.
        QTest::newRow("after 春节 1988") << QDate(1988, 6, 1) << "龙";
        QTest::newRow("before 春节 1988 (17 February)") << QDate(1988, 2, 1) << "兔";
    }
    void birthDateAddsItsAnimal() {
        QFETCH(QDate, born);
        QFETCH(QString, animal);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        QVERIFY(!page->birthEdit->isEnabled());
        QTest::mouseClick(page->byBirthBox, Qt::LeftButton);
        QVERIFY(page->birthEdit->isEnabled());
        page->birthEdit->setDate(born);
        QCOMPARE(page->birthAnimal->text(), QStringLiteral("属") + animal);
        // Choose unticks the animal boxes but keeps the birth date, so the one animal to avoid in
        // this search comes from the date.
        Choose(page, kOctober1, kOctober31, {QStringLiteral("嫁娶")});
        Find(page);
        // The animal of the birth date is handed over as if its box had been ticked: the two ways
        // of naming an animal must give the same days.
        const QStringList expected = ExpectedDates(kOctober1, kOctober31, {QStringLiteral("嫁娶")}, {animal}, {});
        QCOMPARE(expected.size(), 9);  // one of the ten clashes with it
        QCOMPARE(ListedDates(page), expected);
    }

    // Each birth date stands for a person whose clash to avoid: all of them
    // count, and a row taken away no longer does.
    void severalPeople() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        lunova::app::BirthDates* births = page->birthDates;
        QTest::mouseClick(page->byBirthBox, Qt::LeftButton);
        page->birthEdit->setDate(QDate(1988, 6, 1));
        QTest::mouseClick(births->addBirthButton, Qt::LeftButton);
        QCOMPARE(births->Count(), 2);
        // The names count people from 1 and the first has no number, so Picker(1), the second row,
        // is DateEdit_Birth2.
        auto* second = page->findChild<QDateEdit*>(QStringLiteral("DateEdit_Birth2"));
        QCOMPARE(second, births->Picker(1));
        QVERIFY(second->hasFocus());  // the new person's date comes next
        second->setDate(QDate(1986, 6, 1));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("Label_BirthAnimal2"))->text(), QStringLiteral("属虎"));
        QCOMPARE(page->birthAnimal->text(), QStringLiteral("属龙"));

        // Searches again with the animal boxes cleared and returns the page's days beside the
        // table's. `animals` goes to the expectation alone; what the page avoids comes from the
        // birth rows as they stand at the call.
        const auto listedFor = [&](const QStringList& animals) {
            Choose(page, kOctober1, kOctober31, {QStringLiteral("嫁娶")});
            Find(page);
            const QStringList expected = ExpectedDates(kOctober1, kOctober31, {QStringLiteral("嫁娶")}, animals, {});
            return std::pair{ListedDates(page), expected};
        };
        const auto [both, bothExpected] = listedFor({QStringLiteral("龙"), QStringLiteral("虎")});
        QCOMPARE(both, bothExpected);
        QCOMPARE(both.size(), 8);  // each of the two clashes with one of the ten days

        QTest::mouseClick(births->RowButton(1), Qt::LeftButton);
        QCOMPARE(births->Count(), 1);
        // The removed row's widgets may be deleted only when the event loop runs again, so the
        // test waits for the picker to go and does not look just once.
        QTRY_VERIFY(!page->findChild<QDateEdit*>(QStringLiteral("DateEdit_Birth2")));
        const auto [one, oneExpected] = listedFor({QStringLiteral("龙")});
        QCOMPARE(one, oneExpected);
        QCOMPARE(one.size(), 9);

        QTest::mouseClick(page->byBirthBox, Qt::LeftButton);  // no date counts then
        // The first person's date is still in its row, but with the box off it no longer filters,
        // so all ten days are back.
        QCOMPARE(listedFor({}).first.size(), 10);
    }

    // "+" adds people while the dates count and the band has room; the first
    // row stays.
    void addingPeopleHasItsBounds() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        lunova::app::BirthDates* births = page->birthDates;
        QVERIFY(!births->addBirthButton->isEnabled());
        page->byBirthBox->setChecked(true);
        // One row is there from the start, so kMostPeople - 1 clicks fill the band. The button has
        // to be enabled before each of them and disabled after the last.
        for (int people = 1; people < lunova::app::BirthDates::kMostPeople; ++people) {
            QVERIFY(births->addBirthButton->isEnabled());
            QTest::mouseClick(births->addBirthButton, Qt::LeftButton);
        }
        QCOMPARE(births->Count(), lunova::app::BirthDates::kMostPeople);
        QVERIFY(!births->addBirthButton->isEnabled());
        page->byBirthBox->setChecked(false);
        // Unticking the box disables the rows without removing them: Count() is still kMostPeople,
        // so the loop looks at the full band.
        for (int row = 0; row < births->Count(); ++row) {
            QVERIFY(!births->Picker(row)->isEnabled());
            QVERIFY(!births->RowButton(row)->isEnabled());
        }
        page->byBirthBox->setChecked(true);
        // Row 0 cannot be removed, even by a direct call: the count stays the same. Other code can
        // therefore rely on a first row being there.
        births->RemoveRow(0);
        QCOMPARE(births->Count(), lunova::app::BirthDates::kMostPeople);
        QTest::mouseClick(births->RowButton(1), Qt::LeftButton);
        QVERIFY(births->addBirthButton->isEnabled());
        // The rows after it move up and take its number.
        QCOMPARE(births->Picker(1)->objectName(), QStringLiteral("DateEdit_Birth2"));
        // Row indices count from 0 and names from 1, so the last row's number equals the count.
        // Had the rows kept their old numbers after the removal, the last would be one too high.
        QCOMPARE(births->RowButton(births->Count() - 1)->objectName(),
                 QStringLiteral("Button_RemoveBirth%1").arg(births->Count()));
    }

    // The next run comes back with the last run's choices, an emptied one
    // too; the range opens on today all the same.
    void remembersTheChoices() {
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        // The three windows below share this folder, and through it the choices of one run reach
        // the next. It has to outlive all of them.
        QTemporaryDir settings;
        const QStringList everything = {QStringLiteral("已选：嫁娶 入宅"), QStringLiteral("animals 鼠 虎"),
                                        QStringLiteral("by birth on 1988-06-01属龙 1986-06-01属虎"),
                                        QStringLiteral("options 只看黄道日 忌中有所选事项的不选")};
        // Serves twice: as what a page shows with no settings stored, and as what the second run
        // leaves behind. 1990-01-01 lies before that year's lunar new year, so its animal is 蛇.
        const QStringList nothing = {QStringLiteral("已选：无"), QStringLiteral("animals "),
                                     QStringLiteral("by birth off 1990-01-01属蛇"), QStringLiteral("options ")};
        const QList<std::function<void(ChooseDayPage*)>> choose = {
            [](ChooseDayPage* page) {
                Choose(page, kOctober1, kOctober31, {QStringLiteral("嫁娶"), QStringLiteral("入宅")},
                       {QStringLiteral("虎"), QStringLiteral("鼠")},
                       {QStringLiteral("只看黄道日"), QStringLiteral("忌中有所选事项的不选")});
                QTest::mouseClick(page->byBirthBox, Qt::LeftButton);
                page->birthEdit->setDate(QDate(1988, 6, 1));
                QTest::mouseClick(page->birthDates->addBirthButton, Qt::LeftButton);
                page->birthDates->Picker(1)->setDate(QDate(1986, 6, 1));
            },
            [](ChooseDayPage* page) {
                Choose(page, kOctober1, kOctober31, {});
                // The second row is removed while byBirthBox is still on, because unticking the
                // box disables the row's button and the click would then do nothing.
                QTest::mouseClick(page->birthDates->RowButton(1), Qt::LeftButton);
                page->birthEdit->setDate(QDate(1990, 1, 1));
                // The box came back ticked from the first run, so this click turns it off, whereas
                // the same click in the first run turned it on.
                QTest::mouseClick(page->byBirthBox, Qt::LeftButton);
            },
        };
        const QList<QStringList> chosen = {everything, nothing};
        for (int run = 0; run < choose.size(); ++run) {
            WindowHarness h(QString(), settings.path());
            ChooseDayPage* page = OpenPage(h);
            QVERIFY(page);
            // Checked before anything is changed: the first run must show an untouched page, the
            // second what the first one left.
            QCOMPARE(ChoicesShown(page), run == 0 ? nothing : chosen[run - 1]);
            // The run before chose October 2013. Seeing today here shows that the range is not
            // among the things remembered.
            QCOMPARE(page->fromEdit->date(), clock.Today());
            choose[run](page);
            QCOMPARE(ChoicesShown(page), chosen[run]);
            h->close();
        }
        // A third window, opened only to look. It shows that the emptied choice was stored over
        // the full one; if it had not been, the first run's choices would return.
        WindowHarness last(QString(), settings.path());
        ChooseDayPage* page = OpenPage(last);
        QVERIFY(page);
        QCOMPARE(ChoicesShown(page), nothing);
        QCOMPARE(ListedCount(page), 0);  // nothing is searched until asked
        QCOMPARE(last.notices, QStringList{});
    }

    void savesTheDaysAsACalendar() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        QTemporaryDir folder;
        h.savePath = folder.filePath(QStringLiteral("weddings.ics"));
        FindWeddingDays(page);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        QCOMPARE(h.suggestedPaths.size(), 1);
        // The suggested name is built from the range searched, not from the first and last day
        // found. The file itself goes to the path the harness gives as the dialog's answer.
        QCOMPARE(QFileInfo(h.suggestedPaths.first()).fileName(), QStringLiteral("择日-20131001-20131031.ics"));
        QCOMPARE(h.errors, QStringList{});

        QFile file(h.savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ics = QString::fromUtf8(file.readAll());
        QVERIFY(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        QVERIFY(ics.endsWith(QStringLiteral("END:VCALENDAR\r\n")));
        // Counting the line with its CRLF ending checks the line ends that iCalendar asks for as
        // well as the number of events.
        QCOMPARE(ics.count(QStringLiteral("BEGIN:VEVENT\r\n")), 10);
        QCOMPARE(ics.count(QStringLiteral("END:VEVENT\r\n")), 10);
        QStringList uids;
        // With MultilineOption, ^ and $ match at each line. The \r before the line feed is named
        // outside the brackets, so it stays out of the captured UID.
        const QRegularExpression uid(QStringLiteral("^UID:(.*)\r$"), QRegularExpression::MultilineOption);
        for (auto match = uid.globalMatch(ics); match.hasNext();) uids << match.next().captured(1);
        QStringList expected;
        for (const QString& date : ListedDates(page))
            expected << QDate::fromString(date, QStringLiteral("yyyy/M/d")).toString(QStringLiteral("yyyyMMdd")) +
                            QStringLiteral("@almanac.lunova");
        QCOMPARE(uids, expected);
        // Each summary leads with what was chosen for.
        QCOMPARE(ics.count(QStringLiteral("\r\nSUMMARY:宜嫁娶 · ")), 10);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("weddings.ics")});
    }

    // The printed list, read back from its PDF: the choice as its heading,
    // then every day found, in order, with its lunar date and 宜 and 忌.
    void printsTheDaysFound() {
        QTemporaryDir folder;
        WindowHarness h;
        // Set before the print button is clicked: the harness prints to this path as PDF, and the
        // test reads the file back from there.
        h.printPath = folder.filePath(QStringLiteral("chosen.pdf"));
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        Choose(page, kOctober1, kOctober31, {QStringLiteral("嫁娶")}, {QStringLiteral("马")}, {QStringLiteral("只看黄道日")});
        Find(page);
        QVERIFY(ListedCount(page) > 0);
        QTest::mouseClick(page->printButton, Qt::LeftButton);
        QCOMPARE(h.printTitles, QStringList{QStringLiteral("择日　宜嫁娶　2013-10-01 至 2013-10-31")});

        QProcess text;
        // With -raw, pdftotext keeps the text in the order it was written to the page, which the
        // ordered search below depends on; "-" sends the text to standard output. The test needs
        // the tool installed: if it does not start, the wait fails.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), h.printPath, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        // pdftotext gives the ideographic blank as a plain one.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).remove(QLatin1Char('\n'));
        QVERIFY2(printed.startsWith(QStringLiteral("择日 宜嫁娶 2013-10-01 至 2013-10-31不冲属马；只看黄道日；找到%1天")
                                        .arg(ListedCount(page))),
                 qPrintable(printed.left(200)));
        // `at` only moves forward: each text is searched for after the end of the one before, so a
        // name that stands in an earlier row cannot pass for one missing here.
        qsizetype at = 0;
        for (int row = 0; row < ListedCount(page); ++row) {
            const ReferenceDay& day = ReferenceDayOf(QDate::fromString(Cell(page, row, 0), QStringLiteral("yyyy/M/d")));
            // The lunar date is taken from the page's list and not from the table, since the list
            // writes some months by other names than the table does.
            const QStringList expected = QStringList{day.date.toString(Qt::ISODate), Cell(page, row, 2)} + day.yi + day.ji;
            for (const QString& text : expected) {
                const qsizetype found = printed.indexOf(text, at);
                QVERIFY2(found >= 0, qPrintable(day.date.toString(Qt::ISODate) + QStringLiteral(": ") + text));
                at = found + text.size();
            }
        }
        QCOMPARE(h.errors, QStringList{});
    }

    // The line of ticked activities, longer than its room, ends in "…" and
    // tells the whole as its tip; so does the filter's hint.
    void aLongChoiceEndsInAnEllipsis() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // text() of this label is the whole line while ShownText() is what fits into its width, so
        // the test needs the label's own type to see the shortened form.
        auto* line = qobject_cast<lunova::app::ElidedLabel*>(page->tickedActivities);
        QVERIFY(line);
        QStringList ticked;
        for (int row = 0; row < 20; ++row) {
            page->activityList->item(row)->setCheckState(Qt::Checked);
            ticked << page->activityList->item(row)->text();
        }
        const QString whole = QStringLiteral("已选：") + ticked.join(QLatin1Char(' '));
        QCOMPARE(line->text(), whole);
        QCOMPARE(line->toolTip(), whole);
        QVERIFY2(line->ShownText().endsWith(QStringLiteral("…")), qPrintable(line->ShownText()));
        // Without its last character, the "…", the shown text must be the beginning of the whole,
        // so nothing was dropped from the middle.
        QVERIFY(whole.startsWith(line->ShownText().chopped(1)));
        // Leaves row 1 as the only one ticked. The line is short again and must be shown in full,
        // without the ellipsis of the long choice.
        page->activityList->item(0)->setCheckState(Qt::Unchecked);
        for (int row = 2; row < 20; ++row) page->activityList->item(row)->setCheckState(Qt::Unchecked);
        QCOMPARE(line->ShownText(), QStringLiteral("已选：") + page->activityList->item(1)->text());
        QCOMPARE(page->activityFilter->toolTip(), page->activityFilter->placeholderText());
    }

    // A list of any length prints, a page after another: every page opens
    // with the column titles and ends with its number, and each day's row
    // stands whole on one page, its date first, then its 宜 and 忌 in full
    // before the next day's date.
    void printedRowsStayWholeWithTheirDates() {
        QTemporaryDir folder;
        WindowHarness h;
        h.printPath = folder.filePath(QStringLiteral("chosen.pdf"));
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        Choose(page, QDate(2013, 1, 1), QDate(2016, 12, 31), {});
        Find(page);
        // Three years of 365 days and the leap year 2016 with 366 make 1461, the whole span of the
        // reference tables.
        QCOMPARE(ListedCount(page), 1461);
        QTest::mouseClick(page->printButton, Qt::LeftButton);
        QCOMPARE(h.printTitles.size(), 1);
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), h.printPath, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        // pdftotext ends each page with a form feed, so splitting leaves an empty part after the
        // last page; counted as a page, it would fail the checks for titles and page number.
        if (pages.last().trimmed().isEmpty()) pages.removeLast();
        // Makes sure that the list really runs over many pages, since the rules about page breaks
        // would hold for a single page without being tested.
        QVERIFY2(pages.size() > 50, qPrintable(QString::number(pages.size())));
        // Chinese characters are not word characters for this pattern, so \b still matches where a
        // date touches Chinese text once the blanks are removed.
        static const QRegularExpression isoDate(QStringLiteral("\\b(\\d{4}-\\d{2}-\\d{2})\\b"));
        const QString titles = QStringLiteral("公历星期农历值神节日吉时宜忌");
        // Carried over from page to page, so a day lost, repeated or out of order at a page break
        // fails at the next date compared.
        QDate next(2013, 1, 1);
        for (qsizetype number = 0; number < pages.size(); ++number) {
            QString shown = pages[number];
            shown.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
            // The first page starts with the heading; its last part, 找到1461天, is seven characters
            // long, so the text from there on begins with the column titles as on the other pages.
            if (number == 0) shown = shown.mid(shown.indexOf(QStringLiteral("找到1461天")) + 7);  // after the heading
            const QString where = QStringLiteral("page %1").arg(number + 1);
            QVERIFY2(shown.startsWith(titles), qPrintable(where + QStringLiteral(": ") + shown.left(40)));
            const QString foot = QStringLiteral("第%1页").arg(number + 1);
            QVERIFY2(shown.endsWith(foot), qPrintable(where + QStringLiteral(": ") + shown.right(40)));
            // Cuts off the titles in front and the page number behind, both just checked, and
            // leaves nothing but the rows.
            shown = shown.mid(titles.size(), shown.size() - titles.size() - foot.size());
            QList<QRegularExpressionMatch> dates;
            for (const QRegularExpressionMatch& match : isoDate.globalMatch(shown)) dates << match;
            // The first thing under the titles must be a date. Text before it would be the rest of
            // a row begun on the page before.
            QVERIFY2(!dates.isEmpty() && dates.first().capturedStart() == 0, qPrintable(where + QStringLiteral(": ") + shown.left(40)));
            for (qsizetype i = 0; i < dates.size(); ++i) {
                QCOMPARE(dates[i].captured(1), next.toString(Qt::ISODate));
                const ReferenceDay& day = ReferenceDayOf(next);
                // A row reaches to the next date or, for the last on the page, to the end of the
                // page's text. If a row were split, its remaining words would be on the next page
                // and not be found here.
                const qsizetype end = i + 1 < dates.size() ? dates[i + 1].capturedStart() : shown.size();
                const QString row = shown.mid(dates[i].capturedStart(), end - dates[i].capturedStart());
                qsizetype at = 0;
                for (const QString& word : day.yi + day.ji) {
                    const qsizetype found = row.indexOf(word, at);
                    QVERIFY2(found >= 0, qPrintable(where + QStringLiteral(" ") + next.toString(Qt::ISODate) +
                                                    QStringLiteral(": ") + word + QStringLiteral(" in ") + row));
                    at = found + word.size();
                }
                next = next.addDays(1);
            }
        }
        // After 2016-12-31 was matched, `next` stands one day further. An earlier date would mean
        // that the pages ended before the list did.
        QCOMPARE(next, QDate(2017, 1, 1));
    }

    // A cancelled dialog writes nothing and says nothing; a file that cannot
    // be written is reported by its path and why, in words the user can act on.
    void writesNothingWhenItCannot_data() {
        QTest::addColumn<QString>("name");    // under the folder; empty, the dialog is cancelled
        QTest::addColumn<QString>("reason");  // %1 the folder; empty, no report
        QTest::newRow("cancelled") << "" << "";
        QTest::newRow("a folder that is a file") << "a-file/weddings.ics" << "%1/a-file不是文件夹";
        QTest::newRow("a missing folder") << "missing/weddings.ics" << "文件夹%1/missing不存在";
        QTest::newRow("a folder in the file's place") << "a-folder" << "%1/a-folder是文件夹，不是文件";
        QTest::newRow("a folder it may not write") << "locked/weddings.ics" << "没有在文件夹%1/locked中写文件的权限";
    }
    void writesNothingWhenItCannot() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // File permissions do not stop root, so the write would succeed and the row could not show
        // the failure it is about.
        if (name.startsWith(QStringLiteral("locked/")) && ::geteuid() == 0) QSKIP("root may write any folder");
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a-folder")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
        // Read and execute let the test enter the folder and list it, as the check for leftovers
        // needs; without the write bit no file can be made in it.
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
        // An empty path from the harness stands for a dialog that was cancelled.
        h.savePath = name.isEmpty() ? QString() : folder.filePath(name);
        FindWeddingDays(page);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        QCOMPARE(h.suggestedPaths.size(), 1);
        // Hidden entries are listed too, so a temporary file left behind would show. The two
        // folders are looked into separately, as this list does not go below the top level.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("a-file"), QStringLiteral("a-folder"), QStringLiteral("locked")}));
        QVERIFY(QDir(folder.filePath(QStringLiteral("a-folder"))).isEmpty());
        QVERIFY(QDir(folder.filePath(QStringLiteral("locked"))).isEmpty());
        // The inner arg puts the folder into the reason, the outer one puts path and reason into
        // the sentence. For a folder /tmp/x the third row expects
        // 日历没有保存到/tmp/x/missing/weddings.ics：文件夹/tmp/x/missing不存在。
        const QStringList expected =
            reason.isEmpty() ? QStringList()
                             : QStringList{QStringLiteral("日历没有保存到%1：%2。")
                                               .arg(QDir::toNativeSeparators(h.savePath),
                                                    reason.arg(QDir::toNativeSeparators(folder.path())))};
        QCOMPARE(h.errors, expected);
        QCOMPARE(ListedCount(page), 10);  // the days stay listed
        // Gives the owner the write bit back before the temporary folder is removed at the end of
        // the test.
        QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // On a full disk the save is reported as failed, and an older file of
    // that name keeps every byte it had; no temporary file is left beside it.
    // A file of a few days is written at once, as the save ends: the case
    // that passed for saved with nothing in it.
    void aFullDiskKeepsTheOlderFile_data() {
        QTest::addColumn<QDate>("to");          // from 2013-10-01, 嫁娶
        QTest::addColumn<QByteArray>("older");  // the file's content before the save; empty, no file
        const QByteArray older("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n");
        // The range ends on 6 October, which leaves two of the month's ten wedding days and so a
        // small file; the last row writes all ten.
        QTest::newRow("two days over an older file") << QDate(2013, 10, 6) << older;
        QTest::newRow("two days, no file before") << QDate(2013, 10, 6) << QByteArray();
        QTest::newRow("ten days over an older file") << kOctober31 << older;
    }
    void aFullDiskKeepsTheOlderFile() {
        QFETCH(QDate, to);
        QFETCH(QByteArray, older);
        lunova::testing::FullFileSystem disk;
        // Where such a disk cannot be set up, the reason is given as the skip message, so the run
        // tells why the case was not tried.
        if (!disk.Unavailable().isEmpty()) QSKIP(qPrintable(disk.Unavailable()));
        const QString name = QStringLiteral("weddings.ics");
        QVERIFY(disk.FillAfter(name, older));
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        h.savePath = disk.FilePath(name);
        Choose(page, kOctober1, to, {QStringLiteral("嫁娶")});
        Find(page);
        QVERIFY(ListedCount(page) > 0);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        // The reason is the system's own text for ENOSPC, taken from strerror at run time, so the
        // test does not depend on the wording or the language.
        QCOMPARE(h.errors, QStringList{QStringLiteral("日历没有保存到%1：%2。")
                                           .arg(QDir::toNativeSeparators(h.savePath), QString::fromLocal8Bit(std::strerror(ENOSPC)))});
        QVERIFY2(!page->statusLabel->text().contains(QStringLiteral("已保存")), qPrintable(page->statusLabel->text()));
        // An empty answer means that the disk holds what it held before the save; otherwise the
        // text tells the difference and becomes the failure message.
        const QString changed = disk.ChangedFrom(name, older);
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    // A file saved over keeps the mode it had, a new one gets the umask's, and either holds the days.
    void aSavedFileHasTheModeItShould_data() {
        // umask can be read only by setting it, so it is set to some value and put back at once.
        // The value set in between does not matter, as no file is made meanwhile.
        const mode_t umask = ::umask(022);
        ::umask(umask);
        QTest::addColumn<int>("older");     // the older file's mode; -1, no file
        QTest::addColumn<int>("expected");
        // New files start from 0666 with the umask's bits taken away: a umask of 022 gives 0644.
        // Computed from the umask in force, the row holds in any environment.
        QTest::newRow("a new file") << -1 << static_cast<int>(0666 & ~umask);
        QTest::newRow("a file only its owner reads") << 0600 << 0600;
        QTest::newRow("a file its group reads") << 0640 << 0640;
    }
    void aSavedFileHasTheModeItShould() {
        QFETCH(int, older);
        QFETCH(int, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("weddings.ics"));
        if (older >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("older") == 5);
            file.close();
            // The mode is set explicitly, since the one the file was created with depends on the
            // umask.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(older)), 0);
        }
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        h.savePath = path;
        FindWeddingDays(page);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        QCOMPARE(h.errors, QStringList{});
        QVERIFY(page->statusLabel->text().contains(QStringLiteral("已保存")));
        struct stat saved {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &saved), 0);
        // st_mode also holds the file type. The mask 07777 keeps the permission bits together with
        // set-uid, set-gid and sticky, so one of those turning up would fail too.
        QCOMPARE(static_cast<int>(saved.st_mode & 07777), expected);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ics = QString::fromUtf8(file.readAll());
        QVERIFY(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        QVERIFY(ics.endsWith(QStringLiteral("END:VCALENDAR\r\n")));
        QCOMPARE(ics.count(QStringLiteral("BEGIN:VEVENT\r\n")), 10);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("weddings.ics")});
    }

    // The dialog opens in the documents folder, or in the home folder when
    // there is none, never in a folder that does not exist.
    void offersAFolderThatExists_data() {
        QTest::addColumn<bool>("documents");
        QTest::newRow("with a documents folder") << true;
        QTest::newRow("without one") << false;
    }
    void offersAFolderThatExists() {
        QFETCH(bool, documents);
        QTemporaryDir home;
        // Home and configuration are both moved to the temporary folder before the window is made.
        // Otherwise the user's own home, or a documents folder named in their configuration, would
        // decide what the dialog suggests.
        const lunova::testing::EnvironmentSetting homeVariable("HOME", home.path());
        const lunova::testing::EnvironmentSetting configVariable("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
        if (documents) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        FindWeddingDays(page);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        QCOMPARE(h.suggestedPaths.size(), 1);
        const QFileInfo suggested(h.suggestedPaths.first());
        QCOMPARE(suggested.fileName(), QStringLiteral("择日-20131001-20131031.ics"));
        // Without a documents folder the suggestion must be the home folder itself, and not
        // home/Documents, which does not exist in that case.
        QCOMPARE(suggested.path(), documents ? home.filePath(QStringLiteral("Documents")) : home.path());
    }

    // Enter in a box of the choice, or on a focused 查找, runs the search; in
    // the filter box it first ticks the activity typed.
    void enterRunsTheSearch_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("filter box") << "Edit_ActivityFilter" << int(Qt::Key_Return);
        QTest::newRow("start picker") << "DateEdit_From" << int(Qt::Key_Return);
        QTest::newRow("end picker, keypad Enter") << "DateEdit_To" << int(Qt::Key_Enter);
        QTest::newRow("activity list") << "List_Activities" << int(Qt::Key_Return);
        QTest::newRow("an option") << "Check_Weekends" << int(Qt::Key_Return);
        QTest::newRow("查找, Return") << "Button_Find" << int(Qt::Key_Return);
        QTest::newRow("查找, Enter") << "Button_Find" << int(Qt::Key_Enter);
    }
    void enterRunsTheSearch() {
        QFETCH(QString, control);
        QFETCH(int, key);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        const bool typing = control == QStringLiteral("Edit_ActivityFilter");
        // In the filter row nothing is ticked beforehand, so the tick checked below can come only
        // from Enter. The other rows start with 嫁娶 ticked and test the search alone.
        Choose(page, kOctober1, kOctober31, typing ? QStringList() : QStringList{QStringLiteral("嫁娶")});
        auto* widget = page->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        if (typing) TypeChinese(widget, QStringLiteral("嫁娶"));
        // The key goes to whatever has the focus and not to `widget`, as a picker may pass its
        // focus on to a part of itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(TickedActivities(page), QStringList{QStringLiteral("嫁娶")});
        QCOMPARE(ListedCount(page), 10);
        QCOMPARE(page->statusLabel->text(), QStringLiteral("找到10天"));
        QVERIFY(!page->weekendsBox->isChecked());  // Enter ticks no box
        QCOMPARE(page->activityFilter->text(), QString());
    }

    // Typing narrows the list to the names that hold the text, or that the
    // everyday word typed stands for.
    void filterNarrowsTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");  // empty: every name that holds the text
        QTest::newRow("part of a name") << "嫁" << QStringList{"嫁娶"};
        QTest::newRow("part of several") << "开" << QStringList();
        // Neither name contains 搬家, so this row passes only if the word's meaning is looked up and
        // not just its characters.
        QTest::newRow("an everyday word") << "搬家" << QStringList{"入宅", "移徙"};
        QTest::newRow("nothing") << "" << QStringList();
    }
    void filterNarrowsTheList() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        page->activityFilter->setFocus();
        TypeChinese(page->activityFilter, typed);
        // Rows that name their result use it as it stands; for the others the loop collects the
        // names holding the text. Every name holds the empty text, so the last row expects the
        // whole list.
        QStringList expected = shown;
        QStringList listed;
        for (int row = 0; row < page->activityList->count(); ++row) {
            const QListWidgetItem* item = page->activityList->item(row);
            if (shown.isEmpty() && item->text().contains(typed)) expected << item->text();
            if (!item->isHidden()) listed << item->text();
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(listed, expected);

        page->activityFilter->clear();
        for (int row = 0; row < page->activityList->count(); ++row) QVERIFY(!page->activityList->item(row)->isHidden());
    }

    // Enter in the filter box ticks what the text names: a name, the names of
    // an everyday word, or the one name that holds it; then the search runs.
    void enterTicksWhatIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("ticked");  // in the list's order
        QTest::newRow("a name") << "嫁娶" << QStringList{"嫁娶"};
        QTest::newRow("the only name that holds it") << "嫁" << QStringList{"嫁娶"};
        QTest::newRow("an everyday word") << "结婚" << QStringList{"嫁娶"};
        QTest::newRow("a word for two names") << "搬家" << QStringList{"入宅", "移徙"};
        // The blanks must be dropped before the lookup, since " 装修 " with them is no known word.
        QTest::newRow("blanks around") << " 装修 " << QStringList{"动土", "修造"};
        QTest::newRow("an engagement") << "订婚" << QStringList{"纳采", "订盟"};
    }
    void enterTicksWhatIsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, ticked);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        Choose(page, kOctober1, kOctober31, {});
        page->activityFilter->setFocus();
        TypeChinese(page->activityFilter, typed);
        QTest::keyClick(page->activityFilter, Qt::Key_Return);
        QCOMPARE(TickedActivities(page), ticked);
        QCOMPARE(page->activityFilter->text(), QString());
        // A word for two names narrows the search, as a day needs both: 搬家 finds the days whose 宜
        // has 入宅 and also 移徙.
        const QStringList expected = ExpectedDates(kOctober1, kOctober31, ticked, {}, {});
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ListedDates(page), expected);
    }

    // Text that names no activity, or several, ticks nothing and searches
    // nothing: it stays, and the status tells the nearest names.
    void enterOnAnUnknownNameTellsTheNearest_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        // 开市 first, by meaning: 开 is part of the everyday words 开业 and 开张.
        QTest::newRow("held by several names") << "开" << "没有名为“开”的事项，相近的有：开市、开光、开池";
        QTest::newRow("part of an everyday word") << "婚" << "没有名为“婚”的事项，相近的有：嫁娶、纳采、订盟";
        QTest::newRow("like some names") << "开始" << "没有名为“开始”的事项，相近的有：开光、开市、开池";
        QTest::newRow("like none") << "跑步" << "没有名为“跑步”的事项，也没有相近的";
    }
    void enterOnAnUnknownNameTellsTheNearest() {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        FindWeddingDays(page);
        // The choice is changed after the search without searching again. If Enter ran a search
        // after all, 1 October with no activity would give one row, and the check for ten would
        // fail.
        Choose(page, kOctober1, kOctober1, {});
        page->activityFilter->setFocus();
        TypeChinese(page->activityFilter, typed);
        QTest::keyClick(page->activityFilter, Qt::Key_Return);
        QCOMPARE(TickedActivities(page), QStringList{});
        QCOMPARE(page->activityFilter->text(), typed);
        QCOMPARE(page->statusLabel->text(), status);
        QCOMPARE(ListedCount(page), 10);  // the days found before stay
        QCOMPARE(h.notices, QStringList{});
    }

    // The wheel over a picker changes its date only once it has the focus.
    void wheelOverAnUnfocusedPickerChangesNothing_data() {
        QTest::addColumn<QString>("picker");
        QTest::newRow("start") << "DateEdit_From";
        QTest::newRow("end") << "DateEdit_To";
        QTest::newRow("birth") << "DateEdit_Birth";
    }
    void wheelOverAnUnfocusedPickerChangesNothing() {
        QFETCH(QString, picker);
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // The birth picker is disabled while this box is off, and its date would then stay the
        // same for that reason and not because the focus is elsewhere.
        page->byBirthBox->setChecked(true);
        auto* edit = page->findChild<QDateEdit*>(picker);
        QVERIFY(edit);
        page->dayGrid->setFocus();
        const QDate date = edit->date();
        for (int i = 0; i < 3; ++i) Wheel(edit, -120);
        QCOMPARE(edit->date(), date);
        // The wheel must not bring the focus to the picker either; if it did, the next notch would
        // change the date.
        QVERIFY(page->dayGrid->hasFocus());

        edit->setFocus();
        // The counterpart: with the focus the same notch does change the date, so the check above
        // did not pass merely because the wheel events never took effect.
        Wheel(edit, -120);
        QVERIFY(edit->date() != date);
    }

    void tabOrder() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Focus is given only within an active window, so the test waits for it before it moves
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        page->byBirthBox->setChecked(true);  // its pickers take part only then
        QTest::mouseClick(page->birthDates->addBirthButton, Qt::LeftButton);  // a second person's row
        FindWeddingDays(page);                // and 打印 and 保存 once there are days
        QList<QWidget*> expected = {page->fromEdit, page->toEdit, page->activityFilter,
                                    page->activityList};
        for (QCheckBox* animal : page->animalBoxes) expected << animal;
        expected << page->byBirthBox << page->birthEdit << page->birthDates->addBirthButton
                 << page->birthDates->Picker(1) << page->birthDates->RowButton(1) << page->huangdaoBox << page->weekendsBox
                 << page->daysOffBox << page->notAmongJiBox << page->findButton << page->dayGrid
                 << page->printButton << page->saveButton << page->dayDetail;
        page->fromEdit->setFocus();
        QCOMPARE(FocusedControl(expected), page->fromEdit);
        // Each step starts from the control before, already confirmed, so the first wrong stop is
        // the one reported. The object names are compared, which makes the failure message
        // readable.
        for (int i = 1; i < expected.size(); ++i) {
            // In a picker, Tab goes through its year, month and day before it leaves.
            const int presses = qobject_cast<QDateEdit*>(expected[i - 1]) ? 3 : 1;
            for (int press = 0; press < presses; ++press) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedControl(expected)->objectName(), expected[i]->objectName());
        }
    }

    // Every control of the page has a name to be read out, each its own.
    void everyControlHasItsOwnAccessibleName() {
        WindowHarness h;
        ChooseDayPage* page = OpenPage(h);
        QVERIFY(page);
        // Opens up what is disabled or absent on a new page: a second person's row, whose controls
        // need names different from the first's, and the buttons that need a list of days.
        page->byBirthBox->setChecked(true);
        QTest::mouseClick(page->birthDates->addBirthButton, Qt::LeftButton);
        FindWeddingDays(page);
        QStringList names;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // Leaves out what the keyboard cannot reach by itself: hidden widgets, those that take
            // no focus and those that pass it on to another.
            if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
            if (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget) continue;
            if (widget->parentWidget() == page->dayFacts) continue;  // the facts panel names its own
            const QString name = AccessibleName(widget);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
            // Two controls with the same name could not be told apart by ear, so a name already
            // collected fails and is printed.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        QCOMPARE(AccessibleName(page->fromEdit), QStringLiteral("择日：起始日期"));
        QCOMPARE(AccessibleName(page->toEdit), QStringLiteral("择日：结束日期"));
        // The button that clears the filter shows once there is something to clear.
        page->activityFilter->setText(QStringLiteral("嫁"));
        QStringList clearButtons;
        // QLineEdit makes its clear button itself, as a QToolButton child, so it is found by type
        // and not through a member of the page. Just one may be visible.
        for (QToolButton* button : page->activityFilter->findChildren<QToolButton*>())
            if (button->isVisible()) clearButtons << AccessibleName(button);
        QCOMPARE(clearButtons, QStringList{QStringLiteral("清除筛选")});
    }
};

// Supplies a main() that makes the QApplication the widgets need and runs the slots. The .moc file
// has to be included after the class, as a class with Q_OBJECT defined in a .cpp file has its
// generated code there.
QTEST_MAIN(ChoosePageTest)
#include "ChoosePageTest.moc"
