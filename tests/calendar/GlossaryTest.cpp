#include "Glossary.h"
#include "KnownActivities.h"
#include "OfficerGods.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

using lunova::calendar::Glossary;
using lunova::calendar::GlossaryEntry;
using lunova::calendar::GlossarySection;
using lunova::calendar::MeaningOf;
using lunova::testing::SplitCell;

namespace {

// How many days of the reference table each name of a column stands on.
std::map<std::string, int> DaysOfNames(const char* column) {
    static const auto reference = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
    std::map<std::string, int> days;
    for (const auto& row : reference.rows)
        for (const std::string& name : SplitCell(row[reference.Column(column)], ' '))
            if (!name.empty()) ++days[name];
    return days;
}

TEST(Glossary, ExplainsEveryTermOnceOnOneLine) {
    std::set<std::string_view> terms;
    for (const GlossarySection& section : Glossary())
        for (const GlossaryEntry& entry : section.entries) {
            EXPECT_TRUE(terms.insert(entry.term).second) << entry.term << " twice";
            EXPECT_FALSE(entry.meaning.empty()) << entry.term;
            for (const std::string_view text : {entry.term, entry.meaning}) {
                EXPECT_EQ(text.find('\n'), std::string_view::npos) << entry.term;
                EXPECT_NE(text.back(), ' ') << entry.term;
            }
            EXPECT_EQ(entry.term.find("："), std::string_view::npos) << entry.term;
            EXPECT_EQ(MeaningOf(entry.term), entry.meaning);
        }
    // The activities come first, under the glossary's own title; every other group has its heading.
    ASSERT_GE(Glossary().size(), 2u);
    EXPECT_TRUE(Glossary().front().heading.empty());
    EXPECT_EQ(Glossary().front().entries.front().term, "嫁娶");
    for (const GlossarySection& section : Glossary().subspan(1)) EXPECT_FALSE(section.heading.empty());
}

// Whatever a day lists among its 宜 and 忌, stock phrases included, is explained.
TEST(Glossary, ExplainsEveryActivityAndStockPhrase) {
    for (const char* column : {"宜", "忌"})
        for (const auto& [name, days] : DaysOfNames(column)) EXPECT_FALSE(MeaningOf(name).empty()) << name;
    for (const std::string_view name : lunova::calendar::KnownActivities()) EXPECT_FALSE(MeaningOf(name).empty()) << name;
    for (const char* phrase : {"诸事不宜", "馀事勿取"}) EXPECT_FALSE(MeaningOf(phrase).empty()) << phrase;
}

// The twelve officers as the 五行 line names them (炉中火 平执位), and the
// twelve gods of the 黄道 and 黑道 days.
TEST(Glossary, ExplainsTheOfficersAndTheDayGods) {
    std::set<std::string> officers;
    for (const auto& [text, days] : DaysOfNames("五行")) {
        if (!text.ends_with("执位")) continue;
        officers.insert(text);
        EXPECT_FALSE(MeaningOf(text).empty()) << text;
        EXPECT_EQ(MeaningOf(text), MeaningOf(text.substr(0, text.size() - std::string_view("执位").size()))) << text;
    }
    EXPECT_EQ(officers.size(), 12u);
    std::set<std::string_view> gods;
    for (int governing = 0; governing < 12; ++governing)
        for (int branch = 0; branch < 12; ++branch) gods.insert(lunova::calendar::OfficerGodOn(governing, branch).name);
    EXPECT_EQ(gods.size(), 12u);
    for (const std::string_view god : gods) EXPECT_FALSE(MeaningOf(god).empty()) << god;
}

// The gods and stars of the 吉神 and 凶神 lists that stand on one day in a
// hundred or more.
TEST(Glossary, ExplainsTheCommonGodsAndStars) {
    for (const char* column : {"吉神宜趋", "凶神宜忌"}) {
        const std::map<std::string, int> names = DaysOfNames(column);
        for (const auto& [name, days] : names) {
            if (days * 100 >= 1461) {
                EXPECT_FALSE(MeaningOf(name).empty()) << column << " " << name << " on " << days << " days";
            }
        }
    }
}

struct MeaningCase {
    const char* term;
    const char* holds;  // nullptr: no meaning
};

const MeaningCase kMeaningCases[] = {
    {"动土", "吾人常误用为(破土)"},
    {"立券", "订立契约"},
    {"立易", nullptr},  // the old slip for 立券
    {"建执位", "建日"},
    {"闭执位", "闭日"},
    {"执执位", "执日"},
    {"执位", "建除"},   // the phrase itself
    {"结婚", nullptr},  // an everyday word, not the almanac's
    {"", nullptr},
    {"嫁娶 祭祀", nullptr},
};

TEST(Glossary, MeaningOfTheAlmanacsWordsOnly) {
    for (const MeaningCase& c : kMeaningCases) {
        const std::string_view meaning = MeaningOf(c.term);
        if (!c.holds)
            EXPECT_TRUE(meaning.empty()) << c.term << ": " << meaning;
        else
            EXPECT_NE(meaning.find(c.holds), std::string_view::npos) << c.term << ": " << meaning;
    }
    for (const GlossarySection& section : Glossary())
        for (const GlossaryEntry& entry : section.entries)
            EXPECT_EQ(entry.meaning.find("币误"), std::string_view::npos) << entry.term;
}

}  // namespace
