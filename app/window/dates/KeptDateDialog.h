// The dialog that adds a kept date or changes one: its name, a lunar or a
// Gregorian month and day or a person's birth date (kept as the lunar or the
// Gregorian birthday), and the days of the reminder's lead. What cannot be
// kept is told in the dialog itself, which then stays open.
#pragma once

#include "KeptDate.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

namespace lunova::app {

class DatePicker;

class KeptDateDialog : public QDialog {
    Q_OBJECT

public:
    enum Kind { Lunar, Solar, Birthday };

    // `taken`: the names kept already, which a new name may not be. With
    // `editing` the dialog opens on that date, whose own name stays free.
    KeptDateDialog(std::vector<std::string> taken, const std::optional<calendar::KeptDate>& editing,
                   QWidget* parent = nullptr);

    // The date as the dialog has it; nothing, and Problem() says why, when it cannot be kept.
    std::optional<calendar::KeptDate> Date() const;
    QString Problem() const;

    // Closes with the date only when it can be kept; else tells why and stays open.
    void accept() override;

    QLineEdit* nameEdit;
    QComboBox* kindBox;  // 农历, 公历, 生日
    QStackedWidget* whenStack;
    QComboBox* lunarMonthBox;  // 正月 … 腊月
    QCheckBox* leapBox;        // 闰
    QComboBox* lunarDayBox;    // 初一 … 三十
    QComboBox* solarMonthBox;  // 1月 … 12月
    QComboBox* solarDayBox;    // 1日 … 31日
    DatePicker* birthPicker;
    QComboBox* birthCalendarBox;  // 农历生日, 公历生日
    QSpinBox* leadBox;
    QLabel* problemLabel;

private:
    void Open(const calendar::KeptDate& date);

    std::vector<std::string> taken_;
};

}  // namespace lunova::app
