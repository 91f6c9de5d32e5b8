#include "DateArguments.h"

#include "Today.h"
#include "UsageError.h"
#include "YearMonthText.h"

#include "Almanac.h"
#include "ShortDate.h"

namespace lunova::cli {

namespace {

using namespace std::chrono;

bool InAlmanac(year_month_day day) {
    return sys_days{day} >= calendar::kFirstAlmanacDay && sys_days{day} <= calendar::kLastAlmanacDay;
}

QString AlmanacRange() {
    return QStringLiteral("the almanac, which covers %1 to %2")
        .arg(IsoText(year_month_day{calendar::kFirstAlmanacDay}), IsoText(year_month_day{calendar::kLastAlmanacDay}));
}

void RefuseOutsideAlmanac(year_month_day day) {
    if (!InAlmanac(day)) throw UsageError{QStringLiteral("%1 is outside %2").arg(IsoText(day), AlmanacRange())};
}

}  // namespace

QString IsoText(year_month_day day) { return QString::fromStdString(calendar::IsoDateText(day)); }

year_month_day ParseDay(const QString& text) {
    const present::DateReading reading = present::ReadDate(text);
    if (reading.fault == present::DateFault::NotADate)
        throw UsageError{QStringLiteral("not a date in the form YYYY-MM-DD: %1").arg(text)};
    if (reading.fault == present::DateFault::NoSuchDay) throw UsageError{QStringLiteral("no such day: %1").arg(text)};
    RefuseOutsideAlmanac(*reading.day);
    return *reading.day;
}

year_month ParseMonth(const QString& yearText, const QString& monthText) {
    const present::YearMonthReading reading = present::ReadYearMonth(yearText, monthText);
    if (reading.fault == present::YearMonthFault::NotAYear)
        throw UsageError{QStringLiteral("not a year: %1").arg(yearText)};
    if (reading.fault == present::YearMonthFault::NotAMonth)
        throw UsageError{QStringLiteral("not a month from 1 to 12: %1").arg(monthText)};
    const year_month ym = *reading.month;
    // The almanac holds whole months, so a month lies in it when its first day does.
    RefuseOutsideAlmanac(ym.year() / ym.month() / 1);
    return ym;
}

year_month_day TodayInAlmanac(const QString& remedy) {
    const year_month_day today = present::Today();
    if (!InAlmanac(today))
        throw UsageError{QStringLiteral("today, %1, is outside %2; %3").arg(IsoText(today), AlmanacRange(), remedy)};
    return today;
}

}  // namespace lunova::cli
