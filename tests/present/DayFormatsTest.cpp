#include "DayStream.h"
#include "IcsDays.h"
#include "JsonDays.h"

#include <gtest/gtest.h>

#include <string>

using namespace lunova;
using present::AppendIcsText;
using present::IcsLine;
using present::IcsText;

namespace {

// A day with texts that a careless writer would break: quotes, backslashes, a
// control character, a comma and a semicolon, runs of blanks between names.
store::DayTexts AwkwardDay() {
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

TEST(JsonDays, WritesOneArrayAsTheDaysCome) {
    std::string out;
    const auto stream = present::MakeDayStream(present::DayFormat::Json, present::TsvLayout::ExportTable,
                                               [&out](std::string_view bytes) { out += bytes; });
    stream->Finish();
    EXPECT_EQ(out, "");  // no day, no output
    stream->Day(AwkwardDay());
    stream->Day(AwkwardDay());
    stream->Finish();
    const std::string object = present::DayJson(AwkwardDay());
    EXPECT_EQ(out, "[\n" + object + ",\n" + object + "\n]\n");
}

// What a stream writes for the day, folded lines joined again.
std::string Written(present::DayFormat format, const store::DayTexts& day) {
    std::string out;
    const auto stream = present::MakeDayStream(format, present::TsvLayout::ExportTable,
                                               [&out](std::string_view bytes) { out += bytes; });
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
        store::DayTexts day = AwkwardDay();
        day[store::kDateColumn] = date;
        EXPECT_NE(Written(present::DayFormat::Tsv, day).find(std::string(date) + '\t' + lunar + '\t'), std::string::npos)
            << date;
        EXPECT_NE(Written(present::DayFormat::Json, day).find("\"lunar\":\"" + lunar + '"'), std::string::npos) << date;
        const std::string ics = Written(present::DayFormat::Ics, day);
        EXPECT_NE(ics.find("SUMMARY:农历" + lunar + " 宜:"), std::string::npos) << date;
        EXPECT_NE(ics.find(" 农历" + lunar + "\\n五行:"), std::string::npos) << date;
    }
}

TEST(IcsText, EscapesWhatTextValuesMust) {
    EXPECT_EQ(IcsText("a\\b;c,d\ne\r"), "a\\\\b\\;c\\,d\\ne");
    EXPECT_EQ(IcsText("宜:嫁娶 纳采"), "宜:嫁娶 纳采");  // the colon needs no escape in a value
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
