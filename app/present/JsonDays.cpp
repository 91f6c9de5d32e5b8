#include "JsonDays.h"

#include "DateCn.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; the rest,
// Chinese included, as UTF-8.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Names parted by spaces, as an array; runs of spaces part no empty names.
void AppendNames(std::string& out, std::string_view names) {
    out += '[';
    bool first = true;
    while (!names.empty()) {
        const std::size_t end = names.find(' ');
        const std::string_view name = names.substr(0, end);
        if (!name.empty()) {
            if (!first) out += ',';
            AppendString(out, name);
            first = false;
        }
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + 1);
    }
    out += ']';
}

void AppendKey(std::string& out, std::string_view key) {
    out += ',';
    AppendString(out, key);
    out += ':';
}

}  // namespace

std::string DayJson(const store::DayTexts& day) {
    std::string out = "{";
    AppendString(out, store::kAlmanacColumns[store::kDateColumn].key);
    out += ':';
    AppendString(out, day[store::kDateColumn]);
    const auto date = calendar::ParseIsoDate(day[store::kDateColumn]);
    AppendKey(out, "lunar");
    AppendString(out, date ? calendar::LunarDateText(std::chrono::sys_days{*date}) : std::string());
    for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
        const store::AlmanacColumnSpec& spec = store::kAlmanacColumns[c];
        AppendKey(out, spec.key);
        if (spec.form == store::ColumnForm::Names) AppendNames(out, day[c]);
        else AppendString(out, day[c]);
    }
    out += '}';
    return out;
}

void JsonDays::Day(const store::DayTexts& day) {
    sink_(opened_ ? ",\n" : "[\n");
    opened_ = true;
    sink_(DayJson(day));
}

void JsonDays::Finish() {
    if (opened_) sink_("\n]\n");
}

}  // namespace lunova::present
