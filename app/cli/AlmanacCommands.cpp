#include "AlmanacCommands.h"

#include "AlmanacRows.h"
#include "CarriedAlmanac.h"
#include "DayDetail.h"
#include "FactsText.h"
#include "JsonDays.h"
#include "ShortDate.h"

#include <QScopeGuard>

namespace lunova::cli {

namespace {

// Days read between two releases of the almanac's pages.
constexpr std::size_t kDaysBetweenReleases = 2048;

}  // namespace

std::size_t ForEachCarriedDay(const store::AlmanacStatement& statement,
                              const std::function<void(const store::DayTexts&)>& each) {
    const QString connection = QStringLiteral("lunova-carried-almanac");
    const auto removeConnection = qScopeGuard([&connection] { QSqlDatabase::removeDatabase(connection); });
    std::size_t count = 0;
    store::ForEachRow(store::OpenCarriedAlmanac(connection), statement, [&](const store::AlmanacRow& row) {
        if (++count % kDaysBetweenReleases == 0) store::ReleaseCarriedAlmanacPages();
        each(row.Texts());
    });
    return count;
}

namespace {

std::size_t Stream(const store::AlmanacStatement& statement, present::DayFormat format, present::TsvLayout layout,
                   const present::ByteSink& out) {
    const auto stream = present::MakeDayStream(format, layout, out);
    const std::size_t count = ForEachCarriedDay(statement, [&](const store::DayTexts& day) { stream->Day(day); });
    stream->Finish();
    return count;
}

}  // namespace

namespace {

void WriteLines(const std::vector<std::string>& lines, const present::ByteSink& out) {
    for (const std::string& line : lines) {
        out(line);
        out("\n");
    }
}

// The day's whole entry: its eleven lines, then after one separator its further facts.
void WriteDayText(const store::DayTexts& day, const present::ByteSink& out) {
    const auto lines = present::DayDetailLines(day);
    if (!lines) return;
    WriteLines(*lines, out);
    const auto date = calendar::ParseIsoDate(day[store::kDateColumn]);
    const auto facts = date ? calendar::FactsOf(std::chrono::sys_days{*date}) : std::nullopt;
    if (!facts) return;
    out(present::kDetailSeparator);
    out("\n");
    WriteLines(present::FactsLines(*facts), out);
}

}  // namespace

std::size_t RunDay(const DayRequest& request, const present::ByteSink& out) {
    if (request.format == present::DayFormat::Json) {
        return ForEachCarriedDay(store::DayStatement(request.day), [&](const store::DayTexts& day) {
            out(present::DayJson(day));
            out("\n");
        });
    }
    if (request.format) return Stream(store::DayStatement(request.day), *request.format, present::TsvLayout::MonthLines, out);
    return ForEachCarriedDay(store::DayStatement(request.day),
                             [&](const store::DayTexts& day) { WriteDayText(day, out); });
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
