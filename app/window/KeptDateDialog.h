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

    QLineEdit* Edit_Name;
    QComboBox* Combo_Kind;  // 农历, 公历, 生日
    QStackedWidget* Stack_When;
    QComboBox* Combo_LunarMonth;  // 正月 … 腊月
    QCheckBox* Check_Leap;        // 闰
    QComboBox* Combo_LunarDay;    // 初一 … 三十
    QComboBox* Combo_SolarMonth;  // 1月 … 12月
    QComboBox* Combo_SolarDay;    // 1日 … 31日
    DatePicker* Picker_Birth;
    QComboBox* Combo_BirthCalendar;  // 农历生日, 公历生日
    QSpinBox* Spin_Lead;
    QLabel* Label_Problem;

private:
    void Open(const calendar::KeptDate& date);

    std::vector<std::string> taken_;
};

}  // namespace lunova::app
