#include "MonthCellPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lunova::app {

QColor ShiftBadgeColor(const QString& shift) {
    return shift == QStringLiteral("休") ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x61, 0x61, 0x61);
}

void PaintMonthCell(QPainter& painter, const QRectF& cell, const MonthCellLook& look) {
    painter.save();
    const QFontMetricsF dayMetrics(look.dayFont, painter.device());
    const QFontMetricsF textMetrics(look.textFont, painter.device());
    const qreal lines = dayMetrics.height() + textMetrics.height() * (look.extra.isEmpty() ? 1 : 2);
    // The day and its text stand together in the middle of the cell.
    qreal top = cell.top() + std::max<qreal>(2, (cell.height() - lines) / 2);
    const QRectF dayRect(cell.left(), top, cell.width(), dayMetrics.height());
    painter.setFont(look.dayFont);
    painter.setPen(look.dayColor);
    painter.drawText(dayRect, Qt::AlignHCenter | Qt::AlignVCenter, look.day);
    top += dayMetrics.height();

    painter.setFont(look.textFont);
    painter.setPen(look.festive ? look.festiveColor : look.textColor);
    const QRectF textRect(cell.left() + 2, top, cell.width() - 4, textMetrics.height());
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     textMetrics.elidedText(look.text, Qt::ElideRight, textRect.width()));
    if (!look.extra.isEmpty()) {
        painter.setPen(look.textColor);
        const QRectF extraRect(cell.left() + 2, top + textMetrics.height(), cell.width() - 4, textMetrics.height());
        painter.drawText(extraRect, Qt::AlignHCenter | Qt::AlignVCenter,
                         textMetrics.elidedText(look.extra, Qt::ElideRight, extraRect.width()));
    }

    if (!look.shift.isEmpty()) {
        const qreal side = textMetrics.height() + 2;
        const QRectF badge(cell.right() - side - 2, cell.top() + 2, side, side);
        QPainterPath path;
        path.addRoundedRect(badge, side / 4, side / 4);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, ShiftBadgeColor(look.shift));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, look.shift);
    }
    painter.restore();
}

}  // namespace lunova::app
