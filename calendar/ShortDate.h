// The short date text that the application shows and reads: the year, month
// and day without leading zeros, parted by "/" (2013/1/5), as in the
// Simplified Chinese (China) locale, whatever the machine's own settings.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lunova::calendar {

std::string ShortDateText(std::chrono::year_month_day date);

// Reads "Y/M/D" back; nothing for any other text or for a day that does not exist.
std::optional<std::chrono::year_month_day> ParseShortDate(std::string_view text);

// "YYYY-MM-DD", the form dates are stored in and exchanged as.
std::string IsoDateText(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text);

}  // namespace lunova::calendar
