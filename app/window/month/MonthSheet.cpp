#include "MonthSheet.h"

#include "AlmanacSchema.h"
#include "DayRecord.h"
#include "FactsText.h"
#include "FirstActivities.h"
#include "MonthCellPainter.h"
#include "UserHolidays.h"
#include "WindowScript.h"

#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>

namespace lunova::app {

using namespace std::chrono;

namespace {

QString FirstYi(const present::DayRecord& record) {
    std::string first;
    present::AppendFirstActivities(first, record.Text(store::kYiColumn));
    return Shown(QStringLiteral("宜 ")) + Shown(first);
}

}  // namespace

QFont SheetFont(qreal pixels, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

void UseA4Landscape(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

void PaintMonthSheet(QPainter& painter, const QRectF& page, year_month month, present::WeekStart start) {
    painter.save();
    const qreal unit = page.height() / 60;  // the sheet's measures follow its size
    const QRectF headingRect(page.left(), page.top(), page.width(), unit * 5);
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(unit * 2.6, true));
    painter.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter, Shown(present::MonthHeading(month)));

    const qreal headerHeight = unit * 3;
    const QRectF grid(page.left(), headingRect.bottom() + unit, page.width(), page.bottom() - headingRect.bottom() - unit);
    const int weeks = present::WeeksOf(month, start);
    const qreal columnWidth = grid.width() / 7;
    const qreal rowHeight = (grid.height() - headerHeight) / weeks;

    painter.setFont(SheetFont(unit * 1.6, true));
    for (int column = 0; column < 7; ++column) {
        const int weekday = start == present::WeekStart::Monday ? column + 1 : (column + 6) % 7 + 1;
        const QRectF rect(grid.left() + column * columnWidth, grid.top(), columnWidth, headerHeight);
        painter.fillRect(rect, QColor(0xee, 0xee, 0xee));
        painter.drawText(rect, Qt::AlignCenter, Shown(present::WeekdayText(weekday)));
    }

    const sys_days first = present::FirstDayShown(month, start);
    const calendar::HolidaySchedule& holidays = present::Holidays().schedule;
    for (int cell = 0; cell < weeks * 7; ++cell) {
        const sys_days day = first + days{cell};
        const QRectF rect(grid.left() + (cell % 7) * columnWidth, grid.top() + headerHeight + (cell / 7) * rowHeight,
                          columnWidth, rowHeight);
        painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
        painter.drawRect(rect);
        const bool inMonth = year_month_day{day}.month() == month.month();
        const present::DayRecord record(day);
        const calendar::DayFacts* facts = record.Facts();
        MonthCellLook look;
        look.day = QString::number(static_cast<unsigned>(year_month_day{day}.day()));
        if (facts) {
            const present::MonthCellText text = present::CellTextOf(*facts);
            look.text = Shown(text.text);
            look.festive = text.kind >= present::MonthCellText::Kind::Term;
            look.shift = Shown(calendar::ShiftName(facts->shift));
        }
        if (inMonth) look.extra = FirstYi(record);
        look.dayFont = SheetFont(unit * 2.8, true);
        look.textFont = SheetFont(unit * 1.35);
        const QColor ink = inMonth ? Qt::black : QColor(0xb0, 0xb0, 0xb0);
        look.dayColor = inMonth && holidays.DayOff(day) ? QColor(0xc6, 0x28, 0x28) : ink;
        look.textColor = ink;
        look.festiveColor = inMonth ? QColor(0x2e, 0x7d, 0x32) : ink;
        PaintMonthCell(painter, rect, look);
    }
    painter.restore();
}

bool PrintMonths(QPagedPaintDevice& device, const std::vector<year_month>& months, present::WeekStart start) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, page.width(), page.height());
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        PaintMonthSheet(painter, area, months[i], start);
    }
    return painter.end();
}

}  // namespace lunova::app
