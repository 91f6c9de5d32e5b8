// A lunar date chosen by its year, month and day, as the companion of a
// Gregorian date picker: the months of the chosen year, with its leap month
// after the month it repeats (闰二月 after 二月) where it has one, and the days
// the chosen month has, 29 or 30. Its dates are the almanac's days.
#pragma once

#include "LunarDate.h"

#include <QDate>
#include <QWidget>

class QComboBox;

namespace lunova::app {

class LunarDatePicker : public QWidget {
    Q_OBJECT

public:
    explicit LunarDatePicker(QWidget* parent = nullptr);

    // The day of the lunar date shown.
    QDate date() const { return date_; }
    calendar::LunarDate lunarDate() const;

    QComboBox* lunarYearBox;
    QComboBox* lunarMonthBox;  // each item's data: the month, and whether it is the leap one
    QComboBox* lunarDayBox;

public slots:
    // Shows the lunar date of the day, without telling dateChosen.
    void setDate(QDate date);

signals:
    // The user chose a lunar date: its day.
    void dateChosen(QDate date);
    // The user pressed Enter on the date shown, which is chosen already.
    void accepted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillMonths(int year, int month, bool leap);
    void FillDays(int length, int day);
    void Show(const calendar::LunarDate& lunar);
    void Choose();

    QDate date_;
    bool filling_ = false;  // the boxes are being set from code
};

}  // namespace lunova::app
