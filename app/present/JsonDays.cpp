#include "JsonDays.h"

#include "DateCn.h"
#include "DayFacts.h"
#include "FactsText.h"
#include "NameList.h"
#include "ShortDate.h"
#include "SolarTerms.h"

namespace lunova::present {

namespace {

// Whether JSON needs the character escaped: quotes, backslashes and control characters.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// A JSON string: quotes, backslashes and control characters escaped; the rest,
// Chinese included, as UTF-8, appended a run at a time.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
        }
    }
    out.append(text.substr(run));
    out += '"';
}

// Names parted by spaces, as an array; runs of spaces part no empty names.
void AppendNames(std::string& out, std::string_view names) {
    out += '[';
    bool first = true;
    calendar::AnyName(names, [&](std::string_view name) {
        if (!first) out += ',';
        AppendString(out, name);
        first = false;
        return false;
    });
    out += ']';
}

void AppendKey(std::string& out, std::string_view key) {
    out += ',';
    AppendString(out, key);
    out += ':';
}

// The first key of an object: no comma before it.
void AppendFirstKey(std::string& out, std::string_view key) {
    AppendString(out, key);
    out += ':';
}

void AppendHour(std::string& out, const calendar::HourFacts& hour) {
    out += '{';
    AppendFirstKey(out, "branch");
    AppendString(out, calendar::BranchName(hour.branch));
    AppendKey(out, "start");
    AppendString(out, hour.start);
    AppendKey(out, "end");
    AppendString(out, hour.end);
    AppendKey(out, "ganzhi");
    AppendString(out, StemBranchText(hour.ganzhi));
    AppendKey(out, "god");
    AppendString(out, hour.god);
    AppendKey(out, "luck");
    AppendString(out, hour.lucky ? "吉" : "凶");
    AppendKey(out, "chong");
    AppendString(out, hour.clash);
    AppendKey(out, "sha");
    AppendString(out, hour.sha);
    out += '}';
}

// The facts the calendar computes for the day, after the stored texts.
void AppendFacts(std::string& out, const calendar::DayFacts& facts) {
    AppendKey(out, "weekday");
    out += std::to_string(facts.weekday);
    AppendKey(out, "year_ganzhi");
    AppendString(out, StemBranchText(facts.year));
    AppendKey(out, "zodiac");
    AppendString(out, facts.zodiac);
    AppendKey(out, "month_ganzhi");
    AppendString(out, StemBranchText(facts.month));
    AppendKey(out, "day_ganzhi");
    AppendString(out, StemBranchText(facts.dayCycle));
    AppendKey(out, "solar_term");
    if (facts.term) AppendString(out, calendar::SolarTermName(facts.term->index));
    else out += "null";
    AppendKey(out, "solar_term_time");
    if (facts.term) AppendString(out, calendar::ChinaStandardTimeText(facts.term->instant));
    else out += "null";
    AppendKey(out, "festivals");
    out += '[';
    for (std::size_t i = 0; i < facts.festivals.size(); ++i) {
        if (i > 0) out += ',';
        AppendString(out, facts.festivals[i]);
    }
    out += ']';
    AppendKey(out, "day_god");
    AppendString(out, facts.dayGod);
    AppendKey(out, "day_god_kind");
    AppendString(out, facts.huangdao ? "黄道" : "黑道");
    AppendKey(out, "mansion");
    AppendString(out, facts.mansion);
    AppendKey(out, "mansion_luck");
    AppendString(out, facts.mansionLucky ? "吉" : "凶");
    AppendKey(out, "fetal_god");
    AppendString(out, facts.fetalGod);
    AppendKey(out, "directions");
    out += '{';
    AppendFirstKey(out, "xi");
    AppendString(out, facts.joyDirection);
    AppendKey(out, "fu");
    AppendString(out, facts.fortuneDirection);
    AppendKey(out, "cai");
    AppendString(out, facts.wealthDirection);
    out += '}';
    AppendKey(out, "hours");
    out += '[';
    for (std::size_t h = 0; h < facts.hours.size(); ++h) {
        if (h > 0) out += ',';
        AppendHour(out, facts.hours[h]);
    }
    out += ']';
}

}  // namespace

std::string DayJson(const store::DayTexts& day) {
    std::string out;
    out.reserve(4096);  // a day with its facts is about 2 KiB
    out += '{';
    AppendFirstKey(out, store::kAlmanacColumns[store::kDateColumn].key);
    AppendString(out, day[store::kDateColumn]);
    const auto date = calendar::ParseIsoDate(day[store::kDateColumn]);
    AppendKey(out, "lunar");
    AppendString(out, date ? calendar::CustomaryLunarDateText(std::chrono::sys_days{*date}) : std::string());
    for (int c = store::kFirstTextColumn; c < store::kAlmanacColumnCount; ++c) {
        const store::AlmanacColumnSpec& spec = store::kAlmanacColumns[c];
        AppendKey(out, spec.key);
        if (spec.form == store::ColumnForm::Names) AppendNames(out, day[c]);
        else AppendString(out, day[c]);
    }
    if (date) {
        if (const auto facts = calendar::FactsOf(std::chrono::sys_days{*date})) AppendFacts(out, *facts);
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
