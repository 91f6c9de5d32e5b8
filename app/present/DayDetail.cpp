#include "DayDetail.h"

#include "ShortDate.h"

#include <array>

namespace lunova::present {

namespace {

using namespace std::chrono;
using store::AlmanacColumn;

const std::string kSeparator(kDetailSeparator);
static_assert(kDetailSeparator.size() == 76);

constexpr std::size_t kDetailLineCount = 11;

// A detail line: the column's label, an ASCII colon, and its text untrimmed.
void Line(std::string& line, const store::DayTexts& texts, AlmanacColumn column) {
    line.assign(store::kAlmanacColumns[column].name);
    line += ':';
    line += texts[column];
}

}  // namespace

bool DayDetailLines(const store::DayTexts& texts, std::vector<std::string>& lines, LunarDateNamer lunarDate) {
    const auto date = calendar::ParseIsoDate(texts[store::kDateColumn]);
    if (!date) {
        lines.clear();
        return false;
    }
    lines.resize(kDetailLineCount);
    lines[0].assign("公历");
    lines[0] += calendar::ShortDateText(*date);
    lines[0] += " 农历";
    lines[0] += lunarDate(sys_days{*date});
    lines[1] = lines[4] = lines[7] = kSeparator;
    Line(lines[2], texts, store::kWuxingColumn);
    Line(lines[3], texts, store::kChongColumn);
    Line(lines[5], texts, store::kYiColumn);
    Line(lines[6], texts, store::kJiColumn);
    Line(lines[8], texts, store::kPengzuColumn);
    Line(lines[9], texts, store::kJishenColumn);
    Line(lines[10], texts, store::kXiongshenColumn);
    return true;
}

std::optional<std::vector<std::string>> DayDetailLines(const store::DayTexts& texts) {
    std::vector<std::string> lines;
    if (!DayDetailLines(texts, lines)) return std::nullopt;
    return lines;
}

bool IsDetailSeparator(std::string_view line) { return line == kSeparator; }

std::optional<QStringList> DayDetailLines(const QSqlRecord& row) {
    std::array<QByteArray, store::kAlmanacColumnCount> utf8;
    store::DayTexts texts;
    for (int c = 0; c < store::kAlmanacColumnCount; ++c) {
        utf8[c] = row.value(c).toString().toUtf8();
        texts[c] = std::string_view(utf8[c].constData(), static_cast<std::size_t>(utf8[c].size()));
    }
    const auto lines = DayDetailLines(texts);
    if (!lines) return std::nullopt;
    QStringList result;
    for (const std::string& line : *lines) result << QString::fromStdString(line);
    return result;
}

QString ShortDateOfStored(const QString& stored) {
    const auto date = calendar::ParseIsoDate(stored.toStdString());
    return date ? QString::fromStdString(calendar::ShortDateText(*date)) : stored;
}

}  // namespace lunova::present
