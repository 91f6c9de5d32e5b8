#include "KeptDateText.h"

#include "KeptDates.h"
#include "LunarDateReading.h"

#include <QStringList>

#include <chrono>

namespace lunova::present {

namespace {

bool IsSolar(const calendar::KeptDate& date) { return date.calendar == calendar::KeptDate::Calendar::Solar; }

}  // namespace

bool GregorianDayExists(int month, int day) {
    return std::chrono::month_day{std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}}.ok();
}

QString KeptMonthDayWritten(const calendar::KeptDate& date) {
    if (IsSolar(date)) return QStringLiteral("%1月%2日").arg(date.month).arg(date.day);
    return LunarMonthDayWritten({date.month, date.leap, date.day});
}

QString KeptDateWritten(const calendar::KeptDate& date) {
    return (IsSolar(date) ? QStringLiteral("公历") : QStringLiteral("农历")) + KeptMonthDayWritten(date);
}

std::string KeptDateCode(const calendar::KeptDate& date) {
    return std::string(IsSolar(date) ? "solar" : "lunar") + ';' + std::to_string(date.month) + ';' +
           (date.leap ? '1' : '0') + ';' + std::to_string(date.day) + ';' +
           (date.birthYear ? std::to_string(*date.birthYear) : std::string()) + ';' + std::to_string(date.lead);
}

std::optional<calendar::KeptDate> ReadKeptDateCode(std::string_view code, std::string name) {
    const QStringList parts = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).split(u';');
    if (parts.size() != 6) return std::nullopt;
    calendar::KeptDate date;
    date.name = std::move(name);
    if (parts[0] == u"solar") date.calendar = calendar::KeptDate::Calendar::Solar;
    else if (parts[0] != u"lunar") return std::nullopt;
    bool read[4] = {};
    date.month = parts[1].toInt(&read[0]);
    date.leap = parts[2] == u"1";
    date.day = parts[3].toInt(&read[1]);
    date.lead = parts[5].toInt(&read[2]);
    read[3] = parts[2] == u"0" || parts[2] == u"1";
    for (const bool each : read)
        if (!each) return std::nullopt;
    if (!parts[4].isEmpty()) {
        bool year = false;
        date.birthYear = parts[4].toInt(&year);
        if (!year) return std::nullopt;
    }
    if (date.lead < 0 || date.lead > store::KeptDates::kLongestLead) return std::nullopt;
    if (IsSolar(date)) {
        if (date.leap || !GregorianDayExists(date.month, date.day)) return std::nullopt;
    } else if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30) {
        return std::nullopt;
    }
    return date;
}

}  // namespace lunova::present
