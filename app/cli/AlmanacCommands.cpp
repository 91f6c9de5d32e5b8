#include "AlmanacCommands.h"

#include "Almanac.h"
#include "AlmanacRows.h"
#include "CarriedAlmanac.h"
#include "NearestActivities.h"

namespace lunova::cli {

namespace {

// Days read between two releases of the almanac's pages.
constexpr std::size_t kDaysBetweenReleases = 2048;

std::size_t Stream(const store::AlmanacStatement& statement, const present::OutputFormat& format,
                   present::DaysLayout layout, const present::ByteSink& out,
                   const present::SearchedFor& searched = {}) {
    const auto stream = format.MakeStream(layout, out, searched);
    const std::size_t count = ForEachCarriedDay(statement, [&](const present::DayRecord& day) { stream->Day(day); });
    stream->Finish();
    return count;
}

}  // namespace

// Every row of the shared almanac names a day; a row that named none would be passed over.
std::size_t ForEachCarriedDay(const store::AlmanacStatement& statement,
                              const std::function<void(const present::DayRecord&)>& each) {
    const store::SqliteConnection almanac = store::OpenCarriedAlmanac();
    std::size_t count = 0;
    present::DayRecord record(calendar::kFirstAlmanacDay);  // one record, its texts' room kept from row to row
    store::ForEachRow(almanac.get(), statement, [&](const store::AlmanacRow& row) {
        if (++count % kDaysBetweenReleases == 0) store::ReleaseCarriedAlmanacPages();
        if (present::ReadRow(row, record)) each(record);
    });
    return count;
}

std::size_t RunDay(const DayRequest& request, const present::ByteSink& out) {
    return Stream(store::DayStatement(request.day), *request.format, present::DaysLayout::OneDay, out);
}

std::size_t RunMonth(const MonthRequest& request, const present::ByteSink& out) {
    // An everyday word is looked for as the names it stands for, every one of them.
    const QStringList sought = present::ActivitiesSought(request.activity);
    const auto statement = request.activity.isEmpty()
                               ? store::MonthStatement(request.month)
                               : store::ActivityStatement(request.month, request.column, sought);
    present::SearchedFor searched;
    if (!request.activity.isEmpty()) {
        searched.column = request.column == store::ActivityColumn::Yi ? store::kYiColumn : store::kJiColumn;
        for (const QString& activity : sought) searched.activities.push_back(activity.toStdString());
    }
    return Stream(statement, *request.format, present::DaysLayout::ExportTable, out, searched);
}

std::size_t RunExport(const ExportRequest& request, const present::ByteSink& out) {
    return Stream(store::RangeStatement(request.first, request.last), *request.format,
                  present::DaysLayout::ExportTable, out);
}

}  // namespace lunova::cli
