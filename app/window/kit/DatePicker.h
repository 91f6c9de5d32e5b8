// The window's date pickers: a day of the almanac, shown as 2013/1/5, chosen
// from the month that drops down, typed whole from the keyboard, or chosen by
// its lunar date from the companion at the right of the text.
#pragma once

#include <QDateEdit>

namespace lunova::app {

class LunarDateButton;

class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QDate date, QWidget* parent = nullptr);

    LunarDateButton* Lunar;  // kept in step with the date

    // Room for the companion beside the date.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The digit just typed filled its section, and the picker went on to the next by itself.
    bool movedOnByItself_ = false;
};

}  // namespace lunova::app
