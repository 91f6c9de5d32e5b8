#include "FactsText.h"

#include "DateCn.h"
#include "DoubleHours.h"
#include "JsonText.h"
#include "ShortDate.h"
#include "SolarTerms.h"

#include <array>

namespace lunova::present {

namespace {

using calendar::DayFacts;
using std::chrono::year_month_day;

void AppendStemBranch(std::string& out, calendar::StemBranch sb) {
    out += calendar::StemName(sb.Stem());
    out += calendar::BranchName(sb.Branch());
}

void AppendWeekday(std::string& out, int weekday) { out += calendar::WeekdayName(static_cast<unsigned>(weekday)); }

void AppendFestivals(std::string& out, const DayFacts& facts) {
    for (std::size_t i = 0; i < facts.festivals.size(); ++i) {
        if (i > 0) out += ' ';
        out += facts.festivals[i];
    }
}

// 距春节还有52天, from the day shown, as an almanac page counts. Of festivals
// that share a day, the first names it (中秋节 before 国庆节), so that the
// line keeps to the panel's width; the JSON names them all. Empty when none
// comes within the almanac's range.
void AppendNextFestival(std::string& out, const DayFacts& facts) { out += NextFestivalText(facts); }

// A JSON array of the items, each written by `write`.
template <class Item, class Write>
void JsonArray(std::string& out, std::span<const Item> items, Write write) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        write(out, items[i]);
    }
    out += ']';
}

void JsonNames(std::string& out, std::span<const std::string_view> names) {
    JsonArray(out, names, [](std::string& text, std::string_view name) { AppendJsonString(text, name); });
}

// 春节 休, 春节 班: the holiday and what it makes of the day; empty for neither.
// Hong Kong's or Taiwan's says whose it is: 国庆日 休（台湾）.
void AppendHoliday(std::string& out, const DayFacts& facts) {
    const std::size_t start = out.size();
    out += facts.holiday;
    if (facts.shift != calendar::Shift::None) {
        if (!facts.holiday.empty()) out += ' ';
        out += calendar::ShiftName(facts.shift);
    }
    if (out.size() == start || facts.holidayRegion == calendar::Region::Mainland) return;
    out += "（";
    out += calendar::RegionLabel(facts.holidayRegion);
    out += "）";
}

void AppendDayGodAndKind(std::string& out, const DayFacts& facts) {
    out += facts.dayGod;
    out += facts.huangdao ? "(黄道)" : "(黑道)";
}

void AppendHourLine(std::string& out, const calendar::HourFacts& hour) {
    out += calendar::BranchName(hour.branch);
    out += "时 ";
    out += hour.start;
    out += '-';
    out += hour.end;
    out += ' ';
    AppendStemBranch(out, hour.ganzhi);
    out += ' ';
    out += hour.god;
    out += hour.lucky ? " 吉 " : " 凶 ";
    out += hour.clash;
    out += " 煞";
    out += hour.sha;
}

// JSON values that are not the fact's text.
void JsonStemBranch(std::string& out, calendar::StemBranch sb) {
    out += '"';
    AppendStemBranch(out, sb);
    out += '"';
}

void JsonTextOrNull(std::string& out, bool given, std::string_view text) {
    if (given) AppendJsonString(out, text);
    else out += "null";
}

void JsonHour(std::string& out, const calendar::HourFacts& hour) {
    out += '{';
    AppendJsonFirstKey(out, "branch");
    AppendJsonString(out, calendar::BranchName(hour.branch));
    AppendJsonKey(out, "start");
    AppendJsonString(out, hour.start);
    AppendJsonKey(out, "end");
    AppendJsonString(out, hour.end);
    AppendJsonKey(out, "ganzhi");
    JsonStemBranch(out, hour.ganzhi);
    AppendJsonKey(out, "god");
    AppendJsonString(out, hour.god);
    AppendJsonKey(out, "luck");
    AppendJsonString(out, hour.lucky ? "吉" : "凶");
    AppendJsonKey(out, "chong");
    AppendJsonString(out, hour.clash);
    AppendJsonKey(out, "sha");
    AppendJsonString(out, hour.sha);
    out += '}';
}

void JsonHourList(std::string& out, std::span<const calendar::HourFacts> hours) { JsonArray(out, hours, JsonHour); }

// A day's hours are those of its place in the cycle (calendar::DoubleHoursOf),
// so the sixty arrays are written once, and each day's is copied: they are
// most of a day's object.
void JsonHours(std::string& out, const DayFacts& f) {
    static const std::array<std::string, 60> written = [] {
        std::array<std::string, 60> arrays;
        for (int place = 0; place < 60; ++place)
            JsonHourList(arrays[static_cast<std::size_t>(place)], calendar::DoubleHoursOf(calendar::StemBranch{place}));
        return arrays;
    }();
    if (f.hours.data() == calendar::DoubleHoursOf(f.dayCycle).data()) out += written[static_cast<std::size_t>(f.dayCycle.cycle)];
    else JsonHourList(out, f.hours);
}

// The term's own day names the term and its instant (its time of day in China
// Standard Time); the days after it count on from it as almanacs count them,
// the term's day being the naught: the day after 大雪 is 大雪后第1天, and so on
// until the next term's day.
void TermText(std::string& out, const DayFacts& f) {
    if (f.term) {
        out += calendar::SolarTermName(f.term->index);
        out += ' ';
        out += calendar::ChinaStandardTimeText(f.term->instant).substr(11, 8);  // 2013-01-05T12:33:38+08:00
    } else {
        out += calendar::SolarTermName(f.termInProgress);
        out += "后第";
        out += std::to_string(f.daysSinceTerm);
        out += "天";
    }
}

// The table. A fact that the calendar computes anew is one more row here,
// say {"九星", true, [](std::string& out, const DayFacts& f) { out += f.nineStar; },
// FactPlace::NewLine, "NineStar", {{{"nine_star"}}}}.
// The keys of the JSON object's first facts came in an order of their own
// before there was a table: weekday, year_ganzhi, zodiac, month_ganzhi,
// day_ganzhi. They stay in it, so the first row holds all five, and the
// directions are one object held by the first of their three rows.
const DayFact kFacts[] = {
    {"干支", true,
     [](std::string& out, const DayFacts& f) {
         AppendStemBranch(out, f.year);
         out += "年 ";
         AppendStemBranch(out, f.month);
         out += "月 ";
         AppendStemBranch(out, f.dayCycle);
         out += "日";
     },
     FactPlace::NewLine, "Ganzhi",
     {{{"weekday", [](std::string& out, const DayFacts& f) { out += std::to_string(f.weekday); }},
       {"year_ganzhi", [](std::string& out, const DayFacts& f) { JsonStemBranch(out, f.year); }},
       {"zodiac", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.zodiac); }},
       {"month_ganzhi", [](std::string& out, const DayFacts& f) { JsonStemBranch(out, f.month); }},
       {"day_ganzhi", [](std::string& out, const DayFacts& f) { JsonStemBranch(out, f.dayCycle); }}}}},
    {"生肖 星期", false,
     [](std::string& out, const DayFacts& f) {
         out += "属";
         out += f.zodiac;
         out += ' ';
         AppendWeekday(out, f.weekday);
     },
     FactPlace::SameLine, "Zodiac", {}},
    // The lunar date as numbers, for scripts; the entry's first line, the
    // panel's and every list's lunar date tell it in words.
    {"农历", false, [](std::string& out, const DayFacts& f) { out += calendar::CustomaryLunarDateText(f.lunar); },
     FactPlace::KeysOnly, "",
     {{{"lunar_year", [](std::string& out, const DayFacts& f) { out += std::to_string(f.lunar.year); }},
       {"lunar_month", [](std::string& out, const DayFacts& f) { out += std::to_string(f.lunar.month); }},
       {"lunar_day", [](std::string& out, const DayFacts& f) { out += std::to_string(f.lunar.day); }},
       {"leap_month", [](std::string& out, const DayFacts& f) { out += f.lunar.leap ? "true" : "false"; }}}}},
    {"节气", true, TermText, FactPlace::NewLine, "Term",
     {{{"solar_term",
        [](std::string& out, const DayFacts& f) {
            JsonTextOrNull(out, f.term.has_value(), f.term ? calendar::SolarTermName(f.term->index) : "");
        }},
       {"solar_term_time",
        [](std::string& out, const DayFacts& f) {
            JsonTextOrNull(out, f.term.has_value(), f.term ? calendar::ChinaStandardTimeText(f.term->instant) : "");
        }}}}},
    {"下一节气", false,
     [](std::string& out, const DayFacts& f) {
         out += "距";
         out += calendar::SolarTermName(f.nextTerm);
         out += std::to_string(f.daysToNextTerm);
         out += "天";
     },
     FactPlace::SameLine, "NextTerm", {}},
    // The countdown is the facts' own, from the day shown, like the next
    // term's, and shares its line in the panel: the panel holds as many lines
    // as the window's design leaves room for, and the day's own festivals
    // would overrun the width of theirs. A countdown to a date the user keeps
    // is no fact of the day and comes from where those dates are kept.
    {"下一节日", false, AppendNextFestival, FactPlace::SameLabel, "",
     {{{"next_festival",
        [](std::string& out, const DayFacts& f) {
            if (!f.nextFestival) {
                out += "null";
                return;
            }
            out += '{';
            AppendJsonFirstKey(out, "date");
            AppendJsonString(out, calendar::IsoDateText(year_month_day{f.nextFestival->day}));
            AppendJsonKey(out, "days_left");
            out += std::to_string(f.nextFestival->daysLeft);
            AppendJsonKey(out, "names");
            JsonNames(out, f.nextFestival->names);
            out += '}';
        }}}}},
    {"节日", true, AppendFestivals, FactPlace::NewLine, "Festivals",
     {{{"festivals", [](std::string& out, const DayFacts& f) { JsonNames(out, f.festivals); }}}}},
    {"假日", true, AppendHoliday, FactPlace::SameLine, "Holiday",
     {{{"holiday", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.holiday); }},
       {"shift", [](std::string& out, const DayFacts& f) { AppendJsonString(out, calendar::ShiftName(f.shift)); }},
       {"holiday_region",
        [](std::string& out, const DayFacts& f) { AppendJsonString(out, calendar::RegionName(f.holidayRegion)); }}}}},
    {"值神", true, AppendDayGodAndKind, FactPlace::NewLine, "DayGod",
     {{{"day_god", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.dayGod); }},
       {"day_god_kind", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.huangdao ? "黄道" : "黑道"); }}}}},
    {"星宿", true,
     [](std::string& out, const DayFacts& f) {
         out += f.mansion;
         out += f.mansionLucky ? "(吉)" : "(凶)";
     },
     FactPlace::SameLine, "Mansion",
     {{{"mansion", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.mansion); }},
       {"mansion_luck", [](std::string& out, const DayFacts& f) { AppendJsonString(out, f.mansionLucky ? "吉" : "凶"); }}}}},
    {"胎神", true, [](std::string& out, const DayFacts& f) { out += f.fetalGod; }, FactPlace::SameLine, "FetalGod",
     {{{"fetal_god"}}}},
    {"喜神", true, [](std::string& out, const DayFacts& f) { out += f.joyDirection; }, FactPlace::NewLine,
     "Directions",
     {{{"directions",
        [](std::string& out, const DayFacts& f) {
            out += '{';
            AppendJsonFirstKey(out, "xi");
            AppendJsonString(out, f.joyDirection);
            AppendJsonKey(out, "fu");
            AppendJsonString(out, f.fortuneDirection);
            AppendJsonKey(out, "cai");
            AppendJsonString(out, f.wealthDirection);
            out += '}';
        }}}}},
    {"福神", true, [](std::string& out, const DayFacts& f) { out += f.fortuneDirection; }, FactPlace::SameLabel, "", {}},
    {"财神", true, [](std::string& out, const DayFacts& f) { out += f.wealthDirection; }, FactPlace::SameLine, "Wealth",
     {}},
    {"时辰", false,
     [](std::string& out, const DayFacts& f) {
         for (std::size_t h = 0; h < f.hours.size(); ++h) {
             if (h > 0) out += '\n';
             AppendHourLine(out, f.hours[h]);
         }
     },
     FactPlace::Hours, "",
     {{{"hours", JsonHours}}}},
};

void AppendFactText(std::string& out, const DayFact& fact, const DayFacts& facts) {
    if (fact.labelled) {
        out += fact.label;
        out += ':';
    }
    fact.text(out, facts);
}

}  // namespace

std::span<const DayFact> DayFactTable() { return kFacts; }

std::string FactText(const DayFact& fact, const DayFacts& facts) {
    std::string text;
    AppendFactText(text, fact, facts);
    return text;
}

std::vector<std::string> FactsLines(const DayFacts& facts) {
    std::vector<std::string> lines;
    for (const DayFact& fact : kFacts) {
        if (fact.place == FactPlace::KeysOnly) continue;
        if (fact.place == FactPlace::Hours) {
            std::string hours;
            fact.text(hours, facts);
            for (std::size_t start = 0;;) {
                const std::size_t end = hours.find('\n', start);
                lines.push_back(hours.substr(start, end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            continue;
        }
        std::string text;
        AppendFactText(text, fact, facts);
        // A fact that has nothing to tell leaves no blank behind.
        if (text.empty() && fact.place != FactPlace::NewLine) continue;
        if (fact.place == FactPlace::NewLine || lines.empty()) lines.emplace_back();
        else lines.back() += ' ';
        lines.back() += text;
    }
    return lines;
}

void AppendFactsJson(std::string& out, const DayFacts& facts) {
    for (const DayFact& fact : kFacts)
        for (const FactKey& key : fact.keys) {
            if (key.key.empty()) break;
            AppendJsonKey(out, key.key);
            if (key.value) {
                key.value(out, facts);
                continue;
            }
            std::string text;
            fact.text(text, facts);
            AppendJsonString(out, text);
        }
}

std::vector<std::string_view> FactKeys() {
    std::vector<std::string_view> keys;
    for (const DayFact& fact : kFacts)
        for (const FactKey& key : fact.keys)
            if (!key.key.empty()) keys.push_back(key.key);
    return keys;
}

std::vector<PanelFact> PanelFacts(const DayFacts* facts) {
    std::vector<PanelFact> labels;
    for (const DayFact& fact : kFacts) {
        if (fact.place == FactPlace::Hours || fact.place == FactPlace::KeysOnly) continue;
        const std::string text = facts ? FactText(fact, *facts) : std::string();
        if (fact.place == FactPlace::SameLabel && !labels.empty()) {
            labels.back().caption += ' ';
            labels.back().caption += fact.label;
            if (!text.empty()) labels.back().text += ' ';
        } else {
            labels.push_back({fact.panelName, std::string(fact.label), {}});
        }
        labels.back().text += text;
    }
    return labels;
}

std::string StemBranchText(calendar::StemBranch sb) {
    std::string text;
    AppendStemBranch(text, sb);
    return text;
}

std::string WeekdayText(int weekday) { return std::string(calendar::WeekdayName(static_cast<unsigned>(weekday))); }

std::string DayGodAndKind(const DayFacts& facts) {
    std::string text;
    AppendDayGodAndKind(text, facts);
    return text;
}

std::string HolidayText(const DayFacts& facts) {
    std::string text;
    AppendHoliday(text, facts);
    return text;
}

std::string FestivalsText(const DayFacts& facts) {
    std::string text;
    AppendFestivals(text, facts);
    return text;
}

std::string HourLine(const calendar::HourFacts& hour) {
    std::string text;
    AppendHourLine(text, hour);
    return text;
}

void AppendLuckyHours(std::string& out, const DayFacts& facts) {
    const auto write = [](std::string& text, std::span<const calendar::HourFacts> hours) {
        bool first = true;
        for (const calendar::HourFacts& hour : hours) {
            if (!hour.lucky) continue;
            if (!first) text += ' ';
            first = false;
            text += calendar::BranchName(hour.branch);
        }
    };
    // As with the hours' JSON, the sixty days of the cycle have sixty texts, written once.
    static const std::array<std::string, 60> written = [&write] {
        std::array<std::string, 60> texts;
        for (int place = 0; place < 60; ++place)
            write(texts[static_cast<std::size_t>(place)], calendar::DoubleHoursOf(calendar::StemBranch{place}));
        return texts;
    }();
    if (facts.hours.data() == calendar::DoubleHoursOf(facts.dayCycle).data())
        out += written[static_cast<std::size_t>(facts.dayCycle.cycle)];
    else write(out, facts.hours);
}

std::string LuckyHoursText(const DayFacts& facts) {
    std::string text;
    AppendLuckyHours(text, facts);
    return text;
}

std::string NextFestivalText(const calendar::DayFacts& facts) {
    if (!facts.nextFestival) return {};
    return "距" + std::string(facts.nextFestival->names.front()) + "还有" +
           std::to_string(facts.nextFestival->daysLeft) + "天";
}

}  // namespace lunova::present
