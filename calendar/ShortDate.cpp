/*
 * Writes dates as text and reads them back in two forms, with "/" and with "-". Both readers go
 * through ParseDate, which takes year, month and day off the front of the text in that order and
 * gives nothing at the first field that fails.
 */
#include "ShortDate.h"

#include <charconv>
#include <cstdio>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

// Reads a run of digits up to `separator` (or to the end when it is 0).
std::optional<int> TakeNumber(std::string_view& text, char separator, std::size_t minDigits, std::size_t maxDigits) {
    const std::size_t end = separator ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(0, end);
    // With at most four characters let through, the value cannot overflow an int; an empty field
    // falls short of the minimum.
    if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "1a" would read as 1
    // without the check on ptr.
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    // The separator goes too, leaving the next field at the front for the next call.
    text.remove_prefix(separator ? end + 1 : end);
    return value;
}

std::optional<year_month_day> ParseDate(std::string_view text, char separator, std::size_t minDigits) {
    const auto y = TakeNumber(text, separator, 4, 4);
    if (!y) return std::nullopt;
    const auto m = TakeNumber(text, separator, minDigits, 2);
    if (!m) return std::nullopt;
    // The last field takes all the remaining text, so anything trailing the day makes it fail.
    const auto d = TakeNumber(text, 0, minDigits, 2);
    if (!d) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // Digit counts alone would let 2013/2/29 through; ok() knows the month lengths and leap years.
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace

std::string ShortDateText(year_month_day date) {
    char text[24];
    std::snprintf(text, sizeof text, "%d/%u/%u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::optional<year_month_day> ParseShortDate(std::string_view text) { return ParseDate(text, '/', 1); }

// Written digit by digit: the exports write one for every day, and snprintf
// would take a good part of their time. Years outside 0 to 9999 go by snprintf.
std::string IsoDateText(year_month_day date) {
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month());
    const auto d = static_cast<unsigned>(date.day());
    if (y < 0 || y > 9999 || m > 99 || d > 99) {
        char text[24];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", y, m, d);
        return text;
    }
    // Keeps only the last digit of n: for 2013, year / 10 is 201 and gives '1'.
    const auto digit = [](unsigned n) { return static_cast<char>('0' + n % 10); };
    const auto year = static_cast<unsigned>(y);
    return {digit(year / 1000), digit(year / 100), digit(year / 10), digit(year), '-', digit(m / 10), digit(m), '-',
            digit(d / 10),      digit(d)};
}

std::optional<year_month_day> ParseIsoDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return ParseDate(text, '-', 2);
}

}  // namespace lunova::calendar
