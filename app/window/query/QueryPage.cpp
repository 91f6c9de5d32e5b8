#include "QueryPage.h"

#include "AlmanacResultModel.h"
#include "AlmanacSchema.h"
#include "EntryMemo.h"
#include "FactsPanel.h"
#include "NearestActivities.h"
#include "NumberText.h"
#include "QtDates.h"
#include "RoomyColumns.h"
#include "RowWheel.h"
#include "ShortDate.h"
#include "Today.h"
#include "TypedActivity.h"
#include "WorkingDatabase.h"
#include "YearMonthText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QWheelEvent>

#include <stdexcept>

namespace lunova::app {

namespace {

using namespace std::chrono;

const QString kChooseYiJi = QStringLiteral("请选择宜忌");
const QString kChooseDate = QStringLiteral("请选择日期");

const QString kYiJiKey = QStringLiteral("query/yiji");
const QString kActivityKey = QStringLiteral("query/activity");

constexpr int kComputedColumnWidth = 90;

using present::ToQDate;
using present::ToYearMonthDay;

// Like every setting from code, this raises no change event and runs no query.
void RestoreText(QComboBox* box, const QSettings& settings, const QString& key) {
    if (!settings.contains(key)) return;
    const QSignalBlocker fromCode(box);
    const QString text = settings.value(key).toString();
    if (box->isEditable()) box->setEditText(text);
    else box->setCurrentIndex(box->findText(text));
}

sys_days Today() { return sys_days{present::Today()}; }

}  // namespace

// ---- Opening ----------------------------------------------------------------

void QueryPage::OpenOn(year_month_day today) {
    {
        const QSignalBlocker fromCode(yearBox);
        yearBox->setEditText(QStringLiteral("%1").arg(static_cast<int>(today.year()), 4, 10, QLatin1Char('0')));
    }
    {
        const QSignalBlocker fromCode(monthBox);
        monthBox->setEditText(QString::number(static_cast<unsigned>(today.month())));
    }
    SetPickerTo(today);
}

// The picker gets today as the date that the year and month boxes read back
// and today's day make, in the short date format.
void QueryPage::SetPickerTo(year_month_day today) {
    const QString text = yearBox->currentText() + QLatin1Char('/') + monthBox->currentText() + QLatin1Char('/') +
                         QString::number(static_cast<unsigned>(today.day()));
    const auto date = calendar::ParseShortDate(text.toStdString());
    if (!date) throw std::runtime_error("'" + text.toStdString() + "' is not a valid date");
    const QSignalBlocker fromCode(dayPicker);
    dayPicker->setDate(ToQDate(*date));
}

void QueryPage::ListOpeningMonth(year_month_day today) { ListMonth(sys_days{today}); }

// The wheel moves the current row, not the view: one row per event, toward the
// end for a turn toward the user, whatever the distance. Sideways turns keep
// scrolling the grid sideways.
void QueryPage::TakeWheelOverGrid() {
    for (QObject* target : {static_cast<QObject*>(resultGrid), static_cast<QObject*>(resultGrid->viewport()),
                            static_cast<QObject*>(resultGrid->verticalScrollBar())})
        target->installEventFilter(this);
    wheelTaken_ = true;
}

void QueryPage::LetGoOfDatabase() { resultModel_->clear(); }

void QueryPage::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    // Only once the page is laid out does the grid know its height.
    if (!shownOnce_) QMetaObject::invokeMethod(this, &QueryPage::ScrollCurrentRowIntoView, Qt::QueuedConnection);
    shownOnce_ = true;
}

// ---- Settings ---------------------------------------------------------------

void QueryPage::RestoreSettings(const QSettings& settings) {
    RestoreText(yiJiBox, settings, kYiJiKey);
    RestoreText(activityBox, settings, kActivityKey);
}

void QueryPage::SaveSettings(QSettings& settings) const {
    settings.setValue(kYiJiKey, yiJiBox->currentText());
    settings.setValue(kActivityKey, activityBox->currentText());
}

void QueryPage::Reported(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        ReportError(outlets_, QString::fromUtf8(e.what()));
    }
}

// ---- Queries ----------------------------------------------------------------

QString QueryPage::WriteMonthText() {
    monthText->setText(yearBox->currentText() + QLatin1Char('/') + monthBox->currentText());
    return monthText->text();
}

// An empty year or month box stops a query with a request for the date.
bool QueryPage::AskForMissingDate() {
    if (!present::NormalizedNumberText(yearBox->currentText()).isEmpty() &&
        !present::NormalizedNumberText(monthBox->currentText()).isEmpty())
        return false;
    ShowNotice(outlets_, kChooseDate);
    return true;
}

void QueryPage::SearchMonth() {
    Reported([this] { ListMonth(Today()); });
}

void QueryPage::ListMonth(sys_days today) {
    WriteMonthText();
    if (AskForMissingDate()) return;
    const auto month = TypedMonth();
    RunQuery(month ? std::optional(store::MonthStatement(*month)) : std::nullopt, today);
}

void QueryPage::SearchDay() {
    Reported([this] { RunQuery(store::DayStatement(ToYearMonthDay(dayPicker->date())), Today()); });
}

void QueryPage::ShowDay(sys_days day) { dayPicker->setDate(ToQDate(day)); }

void QueryPage::SearchActivity() {
    Reported([this] {
        WriteMonthText();
        if (yiJiBox->currentText().isEmpty() || activityBox->currentText().isEmpty()) {
            ShowNotice(outlets_, kChooseYiJi);
            return;
        }
        if (AskForMissingDate()) return;
        const auto column =
            yiJiBox->currentText() == QStringLiteral("宜") ? store::ActivityColumn::Yi : store::ActivityColumn::Ji;
        const auto month = TypedMonth();
        const QString activity = TypedActivity(activityBox->currentText());
        RunQuery(month ? std::optional(store::ActivityStatement(*month, column, present::ActivitiesSought(activity)))
                       : std::nullopt,
                 Today(), present::ActivityNotFoundMessage(activity));
    });
}

// The month of the year and month boxes; nothing when they name none.
std::optional<year_month> QueryPage::TypedMonth() const {
    return present::ReadYearMonth(yearBox->currentText(), monthBox->currentText()).month;
}

// A query run: the statement's rows, or when it finds none (or there is no
// statement, for boxes that name no month), the not-found message and then
// every row; the columns are arranged in either case. `today` is the day the
// query was asked on, whose row it settles on when it lists it.
void QueryPage::RunQuery(const std::optional<store::AlmanacStatement>& statement, sys_days today,
                         const QString& notFoundMessage) {
    const auto showRow = qScopeGuard([this, today] { ShowQueryRow(today); });
    if (statement) OpenResult(*statement);
    else resultModel_->clear();
    if (resultModel_->rowCount() == 0) {
        ShowQueryRow(today);  // while the message shows, the entry and the facts tell of no day
        ShowNotice(outlets_, notFoundMessage);
        OpenResult(store::AllDaysStatement());
    }
    arrangeColumnsButton->click();
}

// Replaces the result set; a statement that fails leaves it empty.
void QueryPage::OpenResult(const store::AlmanacStatement& statement) {
    // The row the query settles on (ShowQueryRow) shows its detail once, when the query is done.
    const QScopedValueRollback opening(openingResult_, true);
    try {
        resultModel_->Open(statement, database_.Connection());
    } catch (...) {
        resultModel_->clear();
        throw;
    }
}

// After every query the entry and the facts tell of the grid's current row:
// today's when the list holds it, else the first; an empty list shows none.
void QueryPage::ShowQueryRow(sys_days today) {
    if (resultModel_->rowCount() == 0) {
        ShowEntry(dayDetail, nullptr);
        dayFacts->ShowDay(nullptr);
        return;
    }
    const int todayRow = resultModel_->RowOf(today);
    const int row = todayRow >= 0 ? todayRow : 0;
    const QModelIndex current = resultModel_->index(row, store::kDateColumn);
    {
        const QScopedValueRollback opening(openingResult_, true);
        resultGrid->setCurrentIndex(current);
    }
    ShowDayDetail(row, false);
    ScrollCurrentRowIntoView();
}

// Centred where the list allows, so that the days after it show too.
void QueryPage::ScrollCurrentRowIntoView() {
    if (resultGrid->currentIndex().isValid())
        resultGrid->scrollTo(resultGrid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// ---- Grid -------------------------------------------------------------------

// The column arrangement after every query: columns back in their places,
// 编号 hidden, every column of table `data` 150 pixels wide, and the lunar date
// and the day's term or festivals right after 公历; in a grid wider than its
// columns, 宜 and 忌 take the rest, so that their long lists are not cut.
void QueryPage::ArrangeColumns() {
    QHeaderView* header = resultGrid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) header->moveSection(header->visualIndex(column), column);
    resultGrid->setColumnHidden(store::kNumberColumn, true);
    for (int column = 0; column < header->count(); ++column)
        resultGrid->setColumnWidth(column, column < store::kAlmanacColumnCount ? kColumnWidth : kComputedColumnWidth);
    for (int column = kLunarColumn; column < header->count(); ++column)
        header->moveSection(header->visualIndex(column), store::kDateColumn + 1 + (column - kLunarColumn));
    yiJiRoom_->Fit();
}

bool QueryPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == queryBar && event->type() == QEvent::Resize) WrapQueryBar();
    const bool overGrid =
        watched == resultGrid || watched == resultGrid->viewport() || watched == resultGrid->verticalScrollBar();
    if (wheelTaken_ && overGrid && event->type() == QEvent::Wheel) return WheelOverGrid(static_cast<QWheelEvent*>(event));
    return Page::eventFilter(watched, event);
}

bool QueryPage::WheelOverGrid(QWheelEvent* event) { return MoveCurrentRowByWheel(resultGrid, event); }

// ---- Day detail -------------------------------------------------------------

void QueryPage::ShowClickedDay(const QModelIndex& index) {
    if (!index.isValid() || index.model() != resultModel_ || index.row() >= resultModel_->rowCount()) return;
    ShowDayDetail(index.row(), true);
}

// The detail follows the current row as the user moves it, by keys or wheel alike.
void QueryPage::CurrentRowChanged(const QModelIndex& current) {
    resultModel_->SetMarkedRow(current.row());
    // A click reports a row that is no day; the press that made it current stays quiet.
    if (!openingResult_ && current.isValid()) ShowDayDetail(current.row(), false);
}

// The row's fields are read by their place in the result set, so a hidden or
// moved grid column changes nothing.
void QueryPage::ShowDayDetail(int row, bool reportBadDate) {
    const auto day = resultModel_->RecordAt(row);
    dayFacts->ShowDay(day ? &*day : nullptr);
    ShowEntry(dayDetail, day ? &*day : nullptr);
    if (!day && reportBadDate) {
        const QString date = resultModel_->data(resultModel_->index(row, store::kDateColumn)).toString();
        ReportError(outlets_, QStringLiteral("'%1' is not a valid date").arg(date));
    }
}

// The day shown again, its holiday that of the region now in use.
void QueryPage::ShowHolidaysAnew() {
    if (const QModelIndex current = resultGrid->currentIndex(); current.isValid()) ShowDayDetail(current.row(), false);
}

}  // namespace lunova::app
