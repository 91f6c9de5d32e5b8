/*
 * Turns the holiday file's messages and the gaps in a choice's schedule into notes on standard
 * error, so standard output carries only results.
 */
#include "HolidayMessages.h"

#include "Output.h"
#include "UserHolidays.h"

#include <QStringList>

namespace lunova::cli {

using namespace std::chrono;

void TellSkippedHolidayLines() {
    for (const std::string& message : present::HolidayFileMessages(present::Holidays()))
        WriteMessage(QStringLiteral("lunova: %1\n").arg(QString::fromStdString(message)));
}

// The choice must hold a schedule in daysOffBy, which is read at once.
void TellUnannouncedYears(const calendar::DayChoice& choice) {
    const calendar::HolidaySchedule& schedule = *choice.daysOffBy;
    const int first = static_cast<int>(year_month_day{choice.first}.year());
    const int last = static_cast<int>(year_month_day{choice.last}.year());
    QStringList spans;
    for (int y = first; y <= last; ++y) {
        if (schedule.Announced(year{y})) continue;
        // Joins neighbouring unannounced years: for 2027 to 2030 with only 2029 announced, the
        // spans are 2027–2028 and 2030.
        int end = y;
        while (end < last && !schedule.Announced(year{end + 1})) ++end;
        spans << (end == y ? QString::number(y) : QStringLiteral("%1–%2").arg(y).arg(end));
        // The loop's ++y then steps past the span, so its years aren't listed again.
        y = end;
    }
    if (spans.isEmpty()) return;
    QString where = present::Holidays().path;
    WriteMessage(QStringLiteral("lunova: no holiday schedule for %1%2; --days-off keeps their Saturdays and Sundays\n")
                     .arg(spans.join(QStringLiteral(", ")),
                          where.isEmpty() ? QString() : QStringLiteral(" (add it to %1)").arg(where)));
}

}  // namespace lunova::cli
