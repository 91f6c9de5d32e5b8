#include "ChooseDayPage.h"

#include "Almanac.h"
#include "AnniversaryMenu.h"
#include "BirthDates.h"
#include "CalendarFile.h"
#include "ChosenDayColumns.h"
#include "ChosenDaysSheet.h"
#include "DayGrid.h"
#include "ElidedLabel.h"
#include "EntryMemo.h"
#include "DatePicker.h"
#include "EverydayWords.h"
#include "FactsPanel.h"
#include "Fonts.h"
#include "QtDates.h"
#include "KnownActivities.h"
#include "NearestActivities.h"
#include "RowWheel.h"
#include "ShortDate.h"
#include "ScreenReaderNames.h"
#include "ScriptedTexts.h"
#include "SavePlace.h"
#include "Sexagenary.h"
#include "TableFit.h"
#include "TermTips.h"
#include "TextLines.h"
#include "UserHolidays.h"
#include "Today.h"
#include "TypedActivity.h"
#include "WheelGuard.h"
#include "Widgets.h"
#include "WindowScript.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lunova::app {

namespace {

using namespace std::chrono;

constexpr int kActivityRows = 3;  // rows of the list in view
constexpr int kFilterWidth = 150;
constexpr QSize kActivityCell(78, 19);  // four characters and the box to tick, at the least
constexpr int kTickRoom = 26;  // of a cell's width, beside the name: the box to tick and the gaps around it
constexpr QSize kButtonSize(75, 25);  // as the window's other buttons
constexpr int kDayEntryHeight = 178;  // the eleven lines
constexpr int kRowHeight = 20;
// However low the window, the days show their titles and this many rows, and
// the entry this many lines.
constexpr int kDaysAtLeast = 3;
constexpr int kEntryLinesAtLeast = 4;

const QString kStartHint = QStringLiteral("选好事项和条件，按“查找”");
const QString kNothingFound = QStringLiteral("没有找到合适的日子");
const QString kEndBeforeStart = QStringLiteral("结束日期早于起始日期，没有可找的日子");

QString Q(std::string_view text) { return QString::fromUtf8(text); }

using present::ToQDate;
using present::ToSysDays;

QLabel* Header(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The least widths of the days' columns (present::ChosenDayColumns) but the
// last, which takes the width that is left.
const QList<int> kColumnWidths = {80, 54, 72, 80, 90};

}  // namespace

// The days found, one row a day, their texts made as they are shown: a wide
// range may hold tens of thousands of days, so only their dates are kept, and
// a day's facts are worked out when a row shows them, in the window's script.
class ChosenDaysModel : public QAbstractTableModel {
public:
    explicit ChosenDaysModel(QObject* parent) : QAbstractTableModel(parent) { ShowModelInScript(this); }

    void SetDays(std::vector<sys_days> days) {
        beginResetModel();
        days_ = std::move(days);
        shown_.reset();
        endResetModel();
    }
    const std::vector<sys_days>& Days() const { return days_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(days_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(present::ChosenDayColumns().size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        std::string text;
        present::ChosenDayColumns()[static_cast<std::size_t>(index.column())].append(text, Shown(index.row()),
                                                                                     present::DateForm::Short);
        return app::Shown(text);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        return app::Shown(present::ChosenDayColumns()[static_cast<std::size_t>(section)].title);
    }

private:
    // The record of the row last shown: a row's cells are painted one after
    // the other, and share the day's facts.
    const present::DayRecord& Shown(int row) const {
        const sys_days day = days_[static_cast<std::size_t>(row)];
        if (!shown_ || shown_->Day() != day) shown_.emplace(day);
        return *shown_;
    }

    std::vector<sys_days> days_;
    mutable std::optional<present::DayRecord> shown_;
};

ChooseDayPage::ChooseDayPage(UserOutlets outlets, QWidget* parent) : Page(parent), outlets_(std::move(outlets)) {
    daysModel_ = Named(new ChosenDaysModel(this), "Model_Days");

    // Three bands: the choice, the days found with the current one's facts,
    // and its entry at the page's whole width, so that its rules of 76 equals
    // signs stay whole as on the first page. Like the other pages, the page
    // gives way when the window is smaller than designed, down to what each
    // band needs to stay readable.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    page->addWidget(BuildChoice());
    page->addLayout(BuildResults(), 1);
    page->addWidget(BuildDayEntry());
    FitToFont();

    SetTabOrder();
    NameForScreenReaders();
    ConnectHandlers();
    ShowTickedActivities();
    ListDays({}, kStartHint);
}

// ---- Layout -----------------------------------------------------------------

QWidget* ChooseDayPage::BuildChoice() {
    choiceBand = Named(new QWidget(this), "Panel_Choice");
    choiceBand->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(choiceBand);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(BuildRange());
    layout->addLayout(BuildActivities(), 1);
    layout->addLayout(BuildPeople());
    layout->addLayout(BuildOptions());
    return choiceBand;
}

QLayout* ChooseDayPage::BuildRange() {
    auto* range = new QGridLayout;
    range->setContentsMargins(0, 0, 0, 0);
    range->setSpacing(4);
    // From today to the day before the same date a year on.
    const QDate today = ToQDate(sys_days{present::Today()});
    fromEdit = Named(new DatePicker(today, this), "DateEdit_From");
    toEdit = Named(new DatePicker(today.addYears(1).addDays(-1), this), "DateEdit_To");
    range->addWidget(Header(QStringLiteral("日期范围"), this), 0, 0, 1, 2);
    const std::pair<QString, QDateEdit*> ends[] = {{QStringLiteral("起"), fromEdit}, {QStringLiteral("止"), toEdit}};
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(ends[row].first, this);
        label->setBuddy(ends[row].second);
        range->addWidget(label, row + 1, 0);
        range->addWidget(ends[row].second, row + 1, 1);
    }
    range->setRowStretch(3, 1);
    return range;
}

// The box narrows the list to the activities that contain what is typed; the
// list shows them in columns, each with its box to tick.
QLayout* ChooseDayPage::BuildActivities() {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* typed = new QHBoxLayout;
    typed->setSpacing(6);
    activityFilter = Named(new QLineEdit(this), "Edit_ActivityFilter");
    activityFilter->setPlaceholderText(QStringLiteral("宜：输入筛选，回车勾选"));
    activityFilter->setToolTip(activityFilter->placeholderText());  // whole where the box cuts it short
    activityFilter->setClearButtonEnabled(true);
    tickedActivities = Named(new ElidedLabel(this), "Label_Activities");
    tickedActivities->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long line never widens the band
    typed->addWidget(activityFilter);
    typed->addWidget(tickedActivities, 1);
    column->addLayout(typed);

    activityList = Named(new QListWidget(this), "List_Activities");
    activityList->setFlow(QListView::LeftToRight);
    activityList->setWrapping(true);
    activityList->setResizeMode(QListView::Adjust);
    for (const std::string_view name : calendar::KnownActivities()) {
        auto* item = new QListWidgetItem(Q(name), activityList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FitActivityCells();
    column->addWidget(activityList);
    column->addStretch(1);  // the band grows with the people's rows; the list stays under its box
    return column;
}

// The lengths laid out for the design's font grow with the window's; the
// lists fit their own rows and cells as their fonts change.
void ChooseDayPage::FitToFont() {
    activityFilter->setFixedWidth(FontScaled(kFilterWidth));
    for (QPushButton* button : {findButton, printButton, saveButton})
        button->setMinimumSize(FontScaled(kButtonSize.width()), FontScaled(kButtonSize.height()));
    dayFacts->FitToFont();
    dayFacts->setFixedWidth(FontScaled(kFactsPanelWidth));
    dayDetail->setMinimumHeight(HeightOfLines(dayDetail, kEntryLinesAtLeast));
}

// Each cell holds the longest name and its box in the list's font, never less
// than designed, and the list shows its rows of them: again when the font changes.
void ChooseDayPage::FitActivityCells() {
    const QFontMetrics metrics = activityList->fontMetrics();
    int longest = 0;
    for (int row = 0; row < activityList->count(); ++row)
        longest = std::max(longest, metrics.horizontalAdvance(activityList->item(row)->text()));
    const QSize cell = QSize(longest + kTickRoom, metrics.height() + 4).expandedTo(kActivityCell);
    activityList->setGridSize(cell);
    activityList->setFixedHeight(kActivityRows * cell.height() + 2 * activityList->frameWidth());
}

QLayout* ChooseDayPage::BuildPeople() {
    auto* people = new QGridLayout;
    people->setHorizontalSpacing(6);
    people->setVerticalSpacing(2);
    people->addWidget(Header(QStringLiteral("避开相冲的属相"), this), 0, 0, 1, 6);
    for (int branch = 0; branch < 12; ++branch) {
        auto* check = new QCheckBox(Q(calendar::ZodiacAnimal(branch)), this);
        check->setObjectName(QStringLiteral("Check_Animal%1").arg(branch));
        animalBoxes[static_cast<std::size_t>(branch)] = check;
        people->addWidget(check, 1 + branch / 6, branch % 6);
    }
    birthDates = new BirthDates(
        [this](QDate date) {
            QDateEdit* picker = Named(new DatePicker(date, this), "DateEdit_Birth");
            WheelGuard::Guard(picker);
            return picker;
        },
        this);
    byBirthBox = birthDates->byBirthBox;
    birthEdit = birthDates->birthEdit;
    birthAnimal = birthDates->birthAnimal;
    people->addWidget(birthDates, 3, 0, 1, 6);
    people->setRowStretch(4, 1);
    return people;
}

QLayout* ChooseDayPage::BuildOptions() {
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    options->addWidget(Header(QStringLiteral("选项"), this));
    huangdaoBox = Named(new QCheckBox(QStringLiteral("只看黄道日"), this), "Check_Huangdao");
    weekendsBox = Named(new QCheckBox(QStringLiteral("只看周末"), this), "Check_Weekends");
    daysOffBox = Named(new QCheckBox(QStringLiteral("只看休息日"), this), "Check_DaysOff");
    daysOffBox->setToolTip(QStringLiteral("法定假日的休息日，和不调休上班的周六、周日"));
    notAmongJiBox = Named(new QCheckBox(QStringLiteral("忌中有所选事项的不选"), this), "Check_NotAmongJi");
    for (QCheckBox* option : {huangdaoBox, weekendsBox, daysOffBox, notAmongJiBox}) options->addWidget(option);
    options->addStretch(1);
    return options;
}

// 查找 over the days it finds, which tell their count beside it; the current
// day's further facts beside the days, as on the first page.
QLayout* ChooseDayPage::BuildResults() {
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    findButton = Named(PushButton(QStringLiteral("查找"), this), "Button_Find");
    statusLabel = Named(new QLabel(this), "Label_Status");
    statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    printButton = Named(PushButton(QStringLiteral("打印…"), this), "Button_Print");
    saveButton = Named(PushButton(QStringLiteral("保存为日历…"), this), "Button_Save");
    actions->addWidget(findButton);
    actions->addWidget(statusLabel, 1);
    actions->addWidget(printButton);
    actions->addWidget(saveButton);

    dayGrid = Named(new QTableView(this), "Grid_Days");
    dayGrid->setModel(daysModel_);
    new AnniversaryMenu(
        dayGrid,
        [this](const QModelIndex& cell) -> std::optional<sys_days> {
            if (!cell.isValid()) return std::nullopt;
            return daysModel_->Days().at(static_cast<std::size_t>(cell.row()));
        },
        outlets_);
    SetUpDayGrid(dayGrid);
    new RowWheel(dayGrid);
    dayGrid->horizontalHeader()->setStretchLastSection(true);
    dayGrid->verticalHeader()->hide();
    daysFit_ = new TableFit(dayGrid, kRowHeight, kDaysAtLeast);
    daysFit_->FitColumnsToContents(kColumnWidths);

    auto* days = new QVBoxLayout;
    days->setSpacing(4);
    days->addLayout(actions);
    days->addWidget(dayGrid, 1);
    dayFacts = new FactsPanel(this);
    auto* daysAndFacts = new QHBoxLayout;
    daysAndFacts->setSpacing(2);
    daysAndFacts->addLayout(days, 1);
    daysAndFacts->addWidget(dayFacts);
    return daysAndFacts;
}

QWidget* ChooseDayPage::BuildDayEntry() {
    auto* group = Named(new QGroupBox(this), "GroupBox_Day");
    group->setMaximumHeight(kDayEntryHeight);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 2, 2, 2);
    dayDetail = Named(new QPlainTextEdit(group), "Memo_Day");
    ReadOnlyText(dayDetail);
    dayDetail->setFrameShape(QFrame::NoFrame);
    dayDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ExplainTermsOnHover(dayDetail);
    layout->addWidget(dayDetail);
    return group;
}

void ChooseDayPage::SetTabOrder() {
    QList<QWidget*> order = {fromEdit, toEdit, activityFilter, activityList};
    for (QCheckBox* animal : animalBoxes) order << animal;
    order << byBirthBox << birthDates->TabOrder() << huangdaoBox << weekendsBox << daysOffBox << notAmongJiBox << findButton
          << dayGrid << printButton << saveButton << dayDetail;
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Every name says the page, so that a screen reader tells these controls from the first page's.
void ChooseDayPage::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {fromEdit, QStringLiteral("择日：起始日期")},
        {toEdit, QStringLiteral("择日：结束日期")},
        {activityFilter, QStringLiteral("择日：筛选事项")},
        {activityList, QStringLiteral("择日：宜的事项")},
        {huangdaoBox, QStringLiteral("择日：只看黄道日")},
        {weekendsBox, QStringLiteral("择日：只看周末")},
        {daysOffBox, QStringLiteral("择日：只看休息日")},
        {notAmongJiBox, QStringLiteral("择日：忌中有所选事项的不选")},
        {findButton, QStringLiteral("择日：查找")},
        {dayGrid, QStringLiteral("择日：找到的日子")},
        {printButton, QStringLiteral("择日：打印找到的日子")},
        {saveButton, QStringLiteral("择日：保存为日历")},
        {dayDetail, QStringLiteral("择日：当日详情")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    NameClearButton(activityFilter, QStringLiteral("清除筛选"));
    for (QCheckBox* animal : animalBoxes) animal->setAccessibleName(QStringLiteral("择日：避开属") + animal->text());
}

void ChooseDayPage::ConnectHandlers() {
    connect(findButton, &QPushButton::clicked, this, &ChooseDayPage::FindDays);
    connect(printButton, &QPushButton::clicked, this, &ChooseDayPage::Print);
    connect(saveButton, &QPushButton::clicked, this, &ChooseDayPage::SaveCalendar);
    connect(activityFilter, &QLineEdit::textChanged, this, &ChooseDayPage::FilterActivities);
    connect(activityList, &QListWidget::itemChanged, this, &ChooseDayPage::ShowTickedActivities);
    connect(birthDates, &BirthDates::rowsChanged, this, &ChooseDayPage::SetTabOrder);
    connect(dayGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChooseDayPage::CurrentRowChanged);
    for (QDateEdit* picker : {fromEdit, toEdit}) WheelGuard::Guard(picker);
    activityList->installEventFilter(this);
}

// ---- Keyboard and wheel -----------------------------------------------------

// The activities' cells follow the font, as the lists' rows do.
bool ChooseDayPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == activityList && event->type() == QEvent::FontChange) FitActivityCells();
    return Page::eventFilter(watched, event);
}

// Enter in a box of the choice runs the search; the boxes leave Enter to their
// parent, so it arrives here after a picker has read its typed date. In the
// filter box it ticks the activity typed first.
void ChooseDayPage::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    if (!enter || !choiceBand->isAncestorOf(focused)) {
        Page::keyPressEvent(event);
        return;
    }
    if (focused == activityFilter && !TickTypedActivity()) return;
    findButton->click();
}

// ---- The activities ---------------------------------------------------------

// The list keeps the names that hold what is typed, and those an everyday word
// stands for (搬家: 入宅 and 移徙).
// Typed in either script, it is matched against the names in Simplified.
void ChooseDayPage::FilterActivities(const QString& typed) {
    const QString wanted = TypedActivity(typed);
    const auto meant = calendar::ActivitiesMeant(wanted.toStdString());
    for (int row = 0; row < activityList->count(); ++row) {
        QListWidgetItem* item = activityList->item(row);
        const QString name = SimplifiedText(item);
        const bool standsFor = std::find(meant.begin(), meant.end(), name.toStdString()) != meant.end();
        item->setHidden(!standsFor && !name.contains(wanted));
    }
}

// What a typed text (in Simplified) names: an activity, the names an everyday
// word stands for, or else the one activity whose name holds it (嫁: 嫁娶);
// none when it is held by several or by none.
QList<QListWidgetItem*> ChooseDayPage::ActivitiesTyped(const QString& typed) const {
    const auto meant = calendar::ActivitiesMeant(typed.toStdString());
    QList<QListWidgetItem*> items, holding;
    for (int row = 0; row < activityList->count(); ++row) {
        QListWidgetItem* item = activityList->item(row);
        const QString name = SimplifiedText(item);
        if (std::find(meant.begin(), meant.end(), name.toStdString()) != meant.end()) items << item;
        if (name.contains(typed)) holding << item;
    }
    if (!items.isEmpty()) return items;
    return holding.size() == 1 ? holding : QList<QListWidgetItem*>();
}

// Ticks what the filter box names, which then empties for the next one. Text
// that names nothing stays, and the status tells the nearest names; false then.
bool ChooseDayPage::TickTypedActivity() {
    const QString typed = activityFilter->text().trimmed();
    if (typed.isEmpty()) return true;
    const QString wanted = TypedActivity(typed);
    const QList<QListWidgetItem*> items = ActivitiesTyped(wanted);
    if (items.isEmpty()) {
        SetShownText(statusLabel, present::NoSuchActivityMessage(typed, present::NearestActivityNames(wanted)));
        return false;
    }
    for (QListWidgetItem* item : items) item->setCheckState(Qt::Checked);
    activityFilter->clear();
    activityList->scrollToItem(items.first());
    return true;
}

QStringList ChooseDayPage::TickedActivities() const {
    QStringList ticked;
    for (int row = 0; row < activityList->count(); ++row)
        if (activityList->item(row)->checkState() == Qt::Checked) ticked << SimplifiedText(activityList->item(row));
    return ticked;
}

void ChooseDayPage::ShowTickedActivities() {
    const QStringList ticked = TickedActivities();
    const QString text = QStringLiteral("已选：") + (ticked.isEmpty() ? QStringLiteral("无") : ticked.join(QLatin1Char(' ')));
    tickedActivities->setToolTip(text);
    SetShownText(tickedActivities, text);
}

// ---- The search -------------------------------------------------------------

std::vector<int> ChooseDayPage::AnimalsToAvoid() const {
    std::vector<int> animals;
    for (int branch = 0; branch < 12; ++branch)
        if (animalBoxes[static_cast<std::size_t>(branch)]->isChecked()) animals.push_back(branch);
    if (byBirthBox->isChecked())
        for (const int born : birthDates->Animals())
            if (std::find(animals.begin(), animals.end(), born) == animals.end()) animals.push_back(born);
    return animals;
}

void ChooseDayPage::ChooseFor(year_month month, const QString& activity) {
    fromEdit->setDate(ToQDate(sys_days{month / day{1}}));
    toEdit->setDate(ToQDate(sys_days{month / last}));
    const std::vector<std::string_view> names = calendar::ActivitiesMeant(TypedActivity(activity).toStdString());
    if (!names.empty()) {
        for (int row = 0; row < activityList->count(); ++row) {
            QListWidgetItem* item = activityList->item(row);
            const bool meant = std::find(names.begin(), names.end(), SimplifiedText(item).toStdString()) != names.end();
            item->setCheckState(meant ? Qt::Checked : Qt::Unchecked);
        }
    }
    findButton->click();
}

calendar::DayChoice ChooseDayPage::ChoiceOfControls() const {
    calendar::DayChoice choice;
    choice.first = ToSysDays(fromEdit->date());
    choice.last = ToSysDays(toEdit->date());
    for (const QString& activity : TickedActivities()) choice.activities.push_back(activity.toStdString());
    choice.avoidClash = AnimalsToAvoid();
    choice.huangdaoOnly = huangdaoBox->isChecked();
    choice.weekendsOnly = weekendsBox->isChecked();
    if (daysOffBox->isChecked()) choice.daysOffBy = &present::Holidays().schedule;
    choice.notAmongJi = notAmongJiBox->isChecked();
    return choice;
}

void ChooseDayPage::FindDays() {
    const calendar::DayChoice choice = ChoiceOfControls();
    if (choice.first > choice.last) {
        ListDays({}, kEndBeforeStart);
        return;
    }
    std::vector<sys_days> days = calendar::ChosenDates(choice);
    lastChoice_ = choice;
    const QString status = days.empty() ? kNothingFound : QStringLiteral("找到%1天").arg(days.size());
    ListDays(std::move(days), status);
}

// Lists the days, the first one current with its entry shown; no days, no entry.
void ChooseDayPage::ListDays(std::vector<sys_days> days, const QString& status) {
    daysModel_->SetDays(std::move(days));
    daysFit_->FitColumns();
    SetShownText(statusLabel, status);
    printButton->setEnabled(daysModel_->rowCount() > 0);
    saveButton->setEnabled(daysModel_->rowCount() > 0);
    if (daysModel_->rowCount() > 0) {
        dayGrid->setCurrentIndex(daysModel_->index(0, 0));
        dayGrid->scrollToTop();
        return;
    }
    ShowEntry(dayDetail, nullptr);
    dayFacts->ShowDay(nullptr);
}

// The entry follows the current row, whether a click or a key moved it.
void ChooseDayPage::CurrentRowChanged(const QModelIndex& current) {
    if (current.isValid()) ShowDay(current.row());
}

void ChooseDayPage::ShowHolidaysAnew() {
    if (const QModelIndex current = dayGrid->currentIndex(); current.isValid()) ShowDay(current.row());
}

// The day's record comes from the calendar's engine: its entry and its facts
// are worked out now, for the one day shown.
void ChooseDayPage::ShowDay(int row) {
    const present::DayRecord day(daysModel_->Days().at(static_cast<std::size_t>(row)));
    dayFacts->ShowDay(&day);
    ShowEntry(dayDetail, &day);
}

// ---- Printing and the calendar file -----------------------------------------

// What the listed days were chosen by, as the printed list's heading: the
// activities and range first, then the people's animals and the options.
QStringList ChooseDayPage::ChoiceHeading() const {
    const calendar::DayChoice& choice = lastChoice_;
    QStringList activities;
    for (const std::string& activity : choice.activities) activities << QString::fromStdString(activity);
    QString first = QStringLiteral("择日");
    if (!activities.isEmpty()) first += QStringLiteral("　宜") + activities.join(QStringLiteral("、"));
    first += QStringLiteral("　%1 至 %2").arg(Q(calendar::IsoDateText(year_month_day{choice.first})),
                                             Q(calendar::IsoDateText(year_month_day{choice.last})));
    QStringList conditions;
    if (!choice.avoidClash.empty()) {
        QStringList animals;
        for (const int branch : choice.avoidClash) animals << Q(calendar::ZodiacAnimal(branch));
        conditions << QStringLiteral("不冲属") + animals.join(QStringLiteral("、"));
    }
    const std::pair<bool, QCheckBox*> options[] = {{choice.huangdaoOnly, huangdaoBox},
                                                   {choice.weekendsOnly, weekendsBox},
                                                   {choice.daysOffBy != nullptr, daysOffBox},
                                                   {choice.notAmongJi, notAmongJiBox}};
    for (const auto& [chosen, check] : options)
        if (chosen) conditions << SimplifiedText(check);
    conditions << QStringLiteral("找到%1天").arg(daysModel_->rowCount());
    return {first, conditions.join(QStringLiteral("；"))};
}

void ChooseDayPage::Print() {
    if (daysModel_->rowCount() == 0) return;
    const QStringList heading = ChoiceHeading();
    const std::vector<sys_days> days = daysModel_->Days();
    outlets_.previewPrint(heading.first(), [heading, days](QPrinter* printer) { PrintChosenDays(*printer, heading, days); });
}

QString ChooseDayPage::SuggestedFileName() const {
    const auto compact = [](sys_days day) { return ToQDate(day).toString(QStringLiteral("yyyyMMdd")); };
    return QStringLiteral("择日-%1-%2.ics").arg(compact(lastChoice_.first), compact(lastChoice_.last));
}

void ChooseDayPage::SaveCalendar() {
    if (daysModel_->rowCount() == 0) return;
    const QString path = outlets_.chooseSaveFile(QDir(FolderToSaveIn()).filePath(SuggestedFileName()));
    if (!path.isEmpty()) WriteCalendar(path);
}

void ChooseDayPage::WriteCalendar(const QString& path) {
    // Each event's summary leads with what was chosen for, as find's calendar does.
    const present::SearchedFor searched{store::kYiColumn, lastChoice_.activities, {}};
    if (const QString failure = WriteDaysAsCalendar(path, daysModel_->Days(), searched); !failure.isEmpty()) {
        outlets_.showMessage(MessageKind::Error, failure);
        return;
    }
    SetShownText(statusLabel, QStringLiteral("找到%1天，已保存到%2")
                              .arg(daysModel_->rowCount())
                              .arg(QDir::toNativeSeparators(path)));
}

}  // namespace lunova::app
