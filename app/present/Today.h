// Today as the user's calendar shows it: the local day, in the window and on
// the command line alike.
#pragma once

#include <chrono>

namespace lunova::present {

// The calendar day in the local time zone (TZ, or the system's zone).
std::chrono::year_month_day Today();

}  // namespace lunova::present
