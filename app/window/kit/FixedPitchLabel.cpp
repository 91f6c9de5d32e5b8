#include "FixedPitchLabel.h"

#include <QPainter>

namespace lunova::app {

FixedPitchLabel::FixedPitchLabel(const QString& text, int blankWidth, int characterWidth, QWidget* parent)
    : QLabel(text, parent), blankWidth_(blankWidth), characterWidth_(characterWidth) {}

QSize FixedPitchLabel::sizeHint() const {
    int width = 0;
    for (const QChar c : text()) width += Pitch(c);
    return {width, QFontMetrics(font()).height()};
}

void FixedPitchLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    int x = 0;
    for (const QChar c : text()) {
        if (c != QLatin1Char(' ')) painter.drawText(x, baseline, QString(c));
        x += Pitch(c);
    }
}

}  // namespace lunova::app
