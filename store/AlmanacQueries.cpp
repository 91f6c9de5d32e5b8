#include "AlmanacQueries.h"

#include "ShortDate.h"

#include <QRegularExpression>
#include <QSqlError>

#include <optional>
#include <stdexcept>

namespace lunova::store {

namespace {

using namespace std::chrono;

const QString kSelectAll = QStringLiteral("SELECT * FROM data");
// 公历 is ISO text, so a month is a range of text that the index on 公历 serves.
const QString kInMonth = QStringLiteral("公历 BETWEEN ? AND ?");

QVariant IsoText(year_month_day day) { return QString::fromStdString(calendar::IsoDateText(day)); }

std::optional<year_month> ParseYearMonth(const QString& yearText, const QString& monthText) {
    static const QRegularExpression yearPattern(QStringLiteral("^[0-9]{1,4}$"));
    static const QRegularExpression monthPattern(QStringLiteral("^[0-9]{1,2}$"));
    if (!yearPattern.match(yearText).hasMatch() || !monthPattern.match(monthText).hasMatch()) return std::nullopt;
    const year_month ym{year{yearText.toInt()}, month{monthText.toUInt()}};
    if (!ym.ok()) return std::nullopt;
    return ym;
}

// The first and last day of the month, or two nulls, which BETWEEN never matches.
QVariantList MonthBounds(const QString& yearText, const QString& monthText) {
    const auto ym = ParseYearMonth(yearText, monthText);
    if (!ym) return {QVariant(), QVariant()};
    return {IsoText(ym->year() / ym->month() / 1), IsoText(ym->year() / ym->month() / last)};
}

}  // namespace

bool ActivityTooLong(const QString& activity) { return activity.size() > kLongestActivityText; }

AlmanacStatement AllDaysStatement() { return {kSelectAll, {}}; }

AlmanacStatement MonthStatement(const QString& yearText, const QString& monthText) {
    return {kSelectAll + QStringLiteral(" WHERE ") + kInMonth, MonthBounds(yearText, monthText)};
}

AlmanacStatement DayStatement(year_month_day day) {
    return {kSelectAll + QStringLiteral(" WHERE 公历 = ?"), {IsoText(day)}};
}

AlmanacStatement ActivityStatement(const QString& yearText, const QString& monthText, ActivityColumn column,
                                   const QString& activity) {
    // The column name comes from this fixed pair, never from what the user typed.
    const QString name = column == ActivityColumn::Yi ? QStringLiteral("宜") : QStringLiteral("忌");
    // SQLite refuses a LIKE pattern past its length limit as an error; one that
    // long matches no day anyway, so it is bound as a NULL, which LIKE never matches.
    QVariantList values = MonthBounds(yearText, monthText);
    values << (ActivityTooLong(activity) ? QVariant() : QVariant(QStringLiteral("%") + activity + QStringLiteral("%")));
    return {kSelectAll + QStringLiteral(" WHERE ") + kInMonth + QStringLiteral(" AND ") + name +
                QStringLiteral(" LIKE ?"),
            values};
}

AlmanacStatement RangeStatement(year_month_day first, year_month_day last) {
    return {kSelectAll + QStringLiteral(" WHERE 公历 BETWEEN ? AND ?"), {IsoText(first), IsoText(last)}};
}

QSqlQuery PrepareStatement(const AlmanacStatement& statement, const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(false);
    if (!query.prepare(statement.sql))
        throw std::runtime_error((statement.sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
    for (int i = 0; i < statement.values.size(); ++i) query.bindValue(i, statement.values[i]);
    return query;
}

}  // namespace lunova::store
