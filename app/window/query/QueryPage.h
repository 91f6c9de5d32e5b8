// The 黄历查询 page: the days of a month, a day or a month's days that are 宜
// or 忌 for an activity, listed in a grid with the current day's detail and
// further facts, and the window's first page.
#pragma once

#include "AlmanacQueries.h"
#include "Page.h"
#include "DayDetail.h"
#include "UserOutlets.h"

#include <chrono>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWheelEvent;

namespace lunova::store {
class WorkingDatabase;
}

namespace lunova::app {

class AlmanacResultModel;
class FactsPanel;
class RoomyColumns;

class QueryPage : public Page {
    Q_OBJECT

public:
    // Queries run against `database`'s connection, once it is deployed;
    // messages go to `outlets`.
    QueryPage(UserOutlets outlets, const store::WorkingDatabase& database, QWidget* parent = nullptr);

    void FitToFont() override;
    // The last 宜/忌 and activity of the query boxes. The year and month are
    // not among them: the page opens on today's month.
    void RestoreSettings(const QSettings& settings) override;
    void SaveSettings(QSettings& settings) const override;
    void ShowHolidaysAnew() override;
    void ShowDay(std::chrono::sys_days day) override;

    // Opening: the year and month boxes on `today`'s month and the picker on
    // the day they make with today's; throws when they make none.
    void OpenOn(std::chrono::year_month_day today);
    // The month of the boxes listed, today's row current; a failure throws
    // instead of being reported, for the window's one start-up message.
    void ListOpeningMonth(std::chrono::year_month_day today);
    // From then on the wheel over the grid moves its current row.
    void TakeWheelOverGrid();
    // The result set lets go of the connection, and stays safe to use.
    void LetGoOfDatabase();

    // The queries, as their controls run them.
    void SearchMonth();
    void SearchDay();
    void SearchActivity();
    // The column arrangement after every query.
    void ArrangeColumns();
    // A click on the grid shows that row's day, or reports a row that is no day.
    void ShowClickedDay(const QModelIndex& index);
    bool WheelOverGrid(QWheelEvent* event);  // true when the wheel event was taken

    AlmanacResultModel* Results() const { return resultModel_; }

    QGroupBox* resultGroup;
    QWidget* queryBar;
    QLabel* queryHeadings;
    QDateEdit* dayPicker;
    QLineEdit* monthText;  // never shown: the month the boxes name, as a query reads it
    QComboBox* yearBox;
    QComboBox* monthBox;
    QPushButton* monthSearchButton;
    QComboBox* yiJiBox;
    QComboBox* activityBox;
    QPushButton* activitySearchButton;
    QTableView* resultGrid;
    FactsPanel* dayFacts;
    QGroupBox* detailGroup;
    QPlainTextEdit* dayDetail;
    QPushButton* arrangeColumnsButton;  // never shown: the queries click it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // QueryPageLayout.cpp: the page as designed.
    QWidget* BuildQueryBar();
    void WrapQueryBar();
    QRect QueryBoxesRect() const;
    void SetTabOrder();
    void NameForScreenReaders();
    void ConnectHandlers();

    // Handlers report their own failures.
    void Reported(const std::function<void()>& work);
    void SetPickerTo(std::chrono::year_month_day today);
    QString WriteMonthText();
    bool AskForMissingDate();
    std::optional<std::chrono::year_month> TypedMonth() const;
    void ListMonth(std::chrono::sys_days today);
    void RunQuery(const std::optional<store::AlmanacStatement>& statement, std::chrono::sys_days today,
                  const QString& notFoundMessage = present::kNotFoundMessage);
    void OpenResult(const store::AlmanacStatement& statement);
    void ShowDayDetail(int row, bool reportBadDate);
    void CurrentRowChanged(const QModelIndex& current);
    void ShowQueryRow(std::chrono::sys_days today);
    void ScrollCurrentRowIntoView();

    // The width of every column of table `data`, as the queries arrange them;
    // beyond it, 宜 and 忌 share what room the grid has.
    static constexpr int kColumnWidth = 150;

    UserOutlets outlets_;
    const store::WorkingDatabase& database_;
    AlmanacResultModel* resultModel_;
    RoomyColumns* yiJiRoom_ = nullptr;  // 宜 and 忌 take what the grid has beyond its columns
    bool wheelTaken_ = false;
    bool openingResult_ = false;  // a query is replacing the result set
    bool shownOnce_ = false;
};

}  // namespace lunova::app
