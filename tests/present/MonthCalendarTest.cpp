#include "MonthCalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using lunova::present::CellSentence;
using lunova::present::CellTextOf;
using lunova::present::FirstDayShown;
using lunova::present::MonthCellText;
using lunova::present::WeekStart;
using lunova::present::WeeksOf;

// February 2015 opens on a Sunday and has 28 days; February 2021 opens on a
// Monday; May 2021 opens on a Saturday and needs six Monday rows.
TEST(MonthCalendar, RowsFollowTheWeekStart) {
    struct Case {
        year_month month;
        WeekStart start;
        sys_days first;
        int weeks;
    } const cases[] = {
        {year{2015} / February, WeekStart::Sunday, sys_days{2015y / February / 1}, 4},
        {year{2015} / February, WeekStart::Monday, sys_days{2015y / January / 26}, 5},
        {year{2021} / February, WeekStart::Monday, sys_days{2021y / February / 1}, 4},
        {year{2021} / May, WeekStart::Monday, sys_days{2021y / April / 26}, 6},
        {year{2021} / May, WeekStart::Sunday, sys_days{2021y / April / 25}, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstDayShown(c.month, c.start), c.first) << static_cast<unsigned>(c.month.month());
        EXPECT_EQ(WeeksOf(c.month, c.start), c.weeks) << static_cast<unsigned>(c.month.month());
    }
}

TEST(MonthCalendar, ACellNamesFestivalTermOrLunarDay) {
    using Kind = MonthCellText::Kind;
    struct Case {
        sys_days day;
        const char* text;
        Kind kind;
    } const cases[] = {
        {sys_days{2024y / February / 10}, "春节", Kind::Festival},    // 初一 and a festival
        {sys_days{2023y / March / 22}, "闰二月", Kind::LunarMonth},   // the leap month opens
        {sys_days{2023y / April / 20}, "谷雨", Kind::Term},  // a term on 三月初一
        {sys_days{2024y / April / 9}, "三月", Kind::LunarMonth},
        {sys_days{2024y / January / 11}, "腊月", Kind::LunarMonth},
        {sys_days{2024y / February / 4}, "立春", Kind::Term},
        {sys_days{2024y / April / 4}, "清明节", Kind::Festival},     // the term's festival wins
        {sys_days{2023y / March / 23}, "初二", Kind::LunarDay},
    };
    for (const Case& c : cases) {
        const auto facts = lunova::calendar::FactsOf(c.day);
        ASSERT_TRUE(facts);
        const MonthCellText cell = CellTextOf(*facts);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
    }
}

TEST(MonthCalendar, TheHeadingNamesTheLunarMonthsAndStemBranches) {
    EXPECT_EQ(lunova::present::MonthHeading(year{2024} / February), "2024年2月　农历腊月—正月　癸卯年—甲辰年　乙丑月—丙寅月");
    EXPECT_EQ(lunova::present::MonthHeading(year{2023} / March), "2023年3月　农历二月—闰二月　癸卯年　甲寅月—乙卯月");
}

// The brief heading, which cal writes to terminals, spans with a character that
// every terminal draws two columns wide.
TEST(MonthCalendar, TheBriefHeadingSpansWithAFullWidthTilde) {
    using lunova::present::HeadingDetail;
    EXPECT_EQ(lunova::present::MonthHeading(year{2024} / February, HeadingDetail::Brief),
              "2024年2月　农历腊月～正月　癸卯年～甲辰年");
    EXPECT_EQ(lunova::present::MonthHeading(year{2023} / March, HeadingDetail::Brief), "2023年3月　农历二月～闰二月　癸卯年");
    EXPECT_EQ(lunova::present::MonthHeading(year{2023} / June, HeadingDetail::Brief), "2023年6月　农历四月～五月　癸卯年");
}

TEST(MonthCalendar, ACellReadsAsASentence) {
    const struct {
        sys_days day;
        const char* sentence;
    } cases[] = {
        {sys_days{2024y / February / 10}, "公历2024年2月10日 星期六 农历正月初一 春节 休"},
        {sys_days{2024y / February / 4}, "公历2024年2月4日 星期日 农历腊月廿五 立春 春节 班"},
        {sys_days{2024y / October / 3}, "公历2024年10月3日 星期四 农历九月初一 国庆节 休"},
        {sys_days{2024y / October / 9}, "公历2024年10月9日 星期三 农历九月初七"},
    };
    for (const auto& c : cases) {
        const auto facts = lunova::calendar::FactsOf(c.day);
        ASSERT_TRUE(facts);
        EXPECT_EQ(CellSentence(*facts), c.sentence);
    }
}

}  // namespace
