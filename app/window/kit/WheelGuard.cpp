#include "WheelGuard.h"

#include <QEvent>
#include <QWidget>

namespace lunova::app {

void WheelGuard::Guard(QWidget* input) {
    input->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not take the focus
    input->installEventFilter(new WheelGuard(input));
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
}

}  // namespace lunova::app
