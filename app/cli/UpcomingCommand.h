// What `lunova upcoming` prints: the coming days, the person's kept dates
// among the festivals, solar terms and public holidays, or the kept dates
// alone for the coming years as a calendar file with reminders.
#pragma once

#include "DayStream.h"
#include "UpcomingFormats.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace lunova::cli {

// The number of days --days takes.
inline constexpr int kFewestUpcomingDays = 1;
inline constexpr int kMostUpcomingDays = 3660;
inline constexpr int kDefaultUpcomingDays = 30;

struct UpcomingRequest {
    std::chrono::sys_days today;
    std::optional<int> days;  // --days; without it 30, or for the kept dates alone the coming years
    const present::UpcomingFormat* format = nullptr;
};

// Writes the rows to `out` and gives how many. The kept dates are read from
// the user's file (store::KeptDates), which throws store::KeptDatesFailure
// when it cannot be read; the holidays are the carried ones as the user's
// holiday file corrects them. Whatever `out` throws passes through.
std::size_t RunUpcoming(const UpcomingRequest& request, const present::ByteSink& out);

}  // namespace lunova::cli
