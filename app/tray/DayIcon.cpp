#include "DayIcon.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace lunova::tray {

namespace {

// The sky style's blue, dark enough under white text.
const QColor kGround(0x2f, 0x7f, 0xc8);

QPixmap Drawn(const QString& lunarDay, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGround);
    painter.drawEllipse(QRectF(0, 0, size, size));
    QFont font = painter.font();
    font.setBold(true);
    // Two characters side by side within the disc, readable down to 22 pixels.
    font.setPixelSize(qMax(8, size * 9 / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, lunarDay);
    return picture;
}

}  // namespace

QIcon DayIcon(const QString& lunarDay) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(Drawn(lunarDay, size));
    return icon;
}

}  // namespace lunova::tray
