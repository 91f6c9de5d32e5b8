// The wheel over a list of days moves its current row, one day a turn, and
// with it whatever shows the current day; it never scrolls the day shown out
// of sight. Sideways turns still scroll the list sideways.
#pragma once

#include <QObject>

class QAbstractItemView;
class QWheelEvent;

namespace lunova::app {

// Moves `view`'s current row one row toward the end for a turn toward the
// user, one toward the start for a turn away; true when the event was taken.
bool MoveCurrentRowByWheel(QAbstractItemView* view, QWheelEvent* event);

// Takes the wheel events over a list, its viewport and its scroll bar.
class RowWheel : public QObject {
    Q_OBJECT

public:
    explicit RowWheel(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
};

}  // namespace lunova::app
