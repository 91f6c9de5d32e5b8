// The 月历 page: the month as a calendar of weeks, a card with the selected
// day's whole entry beside it, the days that suit an activity marked, and the
// month printed on request.
#pragma once

#include "MonthCalendar.h"
#include "UserOutlets.h"

#include "Page.h"

#include <chrono>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTableView;

namespace lunova::app {

class DayCard;
class LunarDateButton;
class MonthGridModel;

class MonthPage : public Page {
    Q_OBJECT

public:
    // `animals` gives the zodiac branches whose clashing days are not marked.
    MonthPage(UserOutlets outlets, std::function<std::vector<int>()> animals, QWidget* parent = nullptr);

    // Shows the day, in its month, and its card; a day outside the almanac is passed by.
    void SelectDay(std::chrono::sys_days day);
    void ShowDay(std::chrono::sys_days day) override { SelectDay(day); }
    std::chrono::sys_days SelectedDay() const { return selected_; }
    std::chrono::year_month ShownMonth() const;
    // Moves by whole months, keeping the day of the month where it exists.
    void MoveMonths(int months);
    // Reads 2027-2-6, 2027/2/6 or 2027.2.6 and goes there; false when it is no day of the almanac.
    bool JumpTo(const QString& typed);
    // Opens the print dialog with the shown month.
    void Print();

    void RestoreSettings(const QSettings& settings) override;
    void SaveSettings(QSettings& settings) const override;
    // The card's and the grid's least sizes anew for the window's font, as
    // when the desktop's has changed.
    void FitToFont() override;
    // The month again, its holidays those of the region now in use.
    void ShowHolidaysAnew() override;

    QPushButton* previousMonthButton;
    QSpinBox* yearBox;
    QComboBox* monthBox;
    QPushButton* nextMonthButton;
    QPushButton* todayButton;
    QLineEdit* jumpEdit;
    LunarDateButton* lunarButton;  // the jump by a lunar date
    QCheckBox* sundayFirstBox;
    QLineEdit* markActivityEdit;
    QLabel* markResult;  // what 标出宜 marked, or why it marked nothing
    QLabel* markLegend;  // what the marks and today's outline mean
    QPushButton* chooseButton;
    QPushButton* printButton;
    QTableView* monthGrid;
    DayCard* dayCard;
    QLabel* monthStatus;

signals:
    // The month and the marked activity, for the 择日 page.
    void chooseRequested(std::chrono::year_month month, const QString& activity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitGridToFont();
    QWidget* BuildBar();
    QWidget* BuildMarkBar();
    void SetTabOrder();
    void NameForScreenReaders();
    void ConnectHandlers();

    void ShowMonth(std::chrono::year_month month);
    void ShowPickedMonth();
    void FollowCurrentCell();
    void MarkDays();
    void ShowLegend();
    void OfferActivitiesInScript();
    present::WeekStart Start() const;
    bool MoveByKey(int key);

    UserOutlets outlets_;
    std::function<std::vector<int>()> animals_;
    MonthGridModel* model_;
    std::chrono::sys_days selected_;
    bool following_ = false;  // the grid's current cell is being set from code
};

}  // namespace lunova::app
