#include "DayDetail.h"

#include "ShortDate.h"

namespace lunova::present {

namespace {

using namespace std::chrono;
using calendar::EntryFieldSpec;

const std::string kSeparator(kDetailSeparator);
static_assert(kDetailSeparator.size() == 76);

// The date's line, then each group of fields under a rule.
constexpr std::size_t DetailLineCount() {
    std::size_t count = 1 + calendar::kEntryFieldCount;
    for (std::size_t i = 0; i < calendar::kEntryFieldCount; ++i)
        if (i == 0 || calendar::kEntryFields[i].group != calendar::kEntryFields[i - 1].group) ++count;
    return count;
}

constexpr std::size_t kDetailLineCount = DetailLineCount();

// A detail line: the field's label, an ASCII colon, and its text untrimmed.
void Line(std::string& line, const DayRecord& day, const EntryFieldSpec& spec) {
    line.assign(spec.label);
    line += ':';
    line += day.Text(spec.field);
}

}  // namespace

void DayDetailLines(const DayRecord& day, std::vector<std::string>& lines, LunarNames names) {
    lines.resize(kDetailLineCount);
    lines[0].assign("公历");
    lines[0] += calendar::ShortDateText(year_month_day{day.Day()});
    lines[0] += " 农历";
    lines[0] += names == LunarNames::Detail ? day.LunarText() : day.CustomaryLunarText();
    std::size_t next = 1;
    const EntryFieldSpec* previous = nullptr;
    for (const EntryFieldSpec& spec : calendar::kEntryFields) {
        if (!previous || spec.group != previous->group) lines[next++] = kSeparator;
        Line(lines[next++], day, spec);
        previous = &spec;
    }
}

std::vector<std::string> DayDetailLines(const DayRecord& day) {
    std::vector<std::string> lines;
    DayDetailLines(day, lines);
    return lines;
}

bool IsDetailSeparator(std::string_view line) { return line == kSeparator; }

}  // namespace lunova::present
