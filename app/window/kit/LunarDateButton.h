// A small button that opens a lunar date chooser (LunarDatePicker) as a popup
// below the control it serves, for a date picker or a page that has no room
// for the chooser itself. It keeps the date it is given for the chooser, which
// is made when first opened, and tells the day of the lunar date chosen.
#pragma once

#include <QDate>
#include <QToolButton>

class QDateEdit;
class QFrame;

namespace lunova::app {

class LunarDatePicker;

class LunarDateButton : public QToolButton {
    Q_OBJECT

public:
    // The popup opens below `anchor`, or below the button.
    explicit LunarDateButton(QWidget* parent = nullptr, QWidget* anchor = nullptr);

    // The chooser, made now if it is not yet.
    LunarDatePicker* Picker();
    QFrame* Popup() const { return popup_; }

public slots:
    void setDate(QDate date);
    void ShowPopup();

signals:
    void dateChosen(QDate date);
    // The popup is about to open: the moment to hand it the date, if it may
    // have missed a change.
    void aboutToOpen();

private:
    QWidget* anchor_;
    QDate date_;
    QFrame* popup_ = nullptr;
    LunarDatePicker* picker_ = nullptr;
};

// Gives a date picker its lunar companion, inside the picker at the right of
// its text, kept in step with it both ways; Ctrl+L in the picker opens it too.
LunarDateButton* AddLunarCompanion(QDateEdit* edit);

// The width the companion takes inside its picker.
int CompanionWidth(const QWidget* button);

}  // namespace lunova::app
