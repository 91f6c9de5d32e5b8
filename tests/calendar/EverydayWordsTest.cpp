#include "EverydayWords.h"
#include "KnownActivities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using lunova::calendar::ActivitiesMeant;
using lunova::calendar::EverydayWord;
using lunova::calendar::EverydayWords;
using lunova::calendar::IsStockPhrase;
using lunova::calendar::KnownActivities;

namespace {

using Names = std::vector<std::string_view>;

TEST(EverydayWords, StandForNamesTheAlmanacKnows) {
    const auto& known = KnownActivities();
    const auto isKnown = [&](std::string_view name) { return std::find(known.begin(), known.end(), name) != known.end(); };
    std::set<std::string_view> words;
    ASSERT_FALSE(EverydayWords().empty());
    for (const EverydayWord& everyday : EverydayWords()) {
        EXPECT_TRUE(words.insert(everyday.word).second) << everyday.word << " twice";
        // A word the almanac knows means itself, never its everyday sense.
        EXPECT_FALSE(isKnown(everyday.word)) << everyday.word;
        EXPECT_FALSE(IsStockPhrase(everyday.word)) << everyday.word;
        const Names names = ActivitiesMeant(everyday.word);
        EXPECT_FALSE(names.empty()) << everyday.word;
        for (const std::string_view name : names) EXPECT_TRUE(isKnown(name)) << everyday.word << ": " << name;
        EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << everyday.word;
    }
}

TEST(EverydayWords, ActivitiesMeantByATypedWord) {
    struct Case {
        const char* typed;
        Names expected;
    };
    const Case cases[] = {
        // The almanac's own names mean themselves.
        {"嫁娶", {"嫁娶"}},
        {"移徙", {"移徙"}},
        // Everyday words, some standing for two acts of the almanac.
        {"结婚", {"嫁娶"}},
        {"搬家", {"移徙", "入宅"}},
        {"开业", {"开市"}},
        {"装修", {"修造", "动土"}},
        {"下葬", {"安葬"}},
        {"订婚", {"纳采", "订盟"}},
        {"出门", {"出行"}},
        // Whole words only, as typed; the stock phrases name nothing.
        {"嫁", {}},
        {"结婚 ", {}},
        {"搬", {}},
        {"诸事不宜", {}},
        {"wedding", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ActivitiesMeant(c.typed), c.expected) << c.typed;
}

}  // namespace
