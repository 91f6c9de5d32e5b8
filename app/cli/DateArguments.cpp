#include "DateArguments.h"

#include <QStringList>

#include "Today.h"
#include "UsageError.h"
#include "LunarDateReading.h"
#include "YearMonthText.h"

#include "Almanac.h"
#include "DateCn.h"
#include "LunarDate.h"
#include "ShortDate.h"

namespace lunova::cli {

namespace {

using namespace std::chrono;

QString CustomaryMonth(const calendar::LunarDate& lunar) {
    return QString::fromStdString(calendar::CustomaryMonthText(lunar));
}

QString AlmanacRange() {
    return QStringLiteral("the almanac, which covers %1 to %2")
        .arg(IsoText(year_month_day{calendar::kFirstAlmanacDay}), IsoText(year_month_day{calendar::kLastAlmanacDay}));
}

void RefuseOutsideAlmanac(year_month_day day) {
    if (!calendar::InAlmanacRange(sys_days{day}))
        throw UsageError{QStringLiteral("%1 is outside %2").arg(IsoText(day), AlmanacRange())};
}

// Why the lunar date does not exist, and the real days either side of it
// that the almanac holds; a date none of whose neighbours it holds lies outside it.
QString NoSuchLunarDay(const calendar::LunarDate& lunar) {
    const std::vector<sys_days> days = calendar::NearestRealDays(lunar);
    if (days.empty()) return QStringLiteral("%1 is outside %2").arg(present::LunarDateWritten(lunar), AlmanacRange());
    QString why;
    if (const int length = calendar::LunarMonthLength(lunar.year, lunar.month, lunar.leap); length > 0) {
        why = QStringLiteral("%1 of %2 has %3 days").arg(CustomaryMonth(lunar)).arg(lunar.year).arg(length);
    } else {
        const int leap = calendar::LeapMonthOf(lunar.year);
        why = leap == 0 ? QStringLiteral("%1 has no leap month").arg(lunar.year)
                        : QStringLiteral("the leap month of %1 is %2")
                              .arg(lunar.year)
                              .arg(CustomaryMonth({lunar.year, leap, true, 1}));
    }
    QStringList nearest;
    for (const sys_days day : days)
        nearest << QStringLiteral("%1 (%2)").arg(IsoText(year_month_day{day}),
                                                 QString::fromStdString(calendar::CustomaryLunarDateText(day)));
    return QStringLiteral("no such lunar day: %1, as %2; %3 %4")
        .arg(present::LunarDateWritten(lunar), why,
             nearest.size() == 1 ? QStringLiteral("the nearest day in the almanac is")
                                 : QStringLiteral("the nearest days are"),
             nearest.join(QStringLiteral(" and ")));
}

}  // namespace

QString IsoText(year_month_day day) { return QString::fromStdString(calendar::IsoDateText(day)); }

year_month_day ParseDay(const QString& text) {
    const present::DateReading reading = present::ReadDate(text);
    if (reading.fault == present::DateFault::NotADate)
        throw UsageError{QStringLiteral("not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: %1").arg(text)};
    if (reading.fault == present::DateFault::NoSuchDay) throw UsageError{QStringLiteral("no such day: %1").arg(text)};
    if (reading.fault == present::DateFault::NoSuchLunarDay) throw UsageError{NoSuchLunarDay(*reading.lunar)};
    if (reading.lunar && !calendar::InAlmanacRange(sys_days{*reading.day}))
        throw UsageError{QStringLiteral("%1, %2, is outside %3")
                             .arg(present::LunarDateWritten(*reading.lunar), IsoText(*reading.day), AlmanacRange())};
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

year ParseYear(const QString& text) {
    const auto y = present::ReadYear(text);
    if (!y) throw UsageError{QStringLiteral("not a year: %1").arg(text)};
    // The almanac holds whole years, so a year lies in it when its first day does.
    if (!calendar::InAlmanacRange(sys_days{*y / January / 1}))
        throw UsageError{QStringLiteral("the year %1 is outside %2").arg(static_cast<int>(*y)).arg(AlmanacRange())};
    return *y;
}

int ParseLunarYear(const QString& text) {
    const auto y = present::ReadYear(text);
    if (!y) throw UsageError{QStringLiteral("not a year: %1").arg(text)};
    const int lunarYear = static_cast<int>(*y);
    if (lunarYear < calendar::LunarDateOf(calendar::kFirstAlmanacDay)->year ||
        lunarYear > calendar::LunarDateOf(calendar::kLastAlmanacDay)->year)
        throw UsageError{QStringLiteral("the lunar year %1 is outside %2").arg(lunarYear).arg(AlmanacRange())};
    return lunarYear;
}

year_month ParseMonthEitherWay(const QString& first, const QString& second) {
    const auto a = present::ReadYear(first);
    if (!a) throw UsageError{QStringLiteral("not a year or a month: %1").arg(first)};
    const auto b = present::ReadYear(second);
    if (!b) throw UsageError{QStringLiteral("not a year or a month: %1").arg(second)};
    const bool firstIsYear = static_cast<int>(*a) > 12;
    if (firstIsYear == (static_cast<int>(*b) > 12))
        throw UsageError{firstIsYear ? QStringLiteral("neither %1 nor %2 is a month from 1 to 12").arg(first, second)
                                     : QStringLiteral("neither %1 nor %2 is a year, the number above 12").arg(first, second)};
    const QString& yearText = firstIsYear ? first : second;
    ParseYear(yearText);
    return ParseMonth(yearText, firstIsYear ? second : first);
}

year_month_day TodayInAlmanac(const QString& remedy) {
    const year_month_day today = present::Today();
    if (!calendar::InAlmanacRange(sys_days{today}))
        throw UsageError{QStringLiteral("today, %1, is outside %2; %3").arg(IsoText(today), AlmanacRange(), remedy)};
    return today;
}

}  // namespace lunova::cli
