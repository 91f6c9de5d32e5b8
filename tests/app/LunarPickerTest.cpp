// The lunar companion of the window's date pickers: a lunar date chosen sets
// the Gregorian one and the other way round, the months and days offered are
// those the lunar year has, and the 月历 page jumps to a lunar date.
#include "WindowHarness.h"

#include "BirthDates.h"
#include "ChooseDayPage.h"
#include "DatePicker.h"
#include "LunarDateButton.h"
#include "LunarDatePicker.h"
#include "MonthPage.h"
#include "QtDates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

using lunova::app::DatePicker;
using lunova::app::LunarDatePicker;
using lunova::testing::WindowHarness;

namespace {

// Every picker of the window that has the companion.
const char* const kPickers[] = {"DateTimePicker1", "DateEdit_From", "DateEdit_To", "DateEdit_Birth"};

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Chooses as a person does, box after box; false when a box lacks the text.
bool Choose(LunarDatePicker* picker, const QString& year, const QString& month, const QString& day) {
    for (const auto& [box, text] : {std::pair{picker->lunarYearBox, year}, std::pair{picker->lunarMonthBox, month},
                                    std::pair{picker->lunarDayBox, day}}) {
        const int index = box->findText(text);
        if (index < 0) return false;
        box->setCurrentIndex(index);
    }
    return true;
}

QStringList Shown(const LunarDatePicker* picker) {
    return {picker->lunarYearBox->currentText(), picker->lunarMonthBox->currentText(),
            picker->lunarDayBox->currentText()};
}

// The box's current text fits where the box draws it.
bool ShowsWhole(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = box->currentText();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width() >= box->fontMetrics().horizontalAdvance(box->currentText());
}

}  // namespace

class LunarPickerTest : public QObject {
    Q_OBJECT

private slots:
    // Both ways, for every picker: a lunar date chosen sets its day, and a
    // day set shows its lunar date.
    void keptInStepBothWays_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QStringList>("lunar");
        QTest::addColumn<QDate>("date");
        const struct {
            const char* name;
            QStringList lunar;
            QDate date;
        } cases[] = {
            {"a leap month", {"2023年", "闰二月", "十五"}, QDate(2023, 4, 5)},
            {"the new year", {"2024年", "正月", "初一"}, QDate(2024, 2, 10)},
            {"a 三十", {"2024年", "二月", "三十"}, QDate(2024, 4, 8)},
            {"the last month, in the next Gregorian year", {"2023年", "腊月", "廿九"}, QDate(2024, 2, 8)},
        };
        for (const char* picker : kPickers)
            for (const auto& c : cases)
                QTest::newRow(QByteArray(picker) + ", " + c.name) << QString::fromLatin1(picker) << c.lunar << c.date;
    }
    void keptInStepBothWays() {
        QFETCH(QString, picker);
        QFETCH(QStringList, lunar);
        QFETCH(QDate, date);
        WindowHarness h;
        auto* edit = h->findChild<DatePicker*>(picker);
        QVERIFY(edit);
        LunarDatePicker* chooser = edit->Lunar->Picker();
        QSignalSpy chosen(chooser, &LunarDatePicker::dateChosen);
        QVERIFY(Choose(chooser, lunar[0], lunar[1], lunar[2]));
        QCOMPARE(edit->date(), date);
        const int told = static_cast<int>(chosen.count());
        QVERIFY(told > 0);

        edit->setDate(QDate(2013, 1, 5));
        QCOMPARE(Shown(chooser), (QStringList{"2012年", "冬月", "廿四"}));
        edit->setDate(date);
        QCOMPARE(Shown(chooser), lunar);
        QCOMPARE(chosen.count(), told);  // a day set tells no choice
    }

    // The months the year has, its leap month after the month it repeats; the
    // days its month has.
    void offersWhatTheYearHas_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("months");
        QTest::addColumn<QString>("lastDay");
        const QStringList regular = {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};
        QStringList leap2023 = regular;
        leap2023.insert(2, QStringLiteral("闰二月"));
        QStringList leap2025 = regular;
        leap2025.insert(6, QStringLiteral("闰六月"));
        QTest::newRow("2024 正月: no leap month, 29 days") << QDate(2024, 2, 10) << regular << "廿九";
        QTest::newRow("2024 二月: 30 days") << QDate(2024, 3, 10) << regular << "三十";
        QTest::newRow("2023 闰二月") << QDate(2023, 4, 5) << leap2023 << "廿九";
        QTest::newRow("2025 闰六月") << QDate(2025, 8, 1) << leap2025 << "廿九";
        QTest::newRow("the almanac's first day: only 腊月 of 1899")
            << QDate(1900, 1, 1) << QStringList{"腊月"} << "三十";
        QTest::newRow("the almanac's last day: 腊月 of 2100, 29 days") << QDate(2100, 12, 31) << regular << "廿九";
    }
    void offersWhatTheYearHas() {
        QFETCH(QDate, date);
        QFETCH(QStringList, months);
        QFETCH(QString, lastDay);
        LunarDatePicker picker;
        picker.setDate(date);
        QCOMPARE(Items(picker.lunarMonthBox), months);
        QCOMPARE(picker.lunarDayBox->itemText(picker.lunarDayBox->count() - 1), lastDay);
        QCOMPARE(picker.lunarDayBox->findText(QStringLiteral("三十")) >= 0, lastDay == QStringLiteral("三十"));
        QCOMPARE(picker.lunarYearBox->itemText(0), QStringLiteral("1899年"));
        QCOMPARE(picker.lunarYearBox->itemText(picker.lunarYearBox->count() - 1), QStringLiteral("2100年"));
    }

    // What the new year or month lacks gives way: a 三十 its 廿九, a leap month
    // its regular month, a month the almanac does not hold the one it does; a
    // day past the almanac its last day.
    void choiceKeepsToWhatExists_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("box");  // 0 year, 1 month
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QDate>("date");
        QTest::newRow("三十 into a month of 29 days") << QDate(2024, 4, 8) << 1 << "正月" << QStringList{"2024年", "正月", "廿九"}
                                                    << QDate(2024, 3, 9);
        QTest::newRow("a leap month into a year without") << QDate(2023, 4, 5) << 0 << "2024年"
                                                          << QStringList{"2024年", "二月", "十五"} << QDate(2024, 3, 24);
        QTest::newRow("into 1899, of which the almanac holds 腊月 alone")
            << QDate(1900, 12, 31) << 0 << "1899年" << QStringList{"1899年", "腊月", "初十"} << QDate(1900, 1, 10);
        QTest::newRow("past the almanac") << QDate(2100, 1, 20) << 0 << "2100年" << QStringList{"2100年", "腊月", "初一"}
                                          << QDate(2100, 12, 31);
    }
    void choiceKeepsToWhatExists() {
        QFETCH(QDate, from);
        QFETCH(int, box);
        QFETCH(QString, chosen);
        QFETCH(QStringList, shown);
        QFETCH(QDate, date);
        LunarDatePicker picker;
        picker.setDate(from);
        QSignalSpy told(&picker, &LunarDatePicker::dateChosen);
        QComboBox* boxes[] = {picker.lunarYearBox, picker.lunarMonthBox};
        boxes[box]->setCurrentIndex(boxes[box]->findText(chosen));
        QCOMPARE(Shown(&picker), shown);
        QCOMPARE(picker.date(), date);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toDate(), date);
    }

    // The companion sits inside its picker, right of the text, and opens the
    // chooser below it, by a click or Ctrl+L, on the picker's date even when
    // that was set quietly; its boxes read out by name.
    void opensBelowItsPicker() {
        WindowHarness h;
        QVERIFY(h.Show());
        auto* page = h.OpenPage<lunova::app::ChooseDayPage>(QStringLiteral("TabSheet4"));
        QVERIFY(page);
        auto* edit = qobject_cast<DatePicker*>(page->fromEdit);
        QVERIFY(edit->Lunar->isVisible());
        QVERIFY(edit->rect().contains(QRect(edit->Lunar->mapTo(edit, QPoint(0, 0)), edit->Lunar->size())));
        QVERIFY(!edit->Lunar->accessibleName().isEmpty());
        {
            const QSignalBlocker fromCode(edit);  // as the window sets a date at start-up
            edit->setDate(QDate(2024, 2, 10));
        }
        QTest::mouseClick(edit->Lunar, Qt::LeftButton);
        QFrame* popup = edit->Lunar->Popup();
        QTRY_VERIFY(popup && popup->isVisible());
        QCOMPARE(Shown(edit->Lunar->Picker()), (QStringList{"2024年", "正月", "初一"}));
        QVERIFY(popup->geometry().top() >= edit->mapToGlobal(QPoint(0, edit->height())).y() - 2);
        for (QComboBox* box : popup->findChildren<QComboBox*>()) QVERIFY(!box->accessibleName().isEmpty());
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(popup->isVisible());
        popup->hide();
    }

    // Opened on a year without a leap month, the chooser shows 闰二月 whole
    // once the year has one, within the popup; Enter takes the date shown
    // and closes the chooser. Before, the box kept the width of 正月 and Enter
    // did nothing.
    void leapMonthShownWholeAndEnterTakesIt_data() {
        QTest::addColumn<QString>("picker");
        for (const char* picker : kPickers) QTest::newRow(picker) << picker;
    }
    void leapMonthShownWholeAndEnterTakesIt() {
        QFETCH(QString, picker);
        WindowHarness h;
        QVERIFY(h.Show());
        auto* edit = h->findChild<DatePicker*>(picker);
        QVERIFY(edit);
        for (QWidget* page = edit->parentWidget(); page; page = page->parentWidget())
            if (h->pageTabs->indexOf(page) >= 0) h->pageTabs->setCurrentWidget(page);
        if (auto* births = h->findChild<QCheckBox*>(QStringLiteral("Check_Birth")); births && !edit->isEnabled())
            births->setChecked(true);
        edit->setDate(QDate(2024, 2, 10));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_L, Qt::ControlModifier);
        QFrame* popup = edit->Lunar->Popup();
        QTRY_VERIFY(popup && popup->isVisible());
        LunarDatePicker* chooser = edit->Lunar->Picker();
        QVERIFY(Choose(chooser, QStringLiteral("2023年"), QStringLiteral("闰二月"), QStringLiteral("初一")));
        QComboBox* month = chooser->lunarMonthBox;
        QTRY_VERIFY(ShowsWhole(month));
        QTRY_VERIFY(QRect(QPoint(0, 0), popup->size()).contains(QRect(month->mapTo(popup, QPoint(0, 0)), month->size())));
        QCOMPARE(edit->date(), QDate(2023, 3, 22));
        month->setFocus();
        QTest::keyClick(month, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(edit->date(), QDate(2023, 3, 22));
    }

    // The 月历 page jumps to the day of a lunar date, and its chooser follows
    // the day selected.
    void monthPageJumpsToALunarDate() {
        WindowHarness h;
        auto* page = h.Page<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        QVERIFY(page);
        LunarDatePicker* chooser = page->lunarButton->Picker();
        QVERIFY(Choose(chooser, QStringLiteral("2023年"), QStringLiteral("闰二月"), QStringLiteral("十五")));
        QCOMPARE(page->SelectedDay(), lunova::present::ToSysDays(QDate(2023, 4, 5)));
        page->SelectDay(lunova::present::ToSysDays(QDate(2024, 2, 10)));
        QCOMPARE(Shown(chooser), (QStringList{"2024年", "正月", "初一"}));
    }
};

QTEST_MAIN(LunarPickerTest)
#include "LunarPickerTest.moc"
