#include "YearMonthText.h"

#include "LunarDateReading.h"
#include "NumberText.h"

#include "ShortDate.h"

#include <QRegularExpression>

namespace lunova::present {

std::optional<std::chrono::year> ReadYear(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,4}$"));
    const QString y = NormalizedNumberText(text);
    if (!form.match(y).hasMatch()) return std::nullopt;
    return std::chrono::year{y.toInt()};
}

YearMonthReading ReadYearMonth(const QString& yearText, const QString& monthText) {
    static const QRegularExpression monthForm(QStringLiteral("^[0-9]{1,2}$"));
    const auto year = ReadYear(yearText);
    const QString m = NormalizedNumberText(monthText);
    if (!year) return {std::nullopt, YearMonthFault::NotAYear};
    const unsigned month = m.toUInt();
    if (!monthForm.match(m).hasMatch() || month < 1 || month > 12) return {std::nullopt, YearMonthFault::NotAMonth};
    return {*year / std::chrono::month{month}, YearMonthFault::None};
}

DateReading ReadDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString plain = NormalizedNumberText(text);
    if (const auto lunar = ReadLunarDate(plain)) {
        const auto day = calendar::DayOfLunarDate(*lunar);
        if (!day) return {std::nullopt, DateFault::NoSuchLunarDay, lunar};
        return {std::chrono::year_month_day{*day}, DateFault::None, lunar};
    }
    if (!form.match(plain).hasMatch()) return {std::nullopt, DateFault::NotADate, std::nullopt};
    const auto day = calendar::ParseIsoDate(plain.toStdString());
    if (!day) return {std::nullopt, DateFault::NoSuchDay, std::nullopt};
    return {day, DateFault::None, std::nullopt};
}

std::optional<std::chrono::month_day> ReadMonthDay(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})-([0-9]{1,2})$"));
    const auto match = form.match(NormalizedNumberText(text));
    if (!match.hasMatch()) return std::nullopt;
    const std::chrono::month_day day{std::chrono::month{match.captured(1).toUInt()},
                                     std::chrono::day{match.captured(2).toUInt()}};
    // ok() takes 29 February, which some years have.
    if (!day.ok()) return std::nullopt;
    return day;
}

}  // namespace lunova::present
