/*
 * Edits one kept date: a name, a lead in days, and a day given as a lunar month and day, a solar
 * month and day, or a full birth date. The constructor builds a panel for each of these in a stack
 * that follows kindBox, and Open fills the fields from an existing date. Date() goes the other way
 * and gives a value only when Problem() finds nothing wrong, the same test accept uses before
 * closing. The index of kindBox selects the panel, the check and the conversion, so its items, the
 * stack's pages and the constants Lunar, Solar and Birthday must keep one order.
 */
#include "KeptDateDialog.h"

#include "DateCn.h"
#include "DatePicker.h"
#include "KeptDateText.h"
#include "KeptDates.h"
#include "LunarDate.h"
#include "QtDates.h"
#include "ScriptedTexts.h"
#include "Widgets.h"
#include "WindowScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lunova::app {

namespace {

using namespace std::chrono;
using calendar::KeptDate;

// The & in a caption marks the shortcut key, which takes the user to the control set here as
// buddy.
QLabel* Buddy(const QString& caption, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}


}  // namespace

KeptDateDialog::KeptDateDialog(std::vector<std::string> taken, const std::optional<KeptDate>& editing,
                               QWidget* parent)
    : QDialog(parent), taken_(std::move(taken)) {
    setObjectName(QStringLiteral("keptDateDialog"));
    setWindowTitle(editing ? QStringLiteral("编辑纪念日") : QStringLiteral("添加纪念日"));
    // The edited date's own name leaves the taken ones; otherwise saving it without renaming would
    // be refused as a duplicate.
    if (editing) taken_.erase(std::remove(taken_.begin(), taken_.end(), editing->name), taken_.end());

    nameEdit = Named(new QLineEdit(this), "dateNameEdit");
    nameEdit->setPlaceholderText(QStringLiteral("奶奶生日"));
    kindBox = Named(new QComboBox(this), "dateKindBox");
    kindBox->addItems({QStringLiteral("农历"), QStringLiteral("公历"), QStringLiteral("生日")});

    whenStack = Named(new QStackedWidget(this), "dateWhenStack");
    auto* lunar = new QWidget(whenStack);
    lunarMonthBox = Named(new QComboBox(lunar), "lunarMonthBox");
    // The function takes a whole lunar date, so a fixed year and day fill the other places. Months
    // go in from 1, so an item's index plus 1 is its month, which Open and Date() rely on: index 7
    // is month 8.
    for (int month = 1; month <= 12; ++month)
        lunarMonthBox->addItem(QString::fromStdString(calendar::CustomaryMonthText({2001, month, false, 1})));
    leapBox = Named(new QCheckBox(QStringLiteral("闰月"), lunar), "leapMonthCheck");
    lunarDayBox = Named(new QComboBox(lunar), "lunarDayBox");
    // A lunar month has 29 or 30 days depending on the year, and this panel asks for no year, so
    // 30 are offered for every month.
    for (int day = 1; day <= 30; ++day) lunarDayBox->addItem(QString::fromStdString(calendar::LunarDayText(day)));
    auto* lunarRow = new QHBoxLayout(lunar);
    lunarRow->setContentsMargins(0, 0, 0, 0);
    lunarRow->addWidget(lunarMonthBox);
    lunarRow->addWidget(leapBox);
    lunarRow->addWidget(lunarDayBox);
    lunarRow->addStretch();

    auto* solar = new QWidget(whenStack);
    solarMonthBox = Named(new QComboBox(solar), "solarMonthBox");
    for (int month = 1; month <= 12; ++month) solarMonthBox->addItem(QStringLiteral("%1月").arg(month));
    solarDayBox = Named(new QComboBox(solar), "solarDayBox");
    // The days do not follow the month chosen; Problem() turns down pairs that do not exist. For
    // 2月 and 30日 the indexes 1 and 29 become month 2 and day 30.
    for (int day = 1; day <= 31; ++day) solarDayBox->addItem(QStringLiteral("%1日").arg(day));
    auto* solarRow = new QHBoxLayout(solar);
    solarRow->setContentsMargins(0, 0, 0, 0);
    solarRow->addWidget(solarMonthBox);
    solarRow->addWidget(solarDayBox);
    solarRow->addStretch();

    auto* birth = new QWidget(whenStack);
    birthPicker = Named(new DatePicker(QDate(1990, 1, 1), birth), "birthDatePicker");
    birthCalendarBox = Named(new QComboBox(birth), "birthCalendarBox");
    // Index 0 means lunar and 1 solar; Open and Date() use these numbers directly.
    birthCalendarBox->addItems({QStringLiteral("过农历生日"), QStringLiteral("过公历生日")});
    auto* birthRow = new QHBoxLayout(birth);
    birthRow->setContentsMargins(0, 0, 0, 0);
    birthRow->addWidget(birthPicker);
    birthRow->addWidget(birthCalendarBox);
    birthRow->addStretch();

    // Pages go in by the order of kindBox's items. Stack and box both start at index 0, so they
    // agree before the first change signal.
    whenStack->addWidget(lunar);
    whenStack->addWidget(solar);
    whenStack->addWidget(birth);
    connect(kindBox, &QComboBox::currentIndexChanged, whenStack, &QStackedWidget::setCurrentIndex);

    leadBox = Named(new QSpinBox(this), "leadSpin");
    // The spin box holds values to this range, so a date with a longer lead would open showing the
    // longest one allowed.
    leadBox->setRange(0, store::KeptDates::kLongestLead);
    leadBox->setValue(1);
    leadBox->setSuffix(QStringLiteral(" 天"));

    problemLabel = Named(new QLabel(this), "dateProblemLabel");
    problemLabel->setStyleSheet(QStringLiteral("color: #b00020"));
    problemLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &KeptDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KeptDateDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Buddy(QStringLiteral("名称(&N)："), nameEdit, this), nameEdit);
    form->addRow(Buddy(QStringLiteral("历法(&K)："), kindBox, this), kindBox);
    form->addRow(Buddy(QStringLiteral("日期(&D)："), whenStack, this), whenStack);
    form->addRow(Buddy(QStringLiteral("提前提醒(&R)："), leadBox, this), leadBox);
    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addWidget(problemLabel);
    page->addWidget(buttons);

    // The chain runs through the controls of all three panels; those on hidden pages are passed
    // over when the user tabs.
    setTabOrder(nameEdit, kindBox);
    setTabOrder(kindBox, lunarMonthBox);
    setTabOrder(lunarMonthBox, leapBox);
    setTabOrder(leapBox, lunarDayBox);
    setTabOrder(lunarDayBox, solarMonthBox);
    setTabOrder(solarMonthBox, solarDayBox);
    setTabOrder(solarDayBox, birthPicker);
    setTabOrder(birthPicker, birthCalendarBox);
    setTabOrder(birthCalendarBox, leadBox);

    // Must come after the lists are filled and kindBox is connected: Open selects by index, and
    // the stack turns to the right page through that signal.
    if (editing) Open(*editing);
    ShowTreeInScript(this);
}

// A date with a birth year opens as a birthday if the year, month and day name a real day;
// otherwise the month and day alone go to the solar or lunar panel.
void KeptDateDialog::Open(const KeptDate& date) {
    nameEdit->setText(QString::fromStdString(date.name));
    leadBox->setValue(date.lead);
    const bool solar = date.calendar == KeptDate::Calendar::Solar;
    if (date.birthYear) {
        std::optional<sys_days> born;
        if (solar) {
            const year_month_day day{year{*date.birthYear} / static_cast<unsigned>(date.month) /
                                     static_cast<unsigned>(date.day)};
            // Converting an impossible day would silently give another one: 30 February 1990 would
            // become 2 March. With born left empty, the solar panel shows the month and day as
            // stored.
            if (day.ok()) born = sys_days{day};
        } else {
            // The picker works in Gregorian dates, so a lunar birth date is converted here and
            // Date() converts it back.
            born = calendar::DayOfLunarDate({*date.birthYear, date.month, date.leap, date.day});
        }
        if (born) {
            kindBox->setCurrentIndex(Birthday);
            birthPicker->setDate(present::ToQDate(year_month_day{*born}));
            birthCalendarBox->setCurrentIndex(solar ? 1 : 0);
            return;
        }
    }
    if (solar) {
        kindBox->setCurrentIndex(Solar);
        solarMonthBox->setCurrentIndex(date.month - 1);
        solarDayBox->setCurrentIndex(date.day - 1);
        return;
    }
    kindBox->setCurrentIndex(Lunar);
    lunarMonthBox->setCurrentIndex(date.month - 1);
    leapBox->setChecked(date.leap);
    lunarDayBox->setCurrentIndex(date.day - 1);
}

// Gives the first problem found, or an empty text when there is none. Only the panel chosen in
// kindBox is checked, so values left in the others cannot block the dialog.
QString KeptDateDialog::Problem() const {
    const QString name = nameEdit->text();
    // Trimming serves this test alone; the name is compared and stored as typed, outer spaces
    // included.
    if (name.trimmed().isEmpty()) return QStringLiteral("请填写名称。");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return QStringLiteral("名称中不能有控制字符。");
    if (std::find(taken_.begin(), taken_.end(), name.toStdString()) != taken_.end())
        return QStringLiteral("已有名为“%1”的纪念日。").arg(name);
    if (kindBox->currentIndex() == Solar &&
        !present::GregorianDayExists(solarMonthBox->currentIndex() + 1, solarDayBox->currentIndex() + 1))
        return QStringLiteral("公历%1没有%2。").arg(solarMonthBox->currentText(), solarDayBox->currentText());
    // Applies to solar birthdays as well. Date() depends on it, since it dereferences the result
    // of LunarDateOf without a test of its own.
    if (kindBox->currentIndex() == Birthday && !calendar::LunarDateOf(present::ToSysDays(birthPicker->date())))
        return QStringLiteral("这一天没有农历日期。");
    return {};
}

// The lunar cases leave calendar at the default of KeptDate and the solar ones set it. birthYear
// is set only for a birthday, which is how Open tells the two kinds apart.
std::optional<KeptDate> KeptDateDialog::Date() const {
    if (!Problem().isEmpty()) return std::nullopt;
    KeptDate date;
    date.name = nameEdit->text().toStdString();
    date.lead = leadBox->value();
    switch (kindBox->currentIndex()) {
        case Lunar:
            date.month = lunarMonthBox->currentIndex() + 1;
            date.leap = leapBox->isChecked();
            date.day = lunarDayBox->currentIndex() + 1;
            break;
        case Solar:
            date.calendar = KeptDate::Calendar::Solar;
            date.month = solarMonthBox->currentIndex() + 1;
            date.day = solarDayBox->currentIndex() + 1;
            break;
        default: {
            const sys_days born = present::ToSysDays(birthPicker->date());
            if (birthCalendarBox->currentIndex() == 1) {
                const year_month_day day{born};
                date.calendar = KeptDate::Calendar::Solar;
                date.month = static_cast<int>(static_cast<unsigned>(day.month()));
                date.day = static_cast<int>(static_cast<unsigned>(day.day()));
                date.birthYear = static_cast<int>(day.year());
            } else {
                // The year stored is the lunar one, which can differ from the picker's: 1 January
                // 1990 is day 5 of month 12 of lunar 1989, so birthYear becomes 1989.
                const calendar::LunarDate lunar = *calendar::LunarDateOf(born);
                date.month = lunar.month;
                date.leap = lunar.leap;
                date.day = lunar.day;
                date.birthYear = lunar.year;
            }
        }
    }
    return date;
}

// The label is set even when the problem is empty, which clears an earlier message. Nothing is
// checked while the user types, so a message stays until the next try.
void KeptDateDialog::accept() {
    const QString problem = Problem();
    SetShownText(problemLabel, problem);
    if (problem.isEmpty()) QDialog::accept();
}

}  // namespace lunova::app
