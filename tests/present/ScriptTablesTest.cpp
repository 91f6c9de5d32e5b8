// Traditional characters through the tables made at build time are what
// OpenCC's dictionaries make of the same text, mended alike, for every entry
// the tables hold and for whole days in each format; and Taiwan's script
// writes Taiwan's words while the almanac's keep their mends.
#include "DayRecord.h"
#include "JsonDays.h"
#include "OutputFormats.h"
#include "ScriptConfigs.h"
#include "ScriptTables.h"
#include "ScriptText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using lunova::present::Script;
using lunova::present::ScriptConverter;

std::string Utf8(char32_t c) {
    std::string text;
    lunova::calendar::AppendUtf8(text, c);
    return text;
}

// Every key of every dictionary the script's table holds, and every character
// it covers.
std::vector<std::string> TabledTexts(Script script) {
    const lunova::present::ScriptTable* table = lunova::present::TableOf(lunova::present::OpenCCConfigOf(script));
    EXPECT_NE(table, nullptr);
    std::vector<std::string> texts;
    if (!table) return texts;
    for (const auto& entry : table->segmentation.entries) texts.emplace_back(table->segmentation.Key(entry));
    for (const auto& stage : table->chain)
        for (const auto& dict : stage.group)
            for (const auto& entry : dict.entries) texts.emplace_back(dict.Key(entry));
    for (const char32_t c : lunova::present::TabledCharacters()) texts.push_back(Utf8(c));
    return texts;
}

// Each Traditional script, a test of its own: they run side by side.
class EachScript : public ::testing::TestWithParam<Script> {};

INSTANTIATE_TEST_SUITE_P(ScriptTables, EachScript, ::testing::ValuesIn(lunova::present::kTraditionalScripts),
                         [](const ::testing::TestParamInfo<Script>& info) {
                             return std::string(lunova::present::ScriptName(info.param));
                         });

TEST_P(EachScript, EveryEntryConvertsAsOpenCCConvertsIt) {
    const ScriptConverter converter(GetParam());
    const std::vector<std::string> texts = TabledTexts(GetParam());
    EXPECT_GT(texts.size(), 1000u);
    int differing = 0;
    for (const std::string& text : texts) {
        // Alone, and beside the ASCII that some keys hold (PN結), as a line has them.
        const std::string sample = text + " PN" + text + "\n";
        if (converter.Convert(sample) != converter.ConvertThroughOpenCC(sample) && ++differing <= 10)
            ADD_FAILURE() << sample;
    }
    EXPECT_EQ(differing, 0);
}

// 400 days from the first year of the almanac to its last, each as `day`
// prints it and as JSON, come out of the tables as out of OpenCC, which the
// tables leave unopened.
TEST_P(EachScript, WholeDaysConvertAsThroughOpenCC) {
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        const lunova::present::DayRecord day(sys_days{1900y / 1 / 1} + days{i * 183 + i % 7});
        std::string text;
        const auto oneDay = lunova::present::DaysLayout::OneDay;
        const auto stream = lunova::present::FormatNamed("text", oneDay)->MakeStream(
            oneDay, [&text](std::string_view bytes) { text += bytes; });
        stream->Day(day);
        stream->Finish();
        texts.push_back(text);
        texts.push_back(lunova::present::DayJson(day));
    }
    const ScriptConverter converter(GetParam());
    std::vector<std::string> converted;
    for (const std::string& text : texts) converted.push_back(converter.Convert(text));
    EXPECT_FALSE(converter.OpenedOpenCC());
    for (std::size_t i = 0; i < texts.size() && !HasFailure(); ++i)
        EXPECT_EQ(converted[i], converter.ConvertThroughOpenCC(texts[i])) << texts[i];
}

// A text in characters the almanac never writes opens OpenCC, and converts as before.
TEST(ScriptTables, ATextBeyondTheTablesOpensOpenCC) {
    const ScriptConverter converter(Script::Traditional);
    EXPECT_EQ(converter.Convert("宜:嫁娶"), "宜:嫁娶");
    EXPECT_FALSE(converter.OpenedOpenCC());
    const std::string rare = "龟兹乐舞 冲浪";
    const std::string user[] = {rare};
    const std::string converted = converter.Convert(rare, user);
    EXPECT_TRUE(converter.OpenedOpenCC());
    EXPECT_EQ(converted, converter.ConvertThroughOpenCC(rare, user));
    EXPECT_EQ(converted, "龜茲樂舞 衝浪");
}

// 繁體（台灣） writes Taiwan's words, where the other scripts keep the general
// ones, and the almanac's words keep their mends over Taiwan's phrases.
TEST(ScriptTables, TaiwanWritesTaiwansWords) {
    struct Case {
        const char* simplified;
        const char* taiwan;
        const char* traditional;
    };
    const Case cases[] = {
        {"软件", "軟體", "軟件"},
        {"在线", "線上", "在線"},
        {"数据库", "資料庫", "數據庫"},
        {"优化", "最佳化", "優化"},
        // The almanac's: the clash 沖, the bed 床 and the stove 灶, 蜡月 as 臘月.
        {"冲马(戊午)煞南", "沖馬(戊午)煞南", "沖馬(戊午)煞南"},
        {"安床 作灶", "安床 作灶", "安床 作灶"},
        {"农历蜡月初七", "農曆臘月初七", "農曆臘月初七"},
        {"斗木獬", "斗木獬", "斗木獬"},
    };
    const ScriptConverter taiwan(Script::Taiwan);
    const ScriptConverter traditional(Script::Traditional);
    for (const Case& c : cases) {
        EXPECT_EQ(taiwan.Convert(c.simplified), c.taiwan) << c.simplified;
        EXPECT_EQ(taiwan.ConvertThroughOpenCC(c.simplified), c.taiwan) << c.simplified;
        EXPECT_EQ(traditional.Convert(c.simplified), c.traditional) << c.simplified;
    }
}

}  // namespace
