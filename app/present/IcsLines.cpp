#include "IcsLines.h"

#include "Utf8.h"

#include <cstdint>
#include <cstdio>

namespace lunova::present {

using namespace std::chrono;

namespace {

constexpr std::size_t kFoldAt = 75;  // octets of a line, CRLF not counted

// A control character other than the tab, which a content line may not hold
// (RFC 5545, 3.1): line breaks are escaped, the rest replaced.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Where the first character that TEXT escapes or replaces stands (a byte that
// is not UTF-8 among them); npos for none. A plain loop: find_first_of
// searches the set once for every character of the text.
std::size_t FirstSpecial(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t size = calendar::Utf8CharacterSize(text.substr(i));
            if (size == 0) return i;
            i += size;
            continue;
        }
        if (c == '\\' || c == ';' || c == ',' || IsControl(c)) return i;
        ++i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string IcsDate(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::string IcsDateTime(sys_seconds clock) {
    const sys_days day = floor<days>(clock);
    const hh_mm_ss time{clock - day};
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return IcsDate(year_month_day{day}) + 'T' + text;
}

std::string IcsUtcTime(sys_seconds instant) { return IcsDateTime(instant) + 'Z'; }

std::string IcsOccasionUidTail(std::string_view occasion) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : occasion) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return std::string("-") + hex + std::string(kIcsUidDomain);
}

void AppendIcsLine(std::string& out, std::string_view line) {
    std::size_t room = kFoldAt;
    while (line.size() > room) {
        // Back up to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // Nor between a backslash and the character it escapes, which some readers would not rejoin.
        std::size_t slashes = 0;
        while (slashes < cut && line[cut - 1 - slashes] == '\\') ++slashes;
        if (slashes % 2 == 1) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";  // the next line starts with the one blank that unfolding removes
        line.remove_prefix(cut);
        room = kFoldAt - 1;
    }
    out.append(line);
    out += "\r\n";
}

std::string IcsLine(std::string_view line) {
    std::string out;
    AppendIcsLine(out, line);
    return out;
}

void AppendIcsText(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t special = FirstSpecial(text);
        out.append(text.substr(0, special));
        if (special == std::string_view::npos) return;
        switch (text[special]) {
            case '\n': out += "\\n"; break;
            case '\r': break;
            case '\\':
            case ';':
            case ',':
                out += '\\';
                out += text[special];
                break;
            default: out += calendar::kReplacementCharacter;  // a control character, or a byte that is not UTF-8
        }
        text.remove_prefix(special + 1);
    }
}

std::string IcsText(std::string_view text) {
    std::string out;
    AppendIcsText(out, text);
    return out;
}

std::string IcsCalendarStart(std::string_view name) {
    return IcsLine("BEGIN:VCALENDAR") + IcsLine("VERSION:2.0") + IcsLine("PRODID:-//Lunova//Lunova almanac//ZH") +
           IcsLine("CALSCALE:GREGORIAN") + IcsLine("METHOD:PUBLISH") + IcsLine("X-WR-CALNAME:" + IcsText(name));
}

}  // namespace lunova::present
