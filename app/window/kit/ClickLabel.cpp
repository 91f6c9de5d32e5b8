#include "ClickLabel.h"

#include <QMouseEvent>

namespace lunova::app {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Taking the press makes the release come here too.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace lunova::app
