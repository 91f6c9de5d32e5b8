#include "MonthPage.h"

#include "Almanac.h"
#include "AnniversaryMenu.h"
#include "DayCard.h"
#include "Fonts.h"
#include "MonthCellDelegate.h"
#include "MonthGridModel.h"
#include "MonthSheet.h"
#include "NearestActivities.h"
#include "LunarDateButton.h"
#include "ScreenReaderNames.h"
#include "ScriptedTexts.h"
#include "Today.h"
#include "TypedActivity.h"
#include "WheelGuard.h"
#include "Widgets.h"
#include "WindowScript.h"

#include "DateCn.h"
#include "EverydayWords.h"
#include "LunarDateReading.h"
#include "QtDates.h"
#include "ShortDate.h"
#include "YearMonthText.h"
#include "KnownActivities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lunova::app {

using namespace std::chrono;

namespace {

const QString kSundayFirstKey = QStringLiteral("month/sundayFirst");
const QString kMarkKey = QStringLiteral("month/activity");
constexpr int kCardWidth = 240;  // at the least, at the design's font

sys_days Clamped(sys_days day) { return std::clamp(day, calendar::kFirstAlmanacDay, calendar::kLastAlmanacDay); }

// The day of the month kept, or the month's last when it has fewer days.
sys_days SameDayIn(year_month month, unsigned dayOfMonth) {
    const year_month_day wanted = month / day{dayOfMonth};
    return wanted.ok() ? sys_days{wanted} : sys_days{month / last};
}

QStringList ActivityNames() {
    QStringList names;
    for (const std::string_view name : calendar::KnownActivities())
        names << QString::fromUtf8(name);
    for (const calendar::EverydayWord& word : calendar::EverydayWords())
        names << QString::fromUtf8(word.word);
    return names;
}

// The years the almanac holds, as 某年至某年间.
QString AlmanacYears() {
    return QStringLiteral("%1年至%2年间").arg(calendar::kFirstAlmanacYear).arg(calendar::kLastAlmanacYear);
}

// Why a typed lunar date does not exist, and the real days either side that
// the almanac holds; a date none of whose neighbours it holds lies outside it.
QString NoSuchLunarDay(const calendar::LunarDate& lunar) {
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const std::vector<sys_days> days = calendar::NearestRealDays(lunar);
    if (days.empty()) return QStringLiteral("%1不在%2").arg(present::LunarDateWritten(lunar), AlmanacYears());
    QString why;
    if (const int length = calendar::LunarMonthLength(lunar.year, lunar.month, lunar.leap); length > 0)
        why = QStringLiteral("%1年%2只有%3天").arg(lunar.year).arg(q(calendar::CustomaryMonthText(lunar))).arg(length);
    else if (const int leap = calendar::LeapMonthOf(lunar.year); leap == 0)
        why = QStringLiteral("%1年没有闰月").arg(lunar.year);
    else
        why = QStringLiteral("%1年的闰月是%2").arg(lunar.year).arg(q(calendar::CustomaryMonthText({lunar.year, leap, true, 1})));
    QStringList nearest;
    for (const sys_days near : days)
        nearest << QStringLiteral("%1（%2）").arg(q(calendar::IsoDateText(year_month_day{near})),
                                                 q(calendar::CustomaryLunarDateText(near)));
    return QStringLiteral("没有%1：%2。最近的是%3").arg(present::LunarDateWritten(lunar), why, nearest.join(QStringLiteral("和")));
}

}  // namespace

MonthPage::MonthPage(UserOutlets outlets, std::function<std::vector<int>()> animals, QWidget* parent)
    : QWidget(parent), outlets_(std::move(outlets)), animals_(std::move(animals)), selected_(present::Today()) {
    setObjectName(QStringLiteral("TabSheet5"));
    model_ = Named(new MonthGridModel(this), "Model_Month");

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    page->addWidget(BuildBar());
    page->addWidget(BuildMarkBar());

    Grid_Month = Named(new QTableView(this), "Grid_Month");
    Grid_Month->setModel(model_);
    new AnniversaryMenu(
        Grid_Month,
        [this](const QModelIndex& cell) -> std::optional<sys_days> {
            if (!cell.isValid()) return std::nullopt;
            return model_->Days().DayAt(cell.row(), cell.column());
        },
        outlets_);
    Grid_Month->setItemDelegate(new MonthCellDelegate(Grid_Month));
    Grid_Month->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid_Month->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Month->setTabKeyNavigation(false);
    Grid_Month->setShowGrid(true);
    Grid_Month->verticalHeader()->hide();
    Grid_Month->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid_Month->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid_Month->horizontalHeader()->setHighlightSections(false);
    Grid_Month->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid_Month->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid_Month->installEventFilter(this);
    Grid_Month->viewport()->installEventFilter(this);

    FitGridToFont();

    Card_Day = Named(new DayCard(this), "Card_Day");
    FitToFont();

    auto* days = new QHBoxLayout;
    days->setSpacing(6);
    days->addWidget(Grid_Month, 3);
    days->addWidget(Card_Day, 2);
    page->addLayout(days, 1);

    Label_MonthStatus = Named(new QLabel(this), "Label_MonthStatus");
    page->addWidget(Label_MonthStatus);

    SetTabOrder();
    NameForScreenReaders();
    ConnectHandlers();
    OfferActivitiesInScript();
    const year_month_day today{selected_};
    ShowMonth(today.year() / today.month());
}

// ---- Layout -----------------------------------------------------------------

QWidget* MonthPage::BuildBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    Button_PrevMonth = Named(PushButton(QStringLiteral("◀"), bar), "Button_PrevMonth");
    SpinBox_Year = Named(new QSpinBox(bar), "SpinBox_Year");
    SpinBox_Year->setRange(calendar::kFirstAlmanacYear, calendar::kLastAlmanacYear);
    SpinBox_Year->setSuffix(QStringLiteral("年"));
    ComboBox_Month = Named(new QComboBox(bar), "ComboBox_Month");
    for (int m = 1; m <= 12; ++m) ComboBox_Month->addItem(QStringLiteral("%1月").arg(m));
    Button_NextMonth = Named(PushButton(QStringLiteral("▶"), bar), "Button_NextMonth");
    Button_Today = Named(PushButton(QStringLiteral("今天"), bar), "Button_Today");
    Edit_Jump = Named(new QLineEdit(bar), "Edit_Jump");
    Edit_Jump->setPlaceholderText(QStringLiteral("跳到日期 2027-2-6 或 2027年正月初一"));
    Edit_Jump->setClearButtonEnabled(true);
    Button_Lunar = Named(new LunarDateButton(bar), "Button_LunarJump");
    Button_Lunar->setText(QStringLiteral("农历…"));
    Button_Lunar->setToolTip(QStringLiteral("按农历年、月、日跳到日期"));
    Check_SundayFirst = Named(new QCheckBox(QStringLiteral("周日开始"), bar), "Check_SundayFirst");
    Button_Print = Named(PushButton(QStringLiteral("打印…"), bar), "Button_Print");
    for (QWidget* w : QList<QWidget*>{Button_PrevMonth, SpinBox_Year, ComboBox_Month, Button_NextMonth, Button_Today})
        layout->addWidget(w);
    layout->addSpacing(8);
    layout->addWidget(Edit_Jump, 1);
    layout->addWidget(Button_Lunar);
    layout->addWidget(Check_SundayFirst);
    layout->addWidget(Button_Print);
    WheelGuard::Guard(SpinBox_Year);
    WheelGuard::Guard(ComboBox_Month);
    return bar;
}

QWidget* MonthPage::BuildMarkBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(QStringLiteral("标出宜："), bar);
    Edit_MarkActivity = Named(new QLineEdit(bar), "Edit_MarkActivity");
    Edit_MarkActivity->setPlaceholderText(QStringLiteral("活动，如 嫁娶、搬家"));
    Edit_MarkActivity->setClearButtonEnabled(true);
    auto* completer = new QCompleter(ActivityNames(), Edit_MarkActivity);
    completer->setFilterMode(Qt::MatchContains);
    Edit_MarkActivity->setCompleter(completer);
    label->setBuddy(Edit_MarkActivity);
    Label_MarkResult = Named(new QLabel(bar), "Label_MarkResult");
    Label_MarkResult->setWordWrap(true);
    Label_MarkLegend = Named(new QLabel(bar), "Label_MarkLegend");
    Label_MarkLegend->setTextFormat(Qt::RichText);
    ShowLegend();
    Button_ToChoose = Named(PushButton(QStringLiteral("到择日页"), bar), "Button_ToChoose");
    layout->addWidget(label);
    layout->addWidget(Edit_MarkActivity, 1);
    layout->addWidget(Label_MarkResult, 2);
    layout->addWidget(Label_MarkLegend);
    layout->addWidget(Button_ToChoose);
    return bar;
}

void MonthPage::SetTabOrder() {
    const QList<QWidget*> order = {Button_PrevMonth, SpinBox_Year, ComboBox_Month, Button_NextMonth, Button_Today,
                                   Edit_Jump, Button_Lunar, Check_SundayFirst, Button_Print, Edit_MarkActivity, Button_ToChoose,
                                   Grid_Month, Card_Day};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MonthPage::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {Button_PrevMonth, QStringLiteral("月历：上个月")},  {SpinBox_Year, QStringLiteral("月历：年")},
        {ComboBox_Month, QStringLiteral("月历：月")},        {Button_NextMonth, QStringLiteral("月历：下个月")},
        {Button_Today, QStringLiteral("月历：今天")},        {Edit_Jump, QStringLiteral("月历：跳到日期")},
        {Button_Lunar, QStringLiteral("月历：按农历跳到日期")},
        {Check_SundayFirst, QStringLiteral("月历：周日开始")}, {Button_Print, QStringLiteral("月历：打印本月")},
        {Edit_MarkActivity, QStringLiteral("月历：标出宜某事的日子")},
        {Button_ToChoose, QStringLiteral("月历：到择日页找本月的日子")},
        {Grid_Month, QStringLiteral("月历")},                {Card_Day, QStringLiteral("所选日子的黄历")},
    };
    for (const auto& [control, caption] : names) lunova::app::NameForScreenReaders(control, caption);
    NameClearButton(Edit_Jump, QStringLiteral("清除日期"));
    NameClearButton(Edit_MarkActivity, QStringLiteral("清除事项"));
    Button_PrevMonth->setToolTip(QStringLiteral("上个月 (Page Up)"));
    Button_NextMonth->setToolTip(QStringLiteral("下个月 (Page Down)"));
    Button_Today->setToolTip(QStringLiteral("今天 (Home)"));
    Edit_Jump->setToolTip(QStringLiteral("输入日期后回车 (Ctrl+G)"));
}

void MonthPage::ConnectHandlers() {
    connect(Button_PrevMonth, &QPushButton::clicked, this, [this] { MoveMonths(-1); });
    connect(Button_NextMonth, &QPushButton::clicked, this, [this] { MoveMonths(1); });
    connect(Button_Today, &QPushButton::clicked, this, [this] { SelectDay(present::Today()); });
    connect(SpinBox_Year, &QSpinBox::valueChanged, this, &MonthPage::ShowPickedMonth);
    connect(ComboBox_Month, &QComboBox::currentIndexChanged, this, &MonthPage::ShowPickedMonth);
    connect(Check_SundayFirst, &QCheckBox::toggled, this, [this] { ShowMonth(ShownMonth()); });
    connect(Edit_Jump, &QLineEdit::returnPressed, this, [this] {
        if (JumpTo(Edit_Jump->text())) {
            Edit_Jump->clear();
            Grid_Month->setFocus();
        }
    });
    connect(Button_Lunar, &LunarDateButton::dateChosen, this, [this](QDate date) { SelectDay(present::ToSysDays(date)); });
    connect(Edit_MarkActivity, &QLineEdit::textChanged, this, &MonthPage::MarkDays);
    connect(&WindowScript::Instance(), &WindowScript::changed, this, &MonthPage::OfferActivitiesInScript);
    connect(Button_ToChoose, &QPushButton::clicked, this,
            [this] { emit chooseRequested(ShownMonth(), TypedActivity(Edit_MarkActivity->text())); });
    connect(Button_Print, &QPushButton::clicked, this, &MonthPage::Button_PrintClick);
    connect(Grid_Month->selectionModel(), &QItemSelectionModel::currentChanged, this, &MonthPage::FollowCurrentCell);
    auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    jump->setContext(Qt::WidgetWithChildrenShortcut);
    connect(jump, &QShortcut::activated, this, [this] {
        Edit_Jump->setFocus();
        Edit_Jump->selectAll();
    });
}

// ---- Moving -----------------------------------------------------------------

present::WeekStart MonthPage::Start() const {
    return Check_SundayFirst->isChecked() ? present::WeekStart::Sunday : present::WeekStart::Monday;
}

year_month MonthPage::ShownMonth() const { return model_->Days().Month(); }

void MonthPage::ShowMonth(year_month month) {
    model_->ShowMonth(month, Start());
    {
        const QSignalBlocker year(SpinBox_Year);
        const QSignalBlocker monthBox(ComboBox_Month);
        SpinBox_Year->setValue(static_cast<int>(month.year()));
        ComboBox_Month->setCurrentIndex(static_cast<int>(static_cast<unsigned>(month.month())) - 1);
    }
    MarkDays();
    if (year_month_day{selected_}.year() / year_month_day{selected_}.month() != month)
        selected_ = Clamped(SameDayIn(month, static_cast<unsigned>(year_month_day{selected_}.day())));
    SelectDay(selected_);
}

void MonthPage::ShowHolidaysAnew() { ShowMonth(ShownMonth()); }

void MonthPage::ShowPickedMonth() {
    ShowMonth(year{SpinBox_Year->value()} / month{static_cast<unsigned>(ComboBox_Month->currentIndex() + 1)});
}

void MonthPage::SelectDay(sys_days day) {
    if (!calendar::InAlmanacRange(day)) return;
    const year_month_day ymd{day};
    selected_ = day;
    if (ymd.year() / ymd.month() != ShownMonth() || model_->Days().Start() != Start()) {
        ShowMonth(ymd.year() / ymd.month());
        return;
    }
    int row = 0, column = 0;
    if (model_->Days().CellOf(day, row, column)) {
        following_ = true;
        Grid_Month->setCurrentIndex(model_->index(row, column));
        following_ = false;
    }
    Card_Day->ShowDay(model_->Days().Record(row, column));
    Button_Lunar->setDate(present::ToQDate(day));
    SetShownText(Label_MonthStatus, QString::fromStdString(present::MonthHeading(ShownMonth())));
}

void MonthPage::MoveMonths(int months) {
    const year_month_day ymd{selected_};
    const year_month target = ymd.year() / ymd.month() + std::chrono::months{months};
    SelectDay(Clamped(SameDayIn(target, static_cast<unsigned>(ymd.day()))));
}

bool MonthPage::JumpTo(const QString& typed) {
    static const QRegularExpression date(QStringLiteral("^\\s*(\\d{4})\\s*[-/.年]\\s*(\\d{1,2})\\s*[-/.月]\\s*(\\d{1,2})\\s*日?\\s*$"));
    const QRegularExpressionMatch match = date.match(typed);
    year_month_day wanted = match.hasMatch() ? year{match.captured(1).toInt()} / month{match.captured(2).toUInt()} /
                                                   day{match.captured(3).toUInt()}
                                             : year_month_day{};
    if (!match.hasMatch()) {
        const present::DateReading reading = present::ReadDate(typed);
        if (reading.fault == present::DateFault::NoSuchLunarDay) {
            SetShownText(Label_MonthStatus, NoSuchLunarDay(*reading.lunar));
            return false;
        }
        if (reading.day) wanted = *reading.day;
    }
    if (!wanted.ok() || !calendar::InAlmanacRange(sys_days{wanted})) {
        SetShownText(Label_MonthStatus, QStringLiteral("“%1”不是%2的日期").arg(typed.trimmed(), AlmanacYears()));
        return false;
    }
    SelectDay(sys_days{wanted});
    return true;
}

// A click or the grid's own moves make a cell current: its day becomes the
// selected one, and a day of a neighbouring month turns the page.
void MonthPage::FollowCurrentCell() {
    if (following_) return;
    const QModelIndex current = Grid_Month->currentIndex();
    if (!current.isValid()) return;
    SelectDay(model_->Days().DayAt(current.row(), current.column()));
}

bool MonthPage::MoveByKey(int key) {
    switch (key) {
        case Qt::Key_Left: SelectDay(selected_ - days{1}); return true;
        case Qt::Key_Right: SelectDay(selected_ + days{1}); return true;
        case Qt::Key_Up: SelectDay(selected_ - days{7}); return true;
        case Qt::Key_Down: SelectDay(selected_ + days{7}); return true;
        case Qt::Key_PageUp: MoveMonths(-1); return true;
        case Qt::Key_PageDown: MoveMonths(1); return true;
        case Qt::Key_Home: SelectDay(present::Today()); return true;
        default: return false;
    }
}

void MonthPage::FitToFont() {
    Card_Day->setMinimumWidth(FontScaled(kCardWidth));
    FitGridToFont();  // the grid's titles may have taken the font after the grid
}

// Each cell keeps its day, its badge and its lunar line: the grid takes the
// room its font needs, never less than designed.
void MonthPage::FitGridToFont() {
    const QSize cell = LeastScreenCell(Grid_Month->font());
    const int titles = Grid_Month->horizontalHeader()->sizeHint().height();
    const int frame = 2 * Grid_Month->frameWidth();
    Grid_Month->setMinimumSize(std::max(7 * 44, 7 * (cell.width() + 1) + frame),
                               std::max(6 * 40, titles + 6 * (cell.height() + 1) + frame));
}

bool MonthPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid_Month && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
                                  event->type() == QEvent::Polish))
        FitGridToFont();
    if (watched == Grid_Month && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (MoveByKey(key->key())) return true;
    }
    if (watched == Grid_Month->viewport() && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (steps != 0) MoveMonths(steps > 0 ? -1 : 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Marking and printing ----------------------------------------------------

// Marks the days and says what it marked: the month's days the activity
// suits and those it is warned against, or that no activity has the name.
void MonthPage::MarkDays() {
    const QString wanted = TypedActivity(Edit_MarkActivity->text());
    const MarkCount count = model_->MarkActivity(wanted.toStdString(), animals_ ? animals_() : std::vector<int>{});
    if (wanted.isEmpty()) {
        SetShownText(Label_MarkResult, QString());
    } else if (calendar::ActivitiesMeant(wanted.toStdString()).empty()) {
        SetShownText(Label_MarkResult, present::NoSuchActivityMessage(Edit_MarkActivity->text().trimmed(),
                                                                      present::NearestActivityNames(wanted)));
    } else {
        QString said = QStringLiteral("本月宜%1的有%2天，忌%1的有%3天").arg(wanted).arg(count.suits).arg(count.warned);
        if (count.clashing > 0) said += QStringLiteral("；另有%1天冲所选属相，未标").arg(count.clashing);
        SetShownText(Label_MarkResult, said);
    }
}

// The legend draws each mark in its own colour, as the cells do.
void MonthPage::ShowLegend() {
    const QString swatch = QStringLiteral("<span style=\"color:%1\">%2</span>%3");
    const QString legend = QStringList{swatch.arg(SuitsMarkColor().name(), QStringLiteral("▌"), QStringLiteral("宜")),
                                       swatch.arg(WarnedMarkColor().name(), QStringLiteral("◤"), QStringLiteral("忌")),
                                       swatch.arg(TodayColor(palette()).name(), QStringLiteral("□"), QStringLiteral("今天"))}
                               .join(QStringLiteral("&nbsp;&nbsp;"));
    Label_MarkLegend->setToolTip(QStringLiteral("绿条：宜所标之事；红角：忌所标之事；橙框：今天；淡色：上月、下月的日子"));
    SetShownText(Label_MarkLegend, legend);
}

// The names 标出宜 completes, in the script the user reads and types.
void MonthPage::OfferActivitiesInScript() {
    QStringList names;
    for (const QString& name : ActivityNames()) names << Shown(name);
    if (auto* offered = qobject_cast<QStringListModel*>(Edit_MarkActivity->completer()->model())) offered->setStringList(names);
}

void MonthPage::Button_PrintClick() {
    const year_month month = ShownMonth();
    const present::WeekStart start = Start();
    outlets_.previewPrint(QStringLiteral("月历 %1").arg(QString::fromStdString(present::MonthHeading(month))),
                          [month, start](QPrinter* printer) { PrintMonths(*printer, {month}, start); });
}

void MonthPage::RestoreChoices(const QSettings& settings) {
    if (settings.contains(kSundayFirstKey)) Check_SundayFirst->setChecked(settings.value(kSundayFirstKey).toBool());
    if (settings.contains(kMarkKey)) Edit_MarkActivity->setText(settings.value(kMarkKey).toString());
}

void MonthPage::SaveChoices(QSettings& settings) const {
    settings.setValue(kSundayFirstKey, Check_SundayFirst->isChecked());
    settings.setValue(kMarkKey, Edit_MarkActivity->text());
}

}  // namespace lunova::app
