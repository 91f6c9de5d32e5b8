#include "IcsDays.h"

#include "DayDetail.h"
#include "FactsText.h"
#include "NameList.h"
#include "ShortDate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace lunova::present {

namespace {

using namespace std::chrono;

constexpr std::size_t kFoldAt = 75;  // octets of a line, CRLF not counted
constexpr int kSummaryActivities = 3;

std::string CompactDate(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::string UtcStamp(sys_seconds instant) {
    const sys_days day = floor<days>(instant);
    const hh_mm_ss time{instant - day};
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return CompactDate(year_month_day{day}) + 'T' + text + 'Z';
}

// The first few activities that suit the day but those left out, parted by spaces.
void AppendFirstActivities(std::string& out, std::string_view names, const std::vector<std::string>& leftOut) {
    int count = 0;
    calendar::AnyName(names, [&](std::string_view name) {
        if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) return false;
        if (count++ > 0) out += ' ';
        out += name;
        return count == kSummaryActivities;
    });
}

}  // namespace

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

// Where the first character that TEXT escapes stands; npos for none. A plain
// loop: find_first_of searches the set once for every character of the text.
std::size_t FirstSpecial(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',' || c == '\n' || c == '\r') return i;
    }
    return std::string_view::npos;
}

void AppendIcsText(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t special = FirstSpecial(text);
        out.append(text.substr(0, special));
        if (special == std::string_view::npos) return;
        switch (text[special]) {
            case '\n': out += "\\n"; break;
            case '\r': break;
            default:
                out += '\\';
                out += text[special];
        }
        text.remove_prefix(special + 1);
    }
}

std::string IcsText(std::string_view text) {
    std::string out;
    AppendIcsText(out, text);
    return out;
}

IcsDays::IcsDays(ByteSink sink, sys_seconds stamp, SearchedFor searched)
    : sink_(std::move(sink)), stamp_(UtcStamp(stamp)), summaryLead_("农历") {
    if (!searched.occasion.empty()) {
        occasion_ = IcsText(searched.occasion);
        // The same occasion on the same day keeps its UID; two occasions on one day differ.
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char c : searched.occasion) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", hash);
        uidTail_ = std::string("-") + hex + uidTail_;
        return;
    }
    if (searched.activities.empty()) return;
    std::string lead(store::kAlmanacColumns[searched.column].name);
    for (std::size_t i = 0; i < searched.activities.size(); ++i) {
        if (i > 0) lead += ' ';
        lead += searched.activities[i];
    }
    summaryLead_ = IcsText(lead) + " · ";
    if (searched.column == store::kYiColumn) notRepeated_ = std::move(searched.activities);
}

void IcsDays::Open() {
    if (opened_) return;
    sink_(IcsLine("BEGIN:VCALENDAR") + IcsLine("VERSION:2.0") + IcsLine("PRODID:-//Lunova//Lunova almanac//ZH") +
          IcsLine("CALSCALE:GREGORIAN") + IcsLine("METHOD:PUBLISH") + IcsLine("X-WR-CALNAME:" + IcsText("Lunova 黄历")));
    opened_ = true;
}

void IcsDays::AppendSummary(const DayRecord& day) {
    line_.assign("SUMMARY:");
    if (!occasion_.empty()) {
        line_ += occasion_;
        return AppendIcsLine(event_, line_);
    }
    line_ += summaryLead_;
    AppendIcsText(line_, day.CustomaryLunarText());
    std::string suitable;
    AppendFirstActivities(suitable, day.Text(store::kYiColumn), notRepeated_);
    if (!suitable.empty()) {
        line_ += " 宜:";
        AppendIcsText(line_, suitable);
    }
    AppendIcsLine(event_, line_);
}

void IcsDays::Day(const DayRecord& day) {
    const year_month_day date{day.Day()};
    DayDetailLines(day, detail_, LunarNames::Customary);
    Open();
    const std::string compact = CompactDate(date);
    const auto property = [this](std::string_view name, std::string_view value) {
        line_.assign(name);
        line_ += value;
        AppendIcsLine(event_, line_);
    };
    event_.clear();
    AppendIcsLine(event_, "BEGIN:VEVENT");
    property("UID:", compact + uidTail_);
    property("DTSTAMP:", stamp_);
    property("DTSTART;VALUE=DATE:", compact);
    property("DTEND;VALUE=DATE:", CompactDate(year_month_day{day.Day() + days{1}}));

    AppendSummary(day);

    // The entry's lines without the rules that part them in the panel, then the day's further facts.
    line_.assign("DESCRIPTION:");
    bool first = true;
    const auto addLine = [this, &first](std::string_view line) {
        if (!first) line_ += "\\n";
        first = false;
        AppendIcsText(line_, line);
    };
    for (const std::string& line : detail_)
        if (!IsDetailSeparator(line)) addLine(line);
    if (const calendar::DayFacts* facts = day.Facts())
        for (const std::string& line : FactsLines(*facts)) addLine(line);
    AppendIcsLine(event_, line_);
    AppendIcsLine(event_, "TRANSP:TRANSPARENT");  // an almanac day never makes anyone busy
    AppendIcsLine(event_, "END:VEVENT");
    sink_(event_);
}

void IcsDays::Finish() {
    Open();
    sink_(IcsLine("END:VCALENDAR"));
}

}  // namespace lunova::present
