/*
 * Filters the viewport's events and, on a resize, scrolls to the current row if there is one. The
 * view is the filter's parent, so view_ stays valid throughout its life.
 */
#include "CurrentRowInView.h"

#include <QAbstractItemView>
#include <QEvent>

namespace lunova::app {

CurrentRowInView::CurrentRowInView(QAbstractItemView* view) : QObject(view), view_(view) {
    view->viewport()->installEventFilter(this);
}

bool CurrentRowInView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && view_->currentIndex().isValid())
        view_->scrollTo(view_->currentIndex(), QAbstractItemView::EnsureVisible);
    return QObject::eventFilter(watched, event);
}

}  // namespace lunova::app
