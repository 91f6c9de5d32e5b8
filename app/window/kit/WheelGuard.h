// A picker or list changes its value under the wheel only once the user has
// given it the focus; otherwise a turn of the wheel meant for the page would
// change a date or a year and run queries.
#pragma once

#include <QObject>

class QWidget;

namespace lunova::app {

class WheelGuard : public QObject {
    Q_OBJECT

public:
    // Guards `input` for as long as it lives.
    static void Guard(QWidget* input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace lunova::app
