// The window's date pickers as people use them: a whole date typed over the
// selected year, the keys and the wheel at the almanac's ends, and the
// calendar that drops down from the picker.
#include "WindowHarness.h"

#include "VisualStyle.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using lunova::testing::WindowHarness;
using lunova::testing::Wheel;

namespace {

// The first page's picker, and the 择日 page's two ends of the range.
const char* const kPickers[] = {"DateTimePicker1", "DateEdit_From", "DateEdit_To"};

// And the 择日 page's first birth date.
const char* const kAllPickers[] = {"DateTimePicker1", "DateEdit_From", "DateEdit_To", "DateEdit_Birth"};

// Shows the window on the page that holds the picker, with the picker focused.
QDateEdit* ShowPicker(WindowHarness& h, const QString& name) {
    if (!h.Show()) return nullptr;
    auto* picker = h->findChild<QDateEdit*>(name);
    if (!picker) return nullptr;
    for (QWidget* page = picker->parentWidget(); page; page = page->parentWidget())
        if (h->pageTabs->indexOf(page) >= 0) h->pageTabs->setCurrentWidget(page);
    // A birth date is taken, and typed, once 按生日 is ticked.
    if (auto* births = h->findChild<QCheckBox*>(QStringLiteral("Check_Birth")); births && !picker->isEnabled())
        births->setChecked(true);
    picker->setFocus();
    return picker;
}

// Selects the picker's whole text as a user does: Ctrl+A, or three clicks in a
// row on its text; true when the whole text is selected.
bool SelectWholeText(QDateEdit* edit, const QString& how) {
    auto* line = edit->findChild<QLineEdit*>();
    if (how.startsWith(QStringLiteral("Ctrl+A"))) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    } else {
        const QPoint middle(line->width() / 3, line->height() / 2);
        QTest::mouseDClick(line, Qt::LeftButton, {}, middle);
        QTest::mouseClick(line, Qt::LeftButton, {}, middle);
    }
    return line->selectedText() == edit->text();
}

// The next widget after the picker and its parts that takes the focus.
QWidget* NextOutside(QWidget* picker) {
    QWidget* next = picker->nextInFocusChain();
    while (next != picker && (picker->isAncestorOf(next) || next->focusPolicy() == Qt::NoFocus || !next->isVisible()))
        next = next->nextInFocusChain();
    return next;
}

}  // namespace

class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky"), [](auto, const QString&) {})); }

    // A date typed whole, separators and all, over the selected year: a
    // section filled by its last digit must not let the separator typed after
    // it skip the next one.
    void typedDateIsTheDate_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const struct {
            const char* name;
            QDate shown;
            const char* typed;
            QDate date;
        } cases[] = {
            {"short month and day", QDate(2026, 12, 11), "1901/1/1", QDate(1901, 1, 1)},
            {"two-digit month and day", QDate(2026, 3, 5), "2013/12/25", QDate(2013, 12, 25)},
            {"two-digit month, short day", QDate(2026, 3, 5), "2050/10/3", QDate(2050, 10, 3)},
            {"short month, two-digit day", QDate(2026, 12, 11), "2016/2/29", QDate(2016, 2, 29)},
            {"the almanac's first day", QDate(2026, 12, 11), "1900/1/1", QDate(1900, 1, 1)},
            {"the almanac's last day", QDate(2026, 3, 5), "2100/12/31", QDate(2100, 12, 31)},
        };
        for (const char* picker : kPickers)
            for (const auto& c : cases)
                QTest::addRow("%s, %s", picker, c.name) << picker << c.shown << c.typed << c.date;
    }
    void typedDateIsTheDate() {
        QFETCH(QString, picker);
        QFETCH(QDate, shown);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        edit->setDate(shown);
        edit->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->date(), date);
        QCOMPARE(edit->text(), typed);
    }

    // A date typed whole over the picker's whole text is that date, however
    // the text was selected: by Ctrl+A, by a triple click, or emptied by
    // Backspace or Delete after either. Before, the old year stayed.
    void wholeTypedDateOverTheWholeText_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const struct {
            const char* name;
            QDate shown;
            const char* typed;
            QDate date;
        } cases[] = {
            {"another year", QDate(2026, 2, 10), "2024/2/10", QDate(2024, 2, 10)},
            {"the almanac's first day", QDate(2026, 12, 11), "1900/1/1", QDate(1900, 1, 1)},
            {"a leap day from the month's last", QDate(2026, 1, 31), "2016/2/29", QDate(2016, 2, 29)},
        };
        for (const char* picker : kAllPickers)
            for (const char* selection : {"Ctrl+A", "triple click", "Ctrl+A, Backspace", "triple click, Delete"})
                for (const auto& c : cases)
                    QTest::addRow("%s, %s, %s", picker, selection, c.name)
                        << picker << selection << c.shown << c.typed << c.date;
    }
    void wholeTypedDateOverTheWholeText() {
        QFETCH(QString, picker);
        QFETCH(QString, selection);
        QFETCH(QDate, shown);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        edit->setDate(shown);
        QVERIFY(SelectWholeText(edit, selection));
        if (selection.endsWith(QStringLiteral("Backspace")) || selection.endsWith(QStringLiteral("Delete"))) {
            QTest::keyClick(edit, selection.endsWith(QStringLiteral("Delete")) ? Qt::Key_Delete : Qt::Key_Backspace);
            // The old year is gone, for the new date to be typed.
            QCOMPARE(edit->text(), shown.toString(QStringLiteral("/M/d")));
        }
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->date(), date);
    }

    // A year alone typed over the whole text changes the year, the month and
    // the day staying, as over the selected year.
    void yearTypedOverTheWholeTextIsTheYear() {
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, QStringLiteral("DateTimePicker1"));
        QVERIFY(edit);
        edit->setDate(QDate(2026, 2, 10));
        QVERIFY(SelectWholeText(edit, QStringLiteral("Ctrl+A")));
        QTest::keyClicks(edit, QStringLiteral("1901"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->date(), QDate(1901, 2, 10));
    }

    // Text that names no day of the almanac is refused where the user sees
    // it: a tip tells what was typed and what the picker takes, and the
    // picker keeps its date. A day it can read brings no tip.
    void unreadableTextIsRefusedWithATip_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leaving");  // the focus goes on, rather than Enter
        for (const char* picker : kAllPickers) {
            QTest::addRow("%s, a three-digit year, Enter", picker) << picker << "202" << false;
            QTest::addRow("%s, a three-digit year, the focus leaving", picker) << picker << "202" << true;
        }
    }
    void unreadableTextIsRefusedWithATip() {
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(bool, leaving);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        edit->setDate(QDate(2026, 2, 10));
        QVERIFY(SelectWholeText(edit, QStringLiteral("Ctrl+A")));
        QTest::keyClicks(edit, typed);
        const QString unreadable = edit->text();
        QVERIFY(unreadable.startsWith(typed.left(3)));
        QToolTip::hideText();
        if (leaving) NextOutside(edit)->setFocus(Qt::TabFocusReason);
        else QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("读不出“%1”这个日期，日期仍为 2026/2/10").arg(unreadable)),
                 qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains(QStringLiteral("1900/1/1 至 2100/12/31")));
        QCOMPARE(edit->date(), QDate(2026, 2, 10));
        QCOMPARE(edit->text(), QStringLiteral("2026/2/10"));

        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        edit->setFocus();
        QVERIFY(SelectWholeText(edit, QStringLiteral("Ctrl+A")));
        QTest::keyClicks(edit, QStringLiteral("2024/2/10"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->date(), QDate(2024, 2, 10));
        QVERIFY(!QToolTip::isVisible());
    }

    // A digit the picker cannot take is refused with a tip, not dropped
    // silently: the years 1800 to 1899 are before the almanac.
    void refusedDigitIsTold_data() {
        QTest::addColumn<QString>("picker");
        for (const char* picker : kAllPickers) QTest::newRow(picker) << picker;
    }
    void refusedDigitIsTold() {
        QFETCH(QString, picker);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        edit->setDate(QDate(2026, 2, 10));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        edit->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(edit, QStringLiteral("1"));
        QTest::qWait(10);
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClicks(edit, QStringLiteral("8"));  // no year 18.. is in the almanac
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("“8”不能接在“1/2/10”里，日期仍为 2026/2/10")),
                 qPrintable(QToolTip::text()));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->date(), QDate(2026, 2, 10));
    }

    // At either end of the almanac neither the keys nor the wheel take a
    // picker further, whichever section they step; one step back in is the
    // day next to the end.
    void keysAndWheelStopAtTheAlmanacsEnds_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("outward");  // 1: the steps up lead out, -1: the steps down
        for (const char* picker : kPickers) {
            QTest::addRow("%s, first day", picker) << picker << QDate(1900, 1, 1) << -1;
            QTest::addRow("%s, last day", picker) << picker << QDate(2100, 12, 31) << 1;
        }
    }
    void keysAndWheelStopAtTheAlmanacsEnds() {
        QFETCH(QString, picker);
        QFETCH(QDate, end);
        QFETCH(int, outward);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        QVERIFY(edit->hasFocus());
        for (const auto section : {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection}) {
            edit->setDate(end);
            edit->setCurrentSection(section);
            QTest::keyClick(edit, outward > 0 ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(edit->date(), end);
            QTest::keyClick(edit, outward > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
            QCOMPARE(edit->date(), end);
            Wheel(edit, 120 * outward);
            QCOMPARE(edit->date(), end);
        }
        Wheel(edit, -120 * outward);
        QCOMPARE(edit->date(), end.addDays(-outward));
        QTest::keyClick(edit, outward > 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(edit->date(), end);
    }

    // The month that drops down shows all its weeks: six rows of days below
    // the row of weekday names, none cut by the popup's edge.
    void popupShowsEveryWeek_data() {
        QTest::addColumn<QString>("picker");
        for (const char* picker : kPickers) QTest::newRow(picker) << picker;
    }
    void popupShowsEveryWeek() {
        QFETCH(QString, picker);
        WindowHarness h;
        QDateEdit* edit = ShowPicker(h, picker);
        QVERIFY(edit);
        edit->setDate(QDate(2016, 5, 1));  // a month whose days reach into a sixth week
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, edit->height() / 2));  // the arrow
        QCalendarWidget* calendar = edit->calendarWidget();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(view);
        const int rows = view->model()->rowCount();
        QCOMPARE(rows, 7);
        const int lastBottom = view->rowViewportPosition(rows - 1) + view->rowHeight(rows - 1);
        QVERIFY2(lastBottom <= view->viewport()->height(),
                 qPrintable(QStringLiteral("last row ends at %1 of %2").arg(lastBottom).arg(view->viewport()->height())));
        const QRect popup = calendar->window()->geometry();
        const QRect viewArea(view->viewport()->mapTo(calendar->window(), QPoint(0, 0)), view->viewport()->size());
        QVERIFY(QRect(QPoint(0, 0), popup.size()).contains(viewArea));
    }
};

QTEST_MAIN(DatePickerTest)
#include "DatePickerTest.moc"
