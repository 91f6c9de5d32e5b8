#include "DayDetail.h"

#include "ShortDate.h"

namespace lunova::present {

namespace {

using namespace std::chrono;
using store::AlmanacColumn;

const std::string kSeparator(kDetailSeparator);
static_assert(kDetailSeparator.size() == 76);

constexpr std::size_t kDetailLineCount = 11;

// A detail line: the column's label, an ASCII colon, and its text untrimmed.
void Line(std::string& line, const DayRecord& day, AlmanacColumn column) {
    line.assign(store::kAlmanacColumns[column].name);
    line += ':';
    line += day.Text(column);
}

}  // namespace

void DayDetailLines(const DayRecord& day, std::vector<std::string>& lines, LunarNames names) {
    lines.resize(kDetailLineCount);
    lines[0].assign("公历");
    lines[0] += calendar::ShortDateText(year_month_day{day.Day()});
    lines[0] += " 农历";
    lines[0] += names == LunarNames::Detail ? day.LunarText() : day.CustomaryLunarText();
    lines[1] = lines[4] = lines[7] = kSeparator;
    Line(lines[2], day, store::kWuxingColumn);
    Line(lines[3], day, store::kChongColumn);
    Line(lines[5], day, store::kYiColumn);
    Line(lines[6], day, store::kJiColumn);
    Line(lines[8], day, store::kPengzuColumn);
    Line(lines[9], day, store::kJishenColumn);
    Line(lines[10], day, store::kXiongshenColumn);
}

std::vector<std::string> DayDetailLines(const DayRecord& day) {
    std::vector<std::string> lines;
    DayDetailLines(day, lines);
    return lines;
}

bool IsDetailSeparator(std::string_view line) { return line == kSeparator; }

}  // namespace lunova::present
