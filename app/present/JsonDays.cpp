#include "JsonDays.h"

#include "OutputFormats.h"

#include "FactsText.h"
#include "JsonText.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

// The entry's fields in their order, then the facts the calendar computes.
void AppendDay(std::string& out, const DayRecord& day) {
    out += '{';
    AppendJsonFirstKey(out, store::kAlmanacColumns[store::kDateColumn].key);
    AppendJsonString(out, calendar::IsoDateText(std::chrono::year_month_day{day.Day()}));
    AppendJsonKey(out, "lunar");
    AppendJsonString(out, day.CustomaryLunarText());
    for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields) {
        AppendJsonKey(out, spec.key);
        if (spec.form == calendar::TextForm::Names) AppendJsonNames(out, day.Text(spec.field));
        else AppendJsonString(out, day.Text(spec.field));
    }
    if (const calendar::DayFacts* facts = day.Facts()) AppendFactsJson(out, *facts);
    out += '}';
}

std::string KeysOfForm(calendar::TextForm form) {
    std::string keys;
    for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields) {
        if (spec.form != form) continue;
        keys += ", ";
        keys += spec.key;
    }
    return keys;
}

}  // namespace

std::string DayJson(const DayRecord& day) {
    std::string out;
    AppendDay(out, day);
    return out;
}

std::string JsonHelp() {
    std::string help = "day objects with the keys ";
    help += store::kAlmanacColumns[store::kDateColumn].key;
    help += ", lunar" + KeysOfForm(calendar::TextForm::Text) + " (texts) and " +
            KeysOfForm(calendar::TextForm::Names).substr(2) + " (arrays of names), and the further facts (";
    const auto keys = FactKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) help += ", ";
        help += keys[i];
    }
    return help + ')';
}

void JsonDays::Day(const DayRecord& day) {
    out_.clear();
    const bool array = framing_ == JsonFraming::Array;
    if (array) out_ += opened_ ? ",\n" : "[\n";
    opened_ = true;
    AppendDay(out_, day);
    if (!array) out_ += '\n';
    sink_(out_);
}

void JsonDays::Finish() {
    if (framing_ != JsonFraming::Array) return;
    sink_(opened_ ? "\n]\n" : "[]\n");
}

OutputFormat JsonFormat() {
    return {"json", JsonHelp, kEveryLayout,
            [](DaysLayout layout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
                return std::make_unique<JsonDays>(layout == DaysLayout::OneDay ? JsonFraming::Lines : JsonFraming::Array,
                                                  std::move(sink));
            }};
}

OutputFormat JsonLinesFormat() {
    return {"jsonl", [] { return std::string("the same day objects, one a line and no array, for streams"); },
            kEveryLayout,
            [](DaysLayout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
                return std::make_unique<JsonDays>(JsonFraming::Lines, std::move(sink));
            }};
}

}  // namespace lunova::present
