#include "YearMonthText.h"

#include "NumberText.h"

#include <QRegularExpression>

namespace lunova::present {

YearMonthReading ReadYearMonth(const QString& yearText, const QString& monthText) {
    static const QRegularExpression yearForm(QStringLiteral("^[0-9]{1,4}$"));
    static const QRegularExpression monthForm(QStringLiteral("^[0-9]{1,2}$"));
    const QString y = NormalizedNumberText(yearText);
    const QString m = NormalizedNumberText(monthText);
    if (!yearForm.match(y).hasMatch()) return {std::nullopt, YearMonthFault::NotAYear};
    const unsigned month = m.toUInt();
    if (!monthForm.match(m).hasMatch() || month < 1 || month > 12) return {std::nullopt, YearMonthFault::NotAMonth};
    return {std::chrono::year{y.toInt()} / std::chrono::month{month}, YearMonthFault::None};
}

}  // namespace lunova::present
