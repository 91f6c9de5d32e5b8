#include "CalText.h"

#include "DisplayWidth.h"

#include "DayRecord.h"
#include "FactsText.h"
#include "MonthCalendar.h"

#include <algorithm>

namespace lunova::cli {

namespace {

using namespace std::chrono;

// Room for the longest a cell says: 闰冬月, 元宵节, or a date with 休.
constexpr int kCellWidth = 6;
constexpr int kMonthWidth = 7 * kCellWidth + 6;  // a blank between the days
constexpr int kMonthGap = 3;                      // between months side by side
constexpr int kMostAcross = 3;

const QString kReverse = QStringLiteral("\x1b[7m");
const QString kReverseEnd = QStringLiteral("\x1b[27m");

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text); }

QString Blanks(int width) { return QString(width, QLatin1Char(' ')); }

QString Centered(const QString& text, int width) {
    const int before = std::max(0, (width - DisplayWidth(text)) / 2);
    return FittedTo(Blanks(before) + text, width);
}

// 一 … 日 in the order of the week's rows.
QString WeekdayLine(present::WeekStart start) {
    QStringList names;
    const int first = start == present::WeekStart::Monday ? 1 : 7;
    for (int i = 0; i < 7; ++i) names << FittedTo(FromUtf8(present::WeekdayText((first + i - 1) % 7 + 1)).right(1), kCellWidth);
    return names.join(QLatin1Char(' '));
}

// A day's two cells: its date with 休 or 班, and what it says under the date.
std::pair<QString, QString> DayCells(sys_days day, const CalLook& look) {
    const present::DayRecord record(day);
    QString date = QStringLiteral("%1").arg(static_cast<unsigned>(year_month_day{day}.day()), 2);
    QString under;
    if (const calendar::DayFacts* facts = record.Facts()) {
        date += FromUtf8(calendar::ShiftName(facts->shift));
        under = QString::fromStdString(present::CellTextOf(*facts).text);
    }
    date = FittedTo(date, kCellWidth);
    under = FittedTo(under, kCellWidth);
    if (look.marked == day) return {kReverse + date + kReverseEnd, kReverse + under + kReverseEnd};
    return {date, under};
}

// The month's heading, its weekdays, then two lines a week, each kMonthWidth wide.
QStringList MonthLines(year_month month, const CalLook& look) {
    QStringList lines{Centered(QString::fromStdString(present::MonthHeading(month, present::HeadingDetail::Brief)), kMonthWidth),
                      WeekdayLine(look.start)};
    const sys_days first = present::FirstDayShown(month, look.start);
    for (int week = 0; week < present::WeeksOf(month, look.start); ++week) {
        QStringList dates, unders;
        for (int i = 0; i < 7; ++i) {
            const sys_days day = first + days{7 * week + i};
            if (year_month_day{day}.month() != month.month()) {
                dates << Blanks(kCellWidth);
                unders << Blanks(kCellWidth);
                continue;
            }
            const auto [date, under] = DayCells(day, look);
            dates << date;
            unders << under;
        }
        lines << dates.join(QLatin1Char(' ')) << unders.join(QLatin1Char(' '));
    }
    return lines;
}

}  // namespace

QStringList CalendarText(std::span<const year_month> months, const CalLook& look) {
    const int across = std::clamp((look.columns + kMonthGap) / (kMonthWidth + kMonthGap), 1, kMostAcross);
    QStringList lines;
    for (std::size_t row = 0; row < months.size(); row += static_cast<std::size_t>(across)) {
        if (row > 0) lines << QString();
        std::vector<QStringList> blocks;
        qsizetype height = 0;
        for (const year_month month : months.subspan(row, std::min(months.size() - row, static_cast<std::size_t>(across)))) {
            blocks.push_back(MonthLines(month, look));
            height = std::max(height, blocks.back().size());
        }
        for (qsizetype i = 0; i < height; ++i) {
            QStringList side;
            for (const QStringList& block : blocks) side << (i < block.size() ? block[i] : Blanks(kMonthWidth));
            lines << side.join(Blanks(kMonthGap));
        }
    }
    return lines;
}

}  // namespace lunova::cli
