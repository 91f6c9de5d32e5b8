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
    if (editing) taken_.erase(std::remove(taken_.begin(), taken_.end(), editing->name), taken_.end());

    Edit_Name = Named(new QLineEdit(this), "dateNameEdit");
    Edit_Name->setPlaceholderText(QStringLiteral("奶奶生日"));
    Combo_Kind = Named(new QComboBox(this), "dateKindBox");
    Combo_Kind->addItems({QStringLiteral("农历"), QStringLiteral("公历"), QStringLiteral("生日")});

    Stack_When = Named(new QStackedWidget(this), "dateWhenStack");
    auto* lunar = new QWidget(Stack_When);
    Combo_LunarMonth = Named(new QComboBox(lunar), "lunarMonthBox");
    for (int month = 1; month <= 12; ++month)
        Combo_LunarMonth->addItem(QString::fromStdString(calendar::CustomaryMonthText({2001, month, false, 1})));
    Check_Leap = Named(new QCheckBox(QStringLiteral("闰月"), lunar), "leapMonthCheck");
    Combo_LunarDay = Named(new QComboBox(lunar), "lunarDayBox");
    for (int day = 1; day <= 30; ++day) Combo_LunarDay->addItem(QString::fromStdString(calendar::LunarDayText(day)));
    auto* lunarRow = new QHBoxLayout(lunar);
    lunarRow->setContentsMargins(0, 0, 0, 0);
    lunarRow->addWidget(Combo_LunarMonth);
    lunarRow->addWidget(Check_Leap);
    lunarRow->addWidget(Combo_LunarDay);
    lunarRow->addStretch();

    auto* solar = new QWidget(Stack_When);
    Combo_SolarMonth = Named(new QComboBox(solar), "solarMonthBox");
    for (int month = 1; month <= 12; ++month) Combo_SolarMonth->addItem(QStringLiteral("%1月").arg(month));
    Combo_SolarDay = Named(new QComboBox(solar), "solarDayBox");
    for (int day = 1; day <= 31; ++day) Combo_SolarDay->addItem(QStringLiteral("%1日").arg(day));
    auto* solarRow = new QHBoxLayout(solar);
    solarRow->setContentsMargins(0, 0, 0, 0);
    solarRow->addWidget(Combo_SolarMonth);
    solarRow->addWidget(Combo_SolarDay);
    solarRow->addStretch();

    auto* birth = new QWidget(Stack_When);
    Picker_Birth = Named(new DatePicker(QDate(1990, 1, 1), birth), "birthDatePicker");
    Combo_BirthCalendar = Named(new QComboBox(birth), "birthCalendarBox");
    Combo_BirthCalendar->addItems({QStringLiteral("过农历生日"), QStringLiteral("过公历生日")});
    auto* birthRow = new QHBoxLayout(birth);
    birthRow->setContentsMargins(0, 0, 0, 0);
    birthRow->addWidget(Picker_Birth);
    birthRow->addWidget(Combo_BirthCalendar);
    birthRow->addStretch();

    Stack_When->addWidget(lunar);
    Stack_When->addWidget(solar);
    Stack_When->addWidget(birth);
    connect(Combo_Kind, &QComboBox::currentIndexChanged, Stack_When, &QStackedWidget::setCurrentIndex);

    Spin_Lead = Named(new QSpinBox(this), "leadSpin");
    Spin_Lead->setRange(0, store::KeptDates::kLongestLead);
    Spin_Lead->setValue(1);
    Spin_Lead->setSuffix(QStringLiteral(" 天"));

    Label_Problem = Named(new QLabel(this), "dateProblemLabel");
    Label_Problem->setStyleSheet(QStringLiteral("color: #b00020"));
    Label_Problem->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &KeptDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KeptDateDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Buddy(QStringLiteral("名称(&N)："), Edit_Name, this), Edit_Name);
    form->addRow(Buddy(QStringLiteral("历法(&K)："), Combo_Kind, this), Combo_Kind);
    form->addRow(Buddy(QStringLiteral("日期(&D)："), Stack_When, this), Stack_When);
    form->addRow(Buddy(QStringLiteral("提前提醒(&R)："), Spin_Lead, this), Spin_Lead);
    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addWidget(Label_Problem);
    page->addWidget(buttons);

    setTabOrder(Edit_Name, Combo_Kind);
    setTabOrder(Combo_Kind, Combo_LunarMonth);
    setTabOrder(Combo_LunarMonth, Check_Leap);
    setTabOrder(Check_Leap, Combo_LunarDay);
    setTabOrder(Combo_LunarDay, Combo_SolarMonth);
    setTabOrder(Combo_SolarMonth, Combo_SolarDay);
    setTabOrder(Combo_SolarDay, Picker_Birth);
    setTabOrder(Picker_Birth, Combo_BirthCalendar);
    setTabOrder(Combo_BirthCalendar, Spin_Lead);

    if (editing) Open(*editing);
    ShowTreeInScript(this);
}

void KeptDateDialog::Open(const KeptDate& date) {
    Edit_Name->setText(QString::fromStdString(date.name));
    Spin_Lead->setValue(date.lead);
    const bool solar = date.calendar == KeptDate::Calendar::Solar;
    if (date.birthYear) {
        std::optional<sys_days> born;
        if (solar) {
            const year_month_day day{year{*date.birthYear} / static_cast<unsigned>(date.month) /
                                     static_cast<unsigned>(date.day)};
            if (day.ok()) born = sys_days{day};
        } else {
            born = calendar::DayOfLunarDate({*date.birthYear, date.month, date.leap, date.day});
        }
        if (born) {
            Combo_Kind->setCurrentIndex(Birthday);
            Picker_Birth->setDate(present::ToQDate(year_month_day{*born}));
            Combo_BirthCalendar->setCurrentIndex(solar ? 1 : 0);
            return;
        }
    }
    if (solar) {
        Combo_Kind->setCurrentIndex(Solar);
        Combo_SolarMonth->setCurrentIndex(date.month - 1);
        Combo_SolarDay->setCurrentIndex(date.day - 1);
        return;
    }
    Combo_Kind->setCurrentIndex(Lunar);
    Combo_LunarMonth->setCurrentIndex(date.month - 1);
    Check_Leap->setChecked(date.leap);
    Combo_LunarDay->setCurrentIndex(date.day - 1);
}

QString KeptDateDialog::Problem() const {
    const QString name = Edit_Name->text();
    if (name.trimmed().isEmpty()) return QStringLiteral("请填写名称。");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return QStringLiteral("名称中不能有控制字符。");
    if (std::find(taken_.begin(), taken_.end(), name.toStdString()) != taken_.end())
        return QStringLiteral("已有名为“%1”的纪念日。").arg(name);
    if (Combo_Kind->currentIndex() == Solar &&
        !present::GregorianDayExists(Combo_SolarMonth->currentIndex() + 1, Combo_SolarDay->currentIndex() + 1))
        return QStringLiteral("公历%1没有%2。").arg(Combo_SolarMonth->currentText(), Combo_SolarDay->currentText());
    if (Combo_Kind->currentIndex() == Birthday && !calendar::LunarDateOf(present::ToSysDays(Picker_Birth->date())))
        return QStringLiteral("这一天没有农历日期。");
    return {};
}

std::optional<KeptDate> KeptDateDialog::Date() const {
    if (!Problem().isEmpty()) return std::nullopt;
    KeptDate date;
    date.name = Edit_Name->text().toStdString();
    date.lead = Spin_Lead->value();
    switch (Combo_Kind->currentIndex()) {
        case Lunar:
            date.month = Combo_LunarMonth->currentIndex() + 1;
            date.leap = Check_Leap->isChecked();
            date.day = Combo_LunarDay->currentIndex() + 1;
            break;
        case Solar:
            date.calendar = KeptDate::Calendar::Solar;
            date.month = Combo_SolarMonth->currentIndex() + 1;
            date.day = Combo_SolarDay->currentIndex() + 1;
            break;
        default: {
            const sys_days born = present::ToSysDays(Picker_Birth->date());
            if (Combo_BirthCalendar->currentIndex() == 1) {
                const year_month_day day{born};
                date.calendar = KeptDate::Calendar::Solar;
                date.month = static_cast<int>(static_cast<unsigned>(day.month()));
                date.day = static_cast<int>(static_cast<unsigned>(day.day()));
                date.birthYear = static_cast<int>(day.year());
            } else {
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

void KeptDateDialog::accept() {
    const QString problem = Problem();
    SetShownText(Label_Problem, problem);
    if (problem.isEmpty()) QDialog::accept();
}

}  // namespace lunova::app
