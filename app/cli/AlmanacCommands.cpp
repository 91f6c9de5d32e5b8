#include "AlmanacCommands.h"

#include "AlmanacSchema.h"
#include "CarriedAlmanac.h"
#include "DayDetail.h"

#include "DateCn.h"
#include "ShortDate.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <stdexcept>

namespace lunova::cli {

namespace {

using namespace std::chrono;

// Runs the statement on the almanac the executable carries, without writing a
// file, and turns each row into a line.
QStringList Lines(const store::AlmanacStatement& statement, const std::function<QString(const QSqlRecord&)>& line) {
    const QString connection = QStringLiteral("lunova-carried-almanac");
    const auto removeConnection = qScopeGuard([&connection] { QSqlDatabase::removeDatabase(connection); });
    QStringList lines;
    {
        QSqlQuery query = store::PrepareStatement(statement, store::OpenCarriedAlmanac(connection));
        query.setForwardOnly(true);
        if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
        while (query.next()) lines << line(query.record());
    }
    return lines;
}

// The seven almanac texts, tab-separated.
QString AlmanacTexts(const QSqlRecord& row) {
    QStringList texts;
    for (int c = store::kWuxingColumn; c < store::kAlmanacColumnCount; ++c) texts << row.value(c).toString();
    return texts.join('\t');
}

QString YearText(year_month ym) { return QString::number(static_cast<int>(ym.year())); }
QString MonthText(year_month ym) { return QString::number(static_cast<unsigned>(ym.month())); }

}  // namespace

AlmanacReply RunDay(const DayRequest& request) {
    QStringList lines;
    for (const QString& row : Lines(store::DayStatement(request.day), [](const QSqlRecord& record) {
             const auto detail = store::DayDetailLines(record);
             return detail ? detail->join('\n') : QString();
         }))
        if (!row.isEmpty()) lines << row;
    return {lines};
}

AlmanacReply RunMonth(const MonthRequest& request) {
    const auto statement = request.activity.isEmpty()
                               ? store::MonthStatement(YearText(request.month), MonthText(request.month))
                               : store::ActivityStatement(YearText(request.month), MonthText(request.month),
                                                          request.column, request.activity);
    return {Lines(statement, [](const QSqlRecord& row) {
        return store::ShortDateOfStored(row.value(store::kDateColumn).toString()) + '\t' + AlmanacTexts(row);
    })};
}

AlmanacReply RunExport(const ExportRequest& request) {
    QStringList header{QStringLiteral("公历"), QStringLiteral("农历")};
    for (int c = store::kWuxingColumn; c < store::kAlmanacColumnCount; ++c)
        header << store::AlmanacColumnName(static_cast<store::AlmanacColumn>(c));
    QStringList lines = Lines(store::RangeStatement(request.first, request.last), [](const QSqlRecord& row) {
        const QString date = row.value(store::kDateColumn).toString();
        const auto day = calendar::ParseIsoDate(date.toStdString());
        const QString lunar = day ? QString::fromStdString(calendar::LunarDateText(sys_days{*day})) : QString();
        return date + '\t' + lunar + '\t' + AlmanacTexts(row);
    });
    if (lines.isEmpty()) return {};
    lines.prepend(header.join('\t'));
    return {lines};
}

}  // namespace lunova::cli
