#include "RowWheel.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>

namespace lunova::app {

bool MoveCurrentRowByWheel(QAbstractItemView* view, QWheelEvent* event) {
    const QPoint distance = event->angleDelta();
    if (distance.y() == 0 && distance.x() != 0) return false;
    event->accept();
    const QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0) return true;
    const QModelIndex current = view->currentIndex();
    const int target = (current.isValid() ? current.row() : 0) + (distance.y() < 0 ? 1 : -1);
    if (target < 0 || target >= model->rowCount()) return true;
    const QModelIndex next = model->index(target, current.isValid() ? current.column() : 0);
    view->setCurrentIndex(next);
    view->scrollTo(next);
    return true;
}

RowWheel::RowWheel(QAbstractItemView* view) : QObject(view), view_(view) {
    for (QObject* target : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()),
                            static_cast<QObject*>(view->verticalScrollBar())})
        target->installEventFilter(this);
}

bool RowWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) return MoveCurrentRowByWheel(view_, static_cast<QWheelEvent*>(event));
    return QObject::eventFilter(watched, event);
}

}  // namespace lunova::app
