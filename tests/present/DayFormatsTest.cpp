#include "OutputFormats.h"
#include "FactsText.h"
#include "IcsDays.h"
#include "IcsLines.h"
#include "JsonDays.h"
#include "JsonText.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lunova;
using present::AppendIcsText;
using present::IcsLine;
using present::IcsText;

namespace {

using namespace std::chrono;

// The texts of a day that a careless writer would break: quotes, backslashes,
// a control character, a comma and a semicolon, runs of blanks between names.
store::DayTexts AwkwardTexts() {
    store::DayTexts day;
    day[store::kNumberColumn] = "1";
    day[store::kDateColumn] = "2013-01-05";
    day[store::kWuxingColumn] = "路旁土 \"危\"执位";
    day[store::kChongColumn] = "冲牛(乙丑)\\煞西";
    day[store::kYiColumn] = " 安床  架马,祭祀; 塑绘 ";
    day[store::kJiColumn] = "";
    day[store::kPengzuColumn] = "辛\t不\x01";
    day[store::kJishenColumn] = "要安";
    day[store::kXiongshenColumn] = "四击 月虚";
    return day;
}

present::DayRecord AwkwardDay(sys_days day = sys_days{2013y / 1 / 5}) { return present::DayRecord(day, AwkwardTexts()); }

const present::OutputFormat& Format(std::string_view name) {
    return *present::FormatNamed(name, present::DaysLayout::ExportTable);
}

std::string Unfold(std::string text) {
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    return text;
}

// The stored texts come first, in the table's order, then the computed facts.
TEST(DayJson, EscapesTextsAndSplitsNames) {
    const std::string json = present::DayJson(AwkwardDay());
    const std::string stored =
        "{\"date\":\"2013-01-05\",\"lunar\":\"冬月廿四\",\"wuxing\":\"路旁土 \\\"危\\\"执位\","
        "\"chong\":\"冲牛(乙丑)\\\\煞西\",\"yi\":[\"安床\",\"架马,祭祀;\",\"塑绘\"],\"ji\":[],"
        "\"pengzu\":\"辛\\t不\\u0001\",\"jishen\":[\"要安\"],\"xiongshen\":[\"四击\",\"月虚\"],";
    EXPECT_EQ(json.substr(0, stored.size()), stored);
    EXPECT_EQ(json.substr(stored.size(), 12), "\"weekday\":6,");
    EXPECT_EQ(json.back(), '}');
}

// Every control character is escaped, DEL too; a byte that is not UTF-8 is U+FFFD.
TEST(JsonString, EscapesEveryControlCharacterAndReplacesWhatIsNotUtf8) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"a\x1b[31mb", "\"a\\u001b[31mb\""}, {"\x07", "\"\\u0007\""}, {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"a\x7f", "\"a\\u007f\""}, {"a\xC3\x28", "\"a\uFFFD(\""}, {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},
        {"生\xE6\x97", "\"生\uFFFD\uFFFD\""}, {"\xFF", "\"\uFFFD\""},
        {"奶奶生日 \xF0\x9F\x8E\x82", "\"奶奶生日 \xF0\x9F\x8E\x82\""},
    };
    for (const auto& c : cases) {
        std::string out;
        present::AppendJsonString(out, c.text);
        EXPECT_EQ(out, c.written) << c.text;
    }
    std::string names;
    present::AppendJsonNames(names, "安床 \xC3\x28");
    EXPECT_EQ(names, "[\"安床\",\"\uFFFD(\"]");
}

// What a stream of the format writes for `count` days, and when it is finished.
std::string Streamed(std::string_view format, int count, const present::SearchedFor& searched = {}) {
    std::string out;
    const auto stream = Format(format).MakeStream(
        present::DaysLayout::ExportTable, [&out](std::string_view bytes) { out += bytes; }, searched);
    for (int i = 0; i < count; ++i) stream->Day(AwkwardDay());
    stream->Finish();
    return out;
}

// json is one array, also of no day; jsonl an object a line, and nothing for no day.
TEST(JsonDays, WritesOneArrayOrAnObjectALine) {
    const std::string object = present::DayJson(AwkwardDay());
    struct Case {
        const char* format;
        int days;
        std::string expected;
    };
    const Case cases[] = {
        {"json", 0, "[]\n"},
        {"json", 1, "[\n" + object + "\n]\n"},
        {"json", 2, "[\n" + object + ",\n" + object + "\n]\n"},
        {"jsonl", 0, ""},
        {"jsonl", 2, object + '\n' + object + '\n'},
    };
    for (const Case& c : cases) EXPECT_EQ(Streamed(c.format, c.days), c.expected) << c.format << ' ' << c.days;
}

// The lunar date as numbers, the year being the Gregorian year in which its 正月初一 falls.
TEST(DayJson, CarriesTheLunarDateAsNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"2023-03-22", R"("lunar_year":2023,"lunar_month":2,"lunar_day":1,"leap_month":true)"},
        {"2024-02-09", R"("lunar_year":2023,"lunar_month":12,"lunar_day":30,"leap_month":false)"},
        {"2024-02-10", R"("lunar_year":2024,"lunar_month":1,"lunar_day":1,"leap_month":false)"},
        {"1901-01-01", R"("lunar_year":1900,"lunar_month":11,"lunar_day":11,"leap_month":false)"},
        {"2050-12-31", R"("lunar_year":2050,"lunar_month":11,"lunar_day":18,"leap_month":false)"},
        {"1900-01-01", R"("lunar_year":1899,"lunar_month":12,"lunar_day":1,"leap_month":false)"},
        {"2100-12-31", R"("lunar_year":2100,"lunar_month":12,"lunar_day":1,"leap_month":false)"},
    };
    for (const auto& [date, keys] : cases) {
        const std::string json = present::DayJson(AwkwardDay(sys_days{*lunova::calendar::ParseIsoDate(date)}));
        EXPECT_NE(json.find(keys), std::string::npos) << date << ": " << json.substr(0, 400);
    }
}

// The days to the next festival, in the JSON object and on the next term's
// line of the text: festivals that share a day are all in the JSON, the first
// names them in the text; after the last one the almanac holds, none.
TEST(DayFacts, CountDownToTheNextFestival) {
    struct Case {
        const char* date;
        const char* json;
        const char* line;  // the text's line of the term; without the countdown after the last
    };
    const Case cases[] = {
        {"2020-09-30", R"("next_festival":{"date":"2020-10-01","days_left":1,"names":["中秋节","国庆节"]})",
         "节气:秋分后第8天 距寒露8天 距中秋节还有1天"},
        {"2024-02-09", R"("next_festival":{"date":"2024-02-10","days_left":1,"names":["春节"]})",
         "节气:立春后第5天 距雨水10天 距春节还有1天"},
        {"2100-12-31", R"("next_festival":null)", "节气:冬至后第9天 距小寒5天"},
    };
    for (const Case& c : cases) {
        const present::DayRecord day = AwkwardDay(sys_days{*lunova::calendar::ParseIsoDate(c.date)});
        const std::string json = present::DayJson(day);
        EXPECT_NE(json.find(c.json), std::string::npos) << c.date << ": " << json;
        const auto lines = present::FactsLines(*day.Facts());
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.date << ": " << lines.at(1);
    }
}

// What a stream writes for the day, folded lines joined again.
std::string Written(std::string_view format, const present::DayRecord& day) {
    std::string out;
    const auto stream =
        Format(format).MakeStream(present::DaysLayout::ExportTable, [&out](std::string_view bytes) { out += bytes; });
    stream->Day(day);
    stream->Finish();
    return Unfold(out);
}

// Beyond the detail panel, every form names the lunar months as people do:
// 正月 and 腊月, and a leap month 闰二月; the calendar's description too,
// though it opens with the detail's line.
TEST(DayFormats, NameTheLunarMonthsTheCustomaryWay) {
    const std::pair<const char*, std::string> cases[] = {
        {"2013-02-10", "正月初一"},
        {"2013-02-09", "腊月廿九"},
        {"2023-03-22", "闰二月初一"},
        {"2014-10-24", "闰九月初一"},
        {"2034-01-01", "闰冬月十一"},
    };
    for (const auto& [date, lunar] : cases) {
        const present::DayRecord day = AwkwardDay(sys_days{*lunova::calendar::ParseIsoDate(date)});
        EXPECT_NE(Written("tsv", day).find(std::string(date) + '\t' + lunar + '\t'), std::string::npos)
            << date;
        EXPECT_NE(Written("json", day).find("\"lunar\":\"" + lunar + '"'), std::string::npos) << date;
        const std::string ics = Written("ics", day);
        EXPECT_NE(ics.find("SUMMARY:农历" + lunar + " 宜:"), std::string::npos) << date;
        EXPECT_NE(ics.find(" 农历" + lunar + "\\n五行:"), std::string::npos) << date;
    }
}

TEST(IcsText, EscapesWhatTextValuesMust) {
    EXPECT_EQ(IcsText("a\\b;c,d\ne\r"), "a\\\\b\\;c\\,d\\ne");
    EXPECT_EQ(IcsText("宜:嫁娶 纳采"), "宜:嫁娶 纳采");  // the colon needs no escape in a value
}

// A content line holds no control character but the tab, and only UTF-8: the
// rest is U+FFFD, a byte at a time.
TEST(IcsText, ReplacesWhatAContentLineMayNotHold) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"a\x1b[31mb", "a\uFFFD[31mb"}, {"a\x07" "b", "a\uFFFDb"}, {"\x01", "\uFFFD"}, {"a\x7f", "a\uFFFD"},
        {"a\xC3\x28", "a\uFFFD("}, {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, {"生\xE6\x97", "生\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"a\tb", "a\tb"}, {"奶奶生日 \xF0\x9F\x8E\x82", "奶奶生日 \xF0\x9F\x8E\x82"},
    };
    for (const auto& c : cases) EXPECT_EQ(IcsText(c.text), c.written) << c.text;
}

TEST(IcsLine, FoldsAtSeventyFiveOctetsWithoutBreakingACharacterOrAnEscape) {
    struct Case {
        const char* name;
        std::string line;
    };
    const Case cases[] = {
        {"short", "SUMMARY:农历冬月廿四"},
        {"exactly 75 octets", std::string(75, 'a')},
        {"ASCII", std::string(200, 'a')},
        {"three-octet characters across every boundary", "DESCRIPTION:" + [] {
             std::string s;
             for (int i = 0; i < 80; ++i) s += "黄";
             return s;
         }()},
        {"an escape at the fold", std::string(74, 'a') + "\\n" + std::string(80, 'b')},
        {"an escaped backslash at the fold", std::string(73, 'a') + "\\\\" + std::string(80, 'b')},
    };
    for (const auto& c : cases) {
        const std::string folded = IcsLine(c.line);
        ASSERT_GE(folded.size(), 2u) << c.name;
        EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n") << c.name;
        EXPECT_EQ(Unfold(folded.substr(0, folded.size() - 2)), c.line) << c.name;
        std::size_t start = 0;
        for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string piece = folded.substr(start, end - start);
            EXPECT_LE(piece.size(), 75u) << c.name;
            // No piece starts inside a character, nor ends on the backslash of an escape.
            const std::size_t body = start == 0 ? 0 : 1;
            if (piece.size() > body) {
                EXPECT_NE(static_cast<unsigned char>(piece[body]) & 0xC0, 0x80) << c.name;
            }
            std::size_t slashes = 0;
            while (slashes < piece.size() && piece[piece.size() - 1 - slashes] == '\\') ++slashes;
            EXPECT_EQ(slashes % 2, 0u) << c.name;
        }
    }
}

// A calendar without events, still one a calendar program reads: its header and its end.
TEST(IcsDays, NoDayIsACalendarWithoutEvents) {
    const std::string out = Streamed("ics", 0);
    EXPECT_EQ(out.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("PRODID:"), std::string::npos) << out;
    EXPECT_EQ(out.find("VEVENT"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 15), "END:VCALENDAR\r\n") << out;
    // tsv has no document of no rows; nothing found writes nothing.
    EXPECT_EQ(Streamed("tsv", 0), "");
}

// The summary leads with what was searched for and then names the day's other
// first activities; with nothing searched for, it is the lunar date and the first three.
TEST(IcsDays, SummaryLeadsWithWhatWasSearchedFor) {
    // The awkward day's 宜: 安床, "架马,祭祀;", 塑绘.
    struct Case {
        const char* name;
        present::SearchedFor searched;
        const char* summary;
    };
    const Case cases[] = {
        {"nothing", {}, "SUMMARY:农历冬月廿四 宜:安床 架马\\,祭祀\\; 塑绘\r\n"},
        {"one of the three", {store::kYiColumn, {"安床"}, {}}, "SUMMARY:宜安床 · 冬月廿四 宜:架马\\,祭祀\\; 塑绘\r\n"},
        {"all three", {store::kYiColumn, {"塑绘", "安床", "架马,祭祀;"}, {}},
         "SUMMARY:宜塑绘 安床 架马\\,祭祀\\; · 冬月廿四\r\n"},
        {"忌", {store::kJiColumn, {"安床"}, {}}, "SUMMARY:忌安床 · 冬月廿四 宜:安床 架马\\,祭祀\\; 塑绘\r\n"},
        {"an occasion, named alone", {store::kYiColumn, {}, "奶奶生日, 农历"}, "SUMMARY:奶奶生日\\, 农历\r\n"},
    };
    for (const Case& c : cases) {
        const std::string out = Unfold(Streamed("ics", 1, c.searched));
        EXPECT_NE(out.find(c.summary), std::string::npos) << c.name << ": " << out.substr(0, 600);
    }
}

TEST(IcsDays, WritesACalendarOfAllDayEventsWithStableUids) {
    std::string out;
    present::IcsDays days([&out](std::string_view bytes) { out += bytes; },
                          std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + std::chrono::hours{10});
    days.Day(AwkwardDay());
    days.Finish();
    const std::string text = Unfold(out);
    for (const char* line : {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "BEGIN:VEVENT\r\n", "UID:20130105@almanac.lunova\r\n",
                             "DTSTAMP:20261215T100000Z\r\n", "DTSTART;VALUE=DATE:20130105\r\n",
                             "DTEND;VALUE=DATE:20130106\r\n", "SUMMARY:农历冬月廿四 宜:安床 架马\\,祭祀\\; 塑绘\r\n",
                             "END:VEVENT\r\n", "END:VCALENDAR\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("DESCRIPTION:公历2013/1/5 农历冬月廿四\\n五行:路旁土 \"危\"执位\\n冲:冲牛(乙丑)\\\\煞西\\n"),
              std::string::npos);
    // Every line ends in CRLF; no bare LF.
    for (std::size_t at = 0; (at = out.find('\n', at)) != std::string::npos; ++at) EXPECT_EQ(out[at - 1], '\r');
}

}  // namespace

namespace {

std::vector<std::string_view> Names(const std::vector<const present::OutputFormat*>& formats) {
    std::vector<std::string_view> names;
    for (const present::OutputFormat* format : formats) names.push_back(format->name);
    return names;
}

// Each command's formats come from the one list, its default first.
TEST(OutputFormats, EachLayoutHasItsFormatsAndItsDefaultFirst) {
    using present::DaysLayout;
    using Names_ = std::vector<std::string_view>;
    EXPECT_EQ(Names(present::FormatsOf(DaysLayout::OneDay)), (Names_{"text", "json", "jsonl", "ics"}));
    for (const DaysLayout layout : {DaysLayout::ExportTable, DaysLayout::ChosenDays})
        EXPECT_EQ(Names(present::FormatsOf(layout)), (Names_{"tsv", "json", "jsonl", "ics"}));
    EXPECT_EQ(present::FormatNamed("tsv", DaysLayout::OneDay), nullptr);
    EXPECT_EQ(present::FormatNamed("text", DaysLayout::ChosenDays), nullptr);
    EXPECT_EQ(present::FormatNamed("JSON", DaysLayout::ExportTable), nullptr);
    ASSERT_NE(present::FormatNamed("json", DaysLayout::OneDay), nullptr);
    // Every format tells what it writes; json names every key of the day object.
    for (const present::OutputFormat& format : present::OutputFormats()) EXPECT_FALSE(format.help().empty());
    const std::string help = present::FormatNamed("json", DaysLayout::OneDay)->help();
    for (const char* key : {"date", "lunar", "wuxing", "xiongshen", "weekday", "lunar_year", "lunar_month", "lunar_day",
                            "leap_month", "solar_term_time", "directions", "hours"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

// One day as the day command writes it: json the object alone, on its line.
TEST(OutputFormats, OneDayIsTheObjectAlone) {
    std::string out;
    const auto stream = present::FormatNamed("json", present::DaysLayout::OneDay)
                            ->MakeStream(present::DaysLayout::OneDay, [&out](std::string_view bytes) { out += bytes; });
    stream->Day(AwkwardDay());
    stream->Finish();
    EXPECT_EQ(out, present::DayJson(AwkwardDay()) + '\n');
}

// A record the engine makes holds the very texts the stored table holds, and
// works out its facts once.
TEST(DayRecord, FromTheEngineHoldsTheStoredTextsAndItsFactsOnce) {
    const present::DayRecord day(sys_days{2013y / 1 / 1});
    EXPECT_EQ(day.Text(store::kWuxingColumn), "炉中火 平执位");
    EXPECT_EQ(day.Text(store::kYiColumn), "祭祀 平治道涂 除服 成服 安葬 馀事勿取");
    EXPECT_EQ(day.Text(store::kXiongshenColumn), "天罡 死神 致死 天贼");
    EXPECT_EQ(day.Text(store::kDateColumn), "");  // the date is the record's day, not a text
    const calendar::DayFacts* facts = day.Facts();
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(day.Facts(), facts);
    EXPECT_EQ(day.Lunar(), &facts->lunar);
    EXPECT_EQ(day.LunarText(), "冬月二十");
    EXPECT_EQ(day.CustomaryLunarText(), "冬月二十");

    // Outside the almanac there are neither texts nor facts.
    const present::DayRecord outside(sys_days{2101y / 1 / 1});
    EXPECT_EQ(outside.Text(store::kYiColumn), "");
    EXPECT_EQ(outside.Facts(), nullptr);
    EXPECT_EQ(outside.Lunar(), nullptr);
    EXPECT_EQ(outside.CustomaryLunarText(), "");
}

// A record taken over by another stored day forgets the first day's facts.
TEST(DayRecord, AssignedAnotherDayWorksOutItsFactsAgain) {
    present::DayRecord day = AwkwardDay();
    ASSERT_NE(day.Facts(), nullptr);
    EXPECT_EQ(day.Facts()->weekday, 6);
    store::DayTexts texts = AwkwardTexts();
    texts[store::kYiColumn] = "嫁娶";
    day.Assign(sys_days{2013y / 1 / 6}, texts);
    EXPECT_EQ(day.Facts()->weekday, 7);
    EXPECT_EQ(day.Text(store::kYiColumn), "嫁娶");
    EXPECT_EQ(day.CustomaryLunarText(), "冬月廿五");
}

}  // namespace
