// The kept dates read back from an iCalendar file that Lunova wrote (upcoming
// --format ics, the 纪念日 page's 导出…): each event carries its date's name
// and the date as kept in properties of Lunova's own, which RFC 5545 lets a
// writer add and every reader pass by.
#pragma once

#include "KeptDate.h"

#include <string_view>
#include <vector>

namespace lunova::present {

inline constexpr std::string_view kIcsKeptNameProperty = "X-LUNOVA-NAME";  // the name, as TEXT
inline constexpr std::string_view kIcsKeptDateProperty = "X-LUNOVA-KEPT";  // KeptDateCode

// The dates the file's events keep, each name once (its first event's), in
// the file's order; events without Lunova's properties, or with a code that
// is no date, are passed by.
std::vector<calendar::KeptDate> KeptDatesInIcs(std::string_view file);

}  // namespace lunova::present
