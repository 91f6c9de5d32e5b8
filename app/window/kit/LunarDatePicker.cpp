#include "LunarDatePicker.h"

#include "Almanac.h"
#include "DateCn.h"
#include "QtDates.h"
#include "ScriptedTexts.h"
#include "WheelGuard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace lunova::app {

namespace {

using namespace std::chrono;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A month's item data: its number, doubled, and one more for the leap month.
int MonthKey(int month, bool leap) { return month * 2 + (leap ? 1 : 0); }

int FirstLunarYear() { return calendar::LunarDateOf(calendar::kFirstAlmanacDay)->year; }
int LastLunarYear() { return calendar::LunarDateOf(calendar::kLastAlmanacDay)->year; }

QComboBox* Box(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setToolTip(caption);
    box->setMaxVisibleItems(15);
    box->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not take the focus
    WheelGuard::Guard(box);
    return box;
}

}  // namespace

LunarDatePicker::LunarDatePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LunarDatePicker"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    lunarYearBox = Box(this, "ComboBox_LunarYear", QStringLiteral("农历年"));
    lunarMonthBox = Box(this, "ComboBox_LunarMonth", QStringLiteral("农历月"));
    lunarDayBox = Box(this, "ComboBox_LunarDay", QStringLiteral("农历日"));
    // The months' names differ in length (二月, 闰二月), and which the box holds
    // turns on the year: it is as wide as its names whichever year it shows.
    lunarMonthBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lunarMonthBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the popup grows with it
    for (int year = FirstLunarYear(); year <= LastLunarYear(); ++year)
        lunarYearBox->addItem(QStringLiteral("%1年").arg(year), year);
    for (QComboBox* box : {lunarYearBox, lunarMonthBox, lunarDayBox}) {
        layout->addWidget(box);
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) Choose();
        });
    }
    setDate(present::ToQDate(calendar::kFirstAlmanacDay));
}

// Enter takes the date the boxes show, as a click on a day of a calendar does.
void LunarDatePicker::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit accepted();
}

calendar::LunarDate LunarDatePicker::lunarDate() const {
    const int key = lunarMonthBox->currentData().toInt();
    return {lunarYearBox->currentData().toInt(), key / 2, key % 2 == 1, lunarDayBox->currentIndex() + 1};
}

void LunarDatePicker::setDate(QDate date) {
    const auto lunar = date.isValid() ? calendar::LunarDateOf(present::ToSysDays(date)) : std::nullopt;
    if (!lunar) return;
    date_ = date;
    Show(*lunar);
}

void LunarDatePicker::Show(const calendar::LunarDate& lunar) {
    const QScopedValueRollback filling(filling_, true);
    lunarYearBox->setCurrentIndex(lunarYearBox->findData(lunar.year));
    FillMonths(lunar.year, lunar.month, lunar.leap);
    FillDays(calendar::LunarMonthLength(lunar.year, lunar.month, lunar.leap), lunar.day);
}

// The year's months as the table has them (the almanac's first lunar year
// only from its 冬月), the given one chosen.
void LunarDatePicker::FillMonths(int year, int month, bool leap) {
    lunarMonthBox->clear();
    const int leapMonth = calendar::LeapMonthOf(year);
    for (int m = 1; m <= 12; ++m)
        for (const bool isLeap : {false, true}) {
            if (isLeap && m != leapMonth) continue;
            if (calendar::LunarMonthLength(year, m, isLeap) == 0) continue;
            lunarMonthBox->addItem(Q(calendar::CustomaryMonthText({year, m, isLeap, 1})), MonthKey(m, isLeap));
        }
    lunarMonthBox->setCurrentIndex(std::max(0, lunarMonthBox->findData(MonthKey(month, leap))));
    ShowInScript(lunarMonthBox);
}

void LunarDatePicker::FillDays(int length, int day) {
    lunarDayBox->clear();
    for (int d = 1; d <= length; ++d) lunarDayBox->addItem(Q(calendar::LunarDayText(d)));
    lunarDayBox->setCurrentIndex(std::clamp(day, 1, std::max(1, length)) - 1);
    ShowInScript(lunarDayBox);
}

// The boxes' date, kept to what exists: a leap month the year lacks is its
// regular month, a 三十 in a month of 29 days its 廿九, and a day before or
// after the almanac its first or last day.
void LunarDatePicker::Choose() {
    calendar::LunarDate wanted = lunarDate();
    {
        const QScopedValueRollback filling(filling_, true);
        const int leapMonth = calendar::LeapMonthOf(wanted.year);
        if (wanted.leap && wanted.month != leapMonth) wanted.leap = false;
        FillMonths(wanted.year, wanted.month, wanted.leap);
        const int key = lunarMonthBox->currentData().toInt();
        wanted.month = key / 2;
        wanted.leap = key % 2 == 1;
        FillDays(calendar::LunarMonthLength(wanted.year, wanted.month, wanted.leap), wanted.day);
        wanted.day = lunarDayBox->currentIndex() + 1;
    }
    const auto day = calendar::DayOfLunarDate(wanted);
    const sys_days chosen = std::clamp(day.value_or(wanted.year < FirstLunarYear() + 1 ? calendar::kFirstAlmanacDay
                                                                                       : calendar::kLastAlmanacDay),
                                       calendar::kFirstAlmanacDay, calendar::kLastAlmanacDay);
    date_ = present::ToQDate(chosen);
    if (!day || *day != chosen) Show(*calendar::LunarDateOf(chosen));
    emit dateChosen(date_);
}

}  // namespace lunova::app
