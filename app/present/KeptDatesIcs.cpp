#include "KeptDatesIcs.h"

#include "KeptDateText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace lunova::present {

namespace {

// The content lines, unfolded: a line break followed by a blank or a tab
// goes on with the line before (RFC 5545, 3.1). A bare LF is taken as CRLF.
std::vector<std::string> ContentLines(std::string_view file) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < file.size()) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !lines.empty())
            lines.back().append(line.substr(1));
        else
            lines.emplace_back(line);
        at = end + 1;
    }
    return lines;
}

// A TEXT value with its escapes undone: \\ \; \, \n \N.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

// The value of a line of the property `name` (parameters allowed), or nothing.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line.substr(0, name.size()) != name) return std::nullopt;
    const char after = line[name.size()];
    if (after != ':' && after != ';') return std::nullopt;
    const std::size_t colon = line.find(':', name.size());
    if (colon == std::string_view::npos) return std::nullopt;
    return line.substr(colon + 1);
}

}  // namespace

std::vector<calendar::KeptDate> KeptDatesInIcs(std::string_view file) {
    std::vector<calendar::KeptDate> dates;
    std::optional<std::string> name;
    std::optional<std::string> code;
    for (const std::string& line : ContentLines(file)) {
        if (line == "BEGIN:VEVENT") {
            name.reset();
            code.reset();
        } else if (const auto value = ValueOf(line, kIcsKeptNameProperty)) {
            name = Unescaped(*value);
        } else if (const auto value = ValueOf(line, kIcsKeptDateProperty)) {
            code = std::string(*value);
        } else if (line == "END:VEVENT" && name && code && !name->empty()) {
            const bool known = std::any_of(dates.begin(), dates.end(),
                                           [&](const calendar::KeptDate& date) { return date.name == *name; });
            if (known) continue;
            if (auto date = ReadKeptDateCode(*code, *name)) dates.push_back(std::move(*date));
        }
    }
    return dates;
}

}  // namespace lunova::present
