// The pieces of an iCalendar file (RFC 5545) that every calendar lunova
// writes is made of: its content lines, folded and ended as the standard
// asks, TEXT values escaped, dates and UTC times in its compact form, and the
// calendar's opening lines.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace lunova::present {

// Appends a content line to `out`: text escaped by the caller, folded at 75
// octets without splitting a UTF-8 character or an escape, ended by CRLF.
void AppendIcsLine(std::string& out, std::string_view line);
std::string IcsLine(std::string_view line);

// Appends the TEXT value escaping of `text` to `out`: backslash, semicolon,
// comma and line breaks; U+FFFD for another control character than the tab,
// which a content line may not hold, and for each byte that is not UTF-8.
void AppendIcsText(std::string& out, std::string_view text);
std::string IcsText(std::string_view text);

// What follows the id of each event in its UID: 20130105@almanac.lunova.
inline constexpr std::string_view kIcsUidDomain = "@almanac.lunova";

// What follows the day in the UID of an occasion's event, such as a lunar
// birthday's: a hash of its name, then the domain (-1a2b3c4d@almanac.lunova).
// The same occasion on the same day keeps its UID; two occasions on one day differ.
std::string IcsOccasionUidTail(std::string_view occasion);

std::string IcsDate(std::chrono::year_month_day date);  // 20130105
// 20130105T123338: a time as a clock shows it, the zone told apart.
std::string IcsDateTime(std::chrono::sys_seconds clock);
std::string IcsUtcTime(std::chrono::sys_seconds instant);  // 20130105T043338Z

// BEGIN:VCALENDAR and the calendar's properties, `name` its X-WR-CALNAME
// (unescaped), as content lines.
std::string IcsCalendarStart(std::string_view name);

}  // namespace lunova::present
