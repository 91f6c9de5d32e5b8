// The 择日 page: the days of a range on which every wanted activity is 宜, that
// clash with none of the people concerned and meet the options chosen, listed
// with the chosen day's whole entry and further facts, and saved as a
// calendar file on request.
#pragma once

#include "DayChooser.h"
#include "UserOutlets.h"

#include "Page.h"

#include <array>
#include <chrono>
#include <vector>

class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QTableView;

namespace lunova::app {

class BirthDates;
class ChosenDaysModel;
class FactsPanel;
class TableFit;

class ChooseDayPage : public Page {
    Q_OBJECT

public:
    // Failures go to `outlets`' messages; the calendar file's name comes from its chooser.
    explicit ChooseDayPage(UserOutlets outlets, QWidget* parent = nullptr);

    // Its lengths anew for the window's font, as when the desktop's has changed.
    void FitToFont() override;

    void FindDays();
    // The zodiac branches ticked, and those of the birth dates when they count.
    std::vector<int> AnimalsToAvoid() const;
    // Lists the days of the month that suit the activity (an almanac name or
    // an everyday word; the ticks stay as they are for any other text).
    void ChooseFor(std::chrono::year_month month, const QString& activity);
    void SaveCalendar();
    void Print();

    // ChooseDaySettings.cpp: the last choice, but for the range, which always
    // opens on today.
    void RestoreSettings(const QSettings& settings) override;
    void SaveSettings(QSettings& settings) const override;
    // The day shown again, its holiday that of the region now in use.
    void ShowHolidaysAnew() override;

    QWidget* choiceBand;  // the band of the choice's boxes
    // The range.
    QDateEdit* fromEdit;
    QDateEdit* toEdit;
    // The activities, each to be 宜: a box that narrows the list, and the list to tick.
    QLineEdit* activityFilter;
    QListWidget* activityList;
    QLabel* tickedActivities;  // the ticked ones, as a line
    // The people: the animals whose clash to avoid, or the animals of birth dates.
    std::array<QCheckBox*, 12> animalBoxes;  // 鼠 first
    BirthDates* birthDates;
    QCheckBox* byBirthBox;       // the dates count
    QDateEdit* birthEdit;    // the first person's
    QLabel* birthAnimal;
    // The options.
    QCheckBox* huangdaoBox;
    QCheckBox* weekendsBox;
    QCheckBox* daysOffBox;
    QCheckBox* notAmongJiBox;
    QPushButton* findButton;
    // The days found, and the current one's entry and facts.
    QTableView* dayGrid;
    QLabel* statusLabel;
    QPushButton* printButton;
    QPushButton* saveButton;
    QPlainTextEdit* dayDetail;
    FactsPanel* dayFacts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildChoice();
    QLayout* BuildRange();
    QLayout* BuildActivities();
    QLayout* BuildPeople();
    QLayout* BuildOptions();
    QLayout* BuildResults();
    QWidget* BuildDayEntry();
    void SetTabOrder();
    void NameForScreenReaders();
    void ConnectHandlers();

    void FitActivityCells();
    void FilterActivities(const QString& typed);
    QList<QListWidgetItem*> ActivitiesTyped(const QString& typed) const;
    bool TickTypedActivity();
    QStringList TickedActivities() const;  // in the list's order
    void ShowTickedActivities();
    calendar::DayChoice ChoiceOfControls() const;
    void ListDays(std::vector<std::chrono::sys_days> days, const QString& status);
    void CurrentRowChanged(const QModelIndex& current);
    void ShowDay(int row);
    QStringList ChoiceHeading() const;
    QString SuggestedFileName() const;
    void WriteCalendar(const QString& path);

    UserOutlets outlets_;
    ChosenDaysModel* daysModel_;
    TableFit* daysFit_;  // the days' rows and columns to the font
    calendar::DayChoice lastChoice_;  // the choice whose days are listed
};

}  // namespace lunova::app
