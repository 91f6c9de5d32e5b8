// What the command line's day, month and export commands print, read from the
// almanac database through the same statements as the window.
#pragma once

#include "AlmanacQueries.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace lunova::cli {

struct DayRequest {
    std::chrono::year_month_day day;
};

struct MonthRequest {
    std::chrono::year_month month;
    store::ActivityColumn column = store::ActivityColumn::Yi;
    QString activity;  // empty: every day of the month
};

struct ExportRequest {
    std::chrono::year_month_day first;
    std::chrono::year_month_day last;
};

// The lines to print; none when nothing was found.
struct AlmanacReply {
    QStringList lines;
};

// Each deploys the working database for the length of the call. Throws
// std::runtime_error when the almanac cannot be read.
AlmanacReply RunDay(const DayRequest& request);
AlmanacReply RunMonth(const MonthRequest& request);
AlmanacReply RunExport(const ExportRequest& request);

}  // namespace lunova::cli
