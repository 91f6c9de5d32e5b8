#include "AlmanacCommands.h"

#include "AlmanacRows.h"
#include "CarriedAlmanac.h"
#include "DayDetail.h"

#include <QScopeGuard>

namespace lunova::cli {

namespace {

// Days read between two releases of the almanac's pages.
constexpr std::size_t kDaysBetweenReleases = 2048;

// Runs the statement on the almanac the executable carries, without writing a
// file, and hands each day to `each`; gives the number of days.
std::size_t ForEachDay(const store::AlmanacStatement& statement, const std::function<void(const store::DayTexts&)>& each) {
    const QString connection = QStringLiteral("lunova-carried-almanac");
    const auto removeConnection = qScopeGuard([&connection] { QSqlDatabase::removeDatabase(connection); });
    std::size_t count = 0;
    store::ForEachRow(store::OpenCarriedAlmanac(connection), statement, [&](const store::AlmanacRow& row) {
        if (++count % kDaysBetweenReleases == 0) store::ReleaseCarriedAlmanacPages();
        each(row.Texts());
    });
    return count;
}

std::size_t Stream(const store::AlmanacStatement& statement, present::DayFormat format, present::TsvLayout layout,
                   const present::ByteSink& out) {
    const auto stream = present::MakeDayStream(format, layout, out);
    const std::size_t count = ForEachDay(statement, [&](const store::DayTexts& day) { stream->Day(day); });
    stream->Finish();
    return count;
}

}  // namespace

std::size_t RunDay(const DayRequest& request, const present::ByteSink& out) {
    return ForEachDay(store::DayStatement(request.day), [&](const store::DayTexts& day) {
        const auto lines = present::DayDetailLines(day);
        if (!lines) return;
        for (const std::string& line : *lines) {
            out(line);
            out("\n");
        }
    });
}

std::size_t RunMonth(const MonthRequest& request, const present::ByteSink& out) {
    const auto statement = request.activity.isEmpty()
                               ? store::MonthStatement(request.month)
                               : store::ActivityStatement(request.month, request.column, request.activity);
    return Stream(statement, request.format, present::TsvLayout::MonthLines, out);
}

std::size_t RunExport(const ExportRequest& request, const present::ByteSink& out) {
    return Stream(store::RangeStatement(request.first, request.last), request.format, present::TsvLayout::ExportTable,
                  out);
}

}  // namespace lunova::cli
