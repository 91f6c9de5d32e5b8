// What the command line's day, month and export commands print, read from the
// almanac that the programs share, through the same statements as the window.
#pragma once

#include "AlmanacQueries.h"
#include "OutputFormats.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

namespace lunova::cli {

struct DayRequest {
    std::chrono::year_month_day day;
    const present::OutputFormat* format;  // one that writes DaysLayout::OneDay
};

struct MonthRequest {
    std::chrono::year_month month;
    store::ActivityColumn column = store::ActivityColumn::Yi;
    QString activity;  // empty: every day of the month
    const present::OutputFormat* format = nullptr;  // one that writes DaysLayout::ExportTable
};

struct ExportRequest {
    std::chrono::year_month_day first;
    std::chrono::year_month_day last;
    const present::OutputFormat* format = nullptr;  // one that writes DaysLayout::ExportTable
};

// Runs the statement on the shared almanac, read where it lies, without writing a
// file, and hands each day to `each` as a record made from its row; gives the
// number of days read. Throws std::runtime_error when the almanac cannot be read.
std::size_t ForEachCarriedDay(const store::AlmanacStatement& statement,
                              const std::function<void(const present::DayRecord&)>& each);

// Each writes to `out` as it reads the days and gives how many it found; with
// none, the format's empty document (present::DayStream). Throws std::runtime_error when the almanac cannot
// be read; whatever `out` throws passes through.
std::size_t RunDay(const DayRequest& request, const present::ByteSink& out);
std::size_t RunMonth(const MonthRequest& request, const present::ByteSink& out);
std::size_t RunExport(const ExportRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
