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
    : Page(parent), outlets_(std::move(outlets)), animals_(std::move(animals)), selected_(present::Today()) {
    model_ = Named(new MonthGridModel(this), "Model_Month");

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    page->addWidget(BuildBar());
    page->addWidget(BuildMarkBar());

    monthGrid = Named(new QTableView(this), "Grid_Month");
    monthGrid->setModel(model_);
    new AnniversaryMenu(
        monthGrid,
        [this](const QModelIndex& cell) -> std::optional<sys_days> {
            if (!cell.isValid()) return std::nullopt;
            return model_->Days().DayAt(cell.row(), cell.column());
        },
        outlets_);
    monthGrid->setItemDelegate(new MonthCellDelegate(monthGrid));
    monthGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    monthGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    monthGrid->setTabKeyNavigation(false);
    monthGrid->setShowGrid(true);
    monthGrid->verticalHeader()->hide();
    monthGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    monthGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    monthGrid->horizontalHeader()->setHighlightSections(false);
    monthGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthGrid->installEventFilter(this);
    monthGrid->viewport()->installEventFilter(this);

    FitGridToFont();

    dayCard = Named(new DayCard(this), "Card_Day");
    FitToFont();

    auto* days = new QHBoxLayout;
    days->setSpacing(6);
    days->addWidget(monthGrid, 3);
    days->addWidget(dayCard, 2);
    page->addLayout(days, 1);

    monthStatus = Named(new QLabel(this), "Label_MonthStatus");
    page->addWidget(monthStatus);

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
    previousMonthButton = Named(PushButton(QStringLiteral("◀"), bar), "Button_PrevMonth");
    yearBox = Named(new QSpinBox(bar), "SpinBox_Year");
    yearBox->setRange(calendar::kFirstAlmanacYear, calendar::kLastAlmanacYear);
    yearBox->setSuffix(QStringLiteral("年"));
    monthBox = Named(new QComboBox(bar), "ComboBox_Month");
    for (int m = 1; m <= 12; ++m) monthBox->addItem(QStringLiteral("%1月").arg(m));
    nextMonthButton = Named(PushButton(QStringLiteral("▶"), bar), "Button_NextMonth");
    todayButton = Named(PushButton(QStringLiteral("今天"), bar), "Button_Today");
    jumpEdit = Named(new QLineEdit(bar), "Edit_Jump");
    jumpEdit->setPlaceholderText(QStringLiteral("跳到日期 2027-2-6 或 2027年正月初一"));
    jumpEdit->setClearButtonEnabled(true);
    lunarButton = Named(new LunarDateButton(bar), "Button_LunarJump");
    lunarButton->setText(QStringLiteral("农历…"));
    lunarButton->setToolTip(QStringLiteral("按农历年、月、日跳到日期"));
    sundayFirstBox = Named(new QCheckBox(QStringLiteral("周日开始"), bar), "Check_SundayFirst");
    printButton = Named(PushButton(QStringLiteral("打印…"), bar), "Button_Print");
    for (QWidget* w : QList<QWidget*>{previousMonthButton, yearBox, monthBox, nextMonthButton, todayButton})
        layout->addWidget(w);
    layout->addSpacing(8);
    layout->addWidget(jumpEdit, 1);
    layout->addWidget(lunarButton);
    layout->addWidget(sundayFirstBox);
    layout->addWidget(printButton);
    WheelGuard::Guard(yearBox);
    WheelGuard::Guard(monthBox);
    return bar;
}

QWidget* MonthPage::BuildMarkBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(QStringLiteral("标出宜："), bar);
    markActivityEdit = Named(new QLineEdit(bar), "Edit_MarkActivity");
    markActivityEdit->setPlaceholderText(QStringLiteral("活动，如 嫁娶、搬家"));
    markActivityEdit->setClearButtonEnabled(true);
    auto* completer = new QCompleter(ActivityNames(), markActivityEdit);
    completer->setFilterMode(Qt::MatchContains);
    markActivityEdit->setCompleter(completer);
    label->setBuddy(markActivityEdit);
    markResult = Named(new QLabel(bar), "Label_MarkResult");
    markResult->setWordWrap(true);
    markLegend = Named(new QLabel(bar), "Label_MarkLegend");
    markLegend->setTextFormat(Qt::RichText);
    ShowLegend();
    chooseButton = Named(PushButton(QStringLiteral("到择日页"), bar), "Button_ToChoose");
    layout->addWidget(label);
    layout->addWidget(markActivityEdit, 1);
    layout->addWidget(markResult, 2);
    layout->addWidget(markLegend);
    layout->addWidget(chooseButton);
    return bar;
}

void MonthPage::SetTabOrder() {
    const QList<QWidget*> order = {previousMonthButton, yearBox, monthBox, nextMonthButton, todayButton,
                                   jumpEdit, lunarButton, sundayFirstBox, printButton, markActivityEdit, chooseButton,
                                   monthGrid, dayCard};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MonthPage::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {previousMonthButton, QStringLiteral("月历：上个月")},  {yearBox, QStringLiteral("月历：年")},
        {monthBox, QStringLiteral("月历：月")},        {nextMonthButton, QStringLiteral("月历：下个月")},
        {todayButton, QStringLiteral("月历：今天")},        {jumpEdit, QStringLiteral("月历：跳到日期")},
        {lunarButton, QStringLiteral("月历：按农历跳到日期")},
        {sundayFirstBox, QStringLiteral("月历：周日开始")}, {printButton, QStringLiteral("月历：打印本月")},
        {markActivityEdit, QStringLiteral("月历：标出宜某事的日子")},
        {chooseButton, QStringLiteral("月历：到择日页找本月的日子")},
        {monthGrid, QStringLiteral("月历")},                {dayCard, QStringLiteral("所选日子的黄历")},
    };
    for (const auto& [control, caption] : names) lunova::app::NameForScreenReaders(control, caption);
    NameClearButton(jumpEdit, QStringLiteral("清除日期"));
    NameClearButton(markActivityEdit, QStringLiteral("清除事项"));
    previousMonthButton->setToolTip(QStringLiteral("上个月 (Page Up)"));
    nextMonthButton->setToolTip(QStringLiteral("下个月 (Page Down)"));
    todayButton->setToolTip(QStringLiteral("今天 (Home)"));
    jumpEdit->setToolTip(QStringLiteral("输入日期后回车 (Ctrl+G)"));
}

void MonthPage::ConnectHandlers() {
    connect(previousMonthButton, &QPushButton::clicked, this, [this] { MoveMonths(-1); });
    connect(nextMonthButton, &QPushButton::clicked, this, [this] { MoveMonths(1); });
    connect(todayButton, &QPushButton::clicked, this, [this] { SelectDay(present::Today()); });
    connect(yearBox, &QSpinBox::valueChanged, this, &MonthPage::ShowPickedMonth);
    connect(monthBox, &QComboBox::currentIndexChanged, this, &MonthPage::ShowPickedMonth);
    connect(sundayFirstBox, &QCheckBox::toggled, this, [this] { ShowMonth(ShownMonth()); });
    connect(jumpEdit, &QLineEdit::returnPressed, this, [this] {
        if (JumpTo(jumpEdit->text())) {
            jumpEdit->clear();
            monthGrid->setFocus();
        }
    });
    connect(lunarButton, &LunarDateButton::dateChosen, this, [this](QDate date) { SelectDay(present::ToSysDays(date)); });
    connect(markActivityEdit, &QLineEdit::textChanged, this, &MonthPage::MarkDays);
    connect(&WindowScript::Instance(), &WindowScript::changed, this, &MonthPage::OfferActivitiesInScript);
    connect(chooseButton, &QPushButton::clicked, this,
            [this] { emit chooseRequested(ShownMonth(), TypedActivity(markActivityEdit->text())); });
    connect(printButton, &QPushButton::clicked, this, &MonthPage::Print);
    connect(monthGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &MonthPage::FollowCurrentCell);
    auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    jump->setContext(Qt::WidgetWithChildrenShortcut);
    connect(jump, &QShortcut::activated, this, [this] {
        jumpEdit->setFocus();
        jumpEdit->selectAll();
    });
}

// ---- Moving -----------------------------------------------------------------

present::WeekStart MonthPage::Start() const {
    return sundayFirstBox->isChecked() ? present::WeekStart::Sunday : present::WeekStart::Monday;
}

year_month MonthPage::ShownMonth() const { return model_->Days().Month(); }

void MonthPage::ShowMonth(year_month month) {
    model_->ShowMonth(month, Start());
    {
        const QSignalBlocker fromCodeYear(yearBox);
        const QSignalBlocker fromCodeMonth(monthBox);
        yearBox->setValue(static_cast<int>(month.year()));
        monthBox->setCurrentIndex(static_cast<int>(static_cast<unsigned>(month.month())) - 1);
    }
    MarkDays();
    if (year_month_day{selected_}.year() / year_month_day{selected_}.month() != month)
        selected_ = Clamped(SameDayIn(month, static_cast<unsigned>(year_month_day{selected_}.day())));
    SelectDay(selected_);
}

void MonthPage::ShowHolidaysAnew() { ShowMonth(ShownMonth()); }

void MonthPage::ShowPickedMonth() {
    ShowMonth(year{yearBox->value()} / month{static_cast<unsigned>(monthBox->currentIndex() + 1)});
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
        monthGrid->setCurrentIndex(model_->index(row, column));
        following_ = false;
    }
    dayCard->ShowDay(model_->Days().Record(row, column));
    lunarButton->setDate(present::ToQDate(day));
    SetShownText(monthStatus, QString::fromStdString(present::MonthHeading(ShownMonth())));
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
            SetShownText(monthStatus, NoSuchLunarDay(*reading.lunar));
            return false;
        }
        if (reading.day) wanted = *reading.day;
    }
    if (!wanted.ok() || !calendar::InAlmanacRange(sys_days{wanted})) {
        SetShownText(monthStatus, QStringLiteral("“%1”不是%2的日期").arg(typed.trimmed(), AlmanacYears()));
        return false;
    }
    SelectDay(sys_days{wanted});
    return true;
}

// A click or the grid's own moves make a cell current: its day becomes the
// selected one, and a day of a neighbouring month turns the page.
void MonthPage::FollowCurrentCell() {
    if (following_) return;
    const QModelIndex current = monthGrid->currentIndex();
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
    dayCard->setMinimumWidth(FontScaled(kCardWidth));
    FitGridToFont();  // the grid's titles may have taken the font after the grid
}

// Each cell keeps its day, its badge and its lunar line: the grid takes the
// room its font needs, never less than designed.
void MonthPage::FitGridToFont() {
    const QSize cell = LeastScreenCell(monthGrid->font());
    const int titles = monthGrid->horizontalHeader()->sizeHint().height();
    const int frame = 2 * monthGrid->frameWidth();
    monthGrid->setMinimumSize(std::max(7 * 44, 7 * (cell.width() + 1) + frame),
                               std::max(6 * 40, titles + 6 * (cell.height() + 1) + frame));
}

bool MonthPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == monthGrid && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
                                  event->type() == QEvent::Polish))
        FitGridToFont();
    if (watched == monthGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (MoveByKey(key->key())) return true;
    }
    if (watched == monthGrid->viewport() && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (steps != 0) MoveMonths(steps > 0 ? -1 : 1);
        return true;
    }
    return Page::eventFilter(watched, event);
}

// ---- Marking and printing ----------------------------------------------------

// Marks the days and says what it marked: the month's days the activity
// suits and those it is warned against, or that no activity has the name.
void MonthPage::MarkDays() {
    const QString wanted = TypedActivity(markActivityEdit->text());
    const MarkCount count = model_->MarkActivity(wanted.toStdString(), animals_ ? animals_() : std::vector<int>{});
    if (wanted.isEmpty()) {
        SetShownText(markResult, QString());
    } else if (calendar::ActivitiesMeant(wanted.toStdString()).empty()) {
        SetShownText(markResult, present::NoSuchActivityMessage(markActivityEdit->text().trimmed(),
                                                                      present::NearestActivityNames(wanted)));
    } else {
        QString said = QStringLiteral("本月宜%1的有%2天，忌%1的有%3天").arg(wanted).arg(count.suits).arg(count.warned);
        if (count.clashing > 0) said += QStringLiteral("；另有%1天冲所选属相，未标").arg(count.clashing);
        SetShownText(markResult, said);
    }
}

// The legend draws each mark in its own colour, as the cells do.
void MonthPage::ShowLegend() {
    const QString swatch = QStringLiteral("<span style=\"color:%1\">%2</span>%3");
    const QString legend = QStringList{swatch.arg(SuitsMarkColor().name(), QStringLiteral("▌"), QStringLiteral("宜")),
                                       swatch.arg(WarnedMarkColor().name(), QStringLiteral("◤"), QStringLiteral("忌")),
                                       swatch.arg(TodayColor(palette()).name(), QStringLiteral("□"), QStringLiteral("今天"))}
                               .join(QStringLiteral("&nbsp;&nbsp;"));
    markLegend->setToolTip(QStringLiteral("绿条：宜所标之事；红角：忌所标之事；橙框：今天；淡色：上月、下月的日子"));
    SetShownText(markLegend, legend);
}

// The names 标出宜 completes, in the script the user reads and types.
void MonthPage::OfferActivitiesInScript() {
    QStringList names;
    for (const QString& name : ActivityNames()) names << Shown(name);
    if (auto* offered = qobject_cast<QStringListModel*>(markActivityEdit->completer()->model())) offered->setStringList(names);
}

void MonthPage::Print() {
    const year_month month = ShownMonth();
    const present::WeekStart start = Start();
    outlets_.previewPrint(QStringLiteral("月历 %1").arg(QString::fromStdString(present::MonthHeading(month))),
                          [month, start](QPrinter* printer) { PrintMonths(*printer, {month}, start); });
}

void MonthPage::RestoreSettings(const QSettings& settings) {
    if (settings.contains(kSundayFirstKey)) sundayFirstBox->setChecked(settings.value(kSundayFirstKey).toBool());
    if (settings.contains(kMarkKey)) markActivityEdit->setText(settings.value(kMarkKey).toString());
}

void MonthPage::SaveSettings(QSettings& settings) const {
    settings.setValue(kSundayFirstKey, sundayFirstBox->isChecked());
    settings.setValue(kMarkKey, markActivityEdit->text());
}

}  // namespace lunova::app
