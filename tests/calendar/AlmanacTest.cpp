#include "Almanac.h"
#include "ReferenceTable.h"
#include "Sexagenary.h"
#include "ShortDate.h"
#include "SolarMonth.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono;
using lunova::calendar::AlmanacEntry;
using lunova::calendar::BranchName;
using lunova::calendar::DayStemBranch;
using lunova::calendar::EntryField;
using lunova::calendar::EntryOfDay;
using lunova::calendar::IsoDateText;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;
using lunova::calendar::StemName;

namespace {

// The branch of the solar month whose texts the engine gives a day.
std::optional<int> MonthBranch(sys_days day) {
    const auto month = lunova::calendar::SolarMonthOf(day);
    if (!month) return std::nullopt;
    return month->branch;
}

std::string StemBranchText(sys_days day) {
    const auto sb = DayStemBranch(day);
    return std::string(StemName(sb.Stem())) + std::string(BranchName(sb.Branch()));
}

std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(Almanac, AgreesWithEveryReferenceDay) {
    const auto table = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
    const int date = table.Column("公历");
    const int dayStemBranch = table.Column("日干支");
    const int monthStemBranch = table.Column("月干支");
    const int wuxing = table.Column("五行");
    const int chong = table.Column("冲");
    const int yi = table.Column("宜");
    const int ji = table.Column("忌");
    const int pengzu = table.Column("彭祖百忌");
    const int jishen = table.Column("吉神宜趋");
    const int xiongshen = table.Column("凶神宜忌");
    for (const auto& row : table.rows) {
        const auto day = lunova::testing::ParseIsoDay(row[date]);
        EXPECT_EQ(StemBranchText(day), row[dayStemBranch]) << row[date];
        const auto branch = MonthBranch(day);
        ASSERT_TRUE(branch) << row[date];
        EXPECT_EQ(std::string(BranchName(*branch)), row[monthStemBranch].substr(3)) << row[date];
        const auto entry = EntryOfDay(day);
        ASSERT_TRUE(entry) << row[date];
        const AlmanacEntry expected{row[wuxing], row[chong],  row[yi],       row[ji],
                                    row[pengzu], row[jishen], row[xiongshen]};
        EXPECT_EQ(*entry, expected) << row[date];
    }
}

// Worked out by hand from the rules, away from any month's edge: the day's
// place in the cycle counted from 甲子 on 1 October 1949.
TEST(Almanac, DaysAcrossTheRangeFollowTheRules) {
    struct Case {
        year_month_day day;
        const char* stemBranch;
        const char* monthBranch;
        const char* wuxing;
        const char* chong;
    };
    const Case cases[] = {
        {1905y / 6 / 20, "庚寅", "午", "松柏木 成执位", "冲猴(甲申)煞北"},
        {1915y / 3 / 20, "庚戌", "卯", "钗钏金 危执位", "冲龙(甲辰)煞北"},
        {1925y / 7 / 20, "乙巳", "未", "覆灯火 开执位", "冲猪(己亥)煞东"},
        {1935y / 11 / 20, "庚子", "亥", "壁上土 除执位", "冲马(甲午)煞南"},
        {1945y / 1 / 20, "己丑", "丑", "霹雳火 建执位", "冲羊(癸未)煞东"},
        {1949y / 10 / 1, "甲子", "酉", "海中金 平执位", "冲马(戊午)煞南"},
        {1955y / 2 / 20, "壬子", "寅", "桑柘木 开执位", "冲马(丙午)煞南"},
        {1965y / 9 / 20, "丁丑", "酉", "涧下水 定执位", "冲羊(辛未)煞东"},
        {1975y / 2 / 20, "丁酉", "寅", "山下火 危执位", "冲兔(辛卯)煞东"},
        {1985y / 6 / 20, "庚寅", "午", "松柏木 成执位", "冲猴(甲申)煞北"},
        {1995y / 10 / 20, "甲申", "戌", "泉中水 开执位", "冲虎(戊寅)煞南"},
        {2000y / 1 / 1, "戊午", "子", "天上火 破执位", "冲鼠(壬子)煞北"},
        {2005y / 1 / 20, "甲辰", "丑", "覆灯火 平执位", "冲狗(戊戌)煞南"},
        {2015y / 9 / 20, "己亥", "酉", "平地木 满执位", "冲蛇(癸巳)煞西"},
        {2025y / 4 / 20, "己未", "辰", "天上火 平执位", "冲牛(癸丑)煞西"},
        {2035y / 1 / 20, "辛巳", "丑", "白蜡金 定执位", "冲猪(乙亥)煞东"},
        {2045y / 2 / 20, "乙巳", "寅", "覆灯火 平执位", "冲猪(己亥)煞东"},
    };
    for (const auto& c : cases) {
        const sys_days day{c.day};
        EXPECT_EQ(StemBranchText(day), c.stemBranch) << IsoDateText(c.day);
        EXPECT_EQ(std::string(BranchName(*MonthBranch(day))), c.monthBranch) << IsoDateText(c.day);
        const auto entry = EntryOfDay(day);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Text(EntryField::Wuxing), c.wuxing) << IsoDateText(c.day);
        EXPECT_EQ(entry->Text(EntryField::Chong), c.chong) << IsoDateText(c.day);
    }
}

// The month turns with the calendar day, in China Standard Time, of its term,
// even when the term's instant lies just after midnight or just before it.
TEST(Almanac, MonthTurnsOnTheDayOfItsTermInChinaStandardTime) {
    struct Case {
        year_month_day lastDayOfOld;
        const char* oldBranch;
        const char* newBranch;
    };
    const Case cases[] = {
        {2012y / 7 / 6, "午", "未"},   // 小暑 2012-07-07 00:40:43
        {2013y / 2 / 3, "丑", "寅"},   // 立春 2013-02-04 00:13:25
        {2013y / 4 / 3, "卯", "辰"},   // 清明 2013-04-04 23:02:27
        {2014y / 3 / 5, "寅", "卯"},   // 惊蛰 2014-03-06 00:02:16
        {2015y / 1 / 5, "子", "丑"},   // 小寒 2015-01-06 00:20:32
        {2016y / 7 / 6, "午", "未"},   // 小暑 2016-07-07 00:03:21
        {2016y / 12 / 6, "亥", "子"},  // 大雪 2016-12-07 00:41:07
        {2017y / 2 / 2, "丑", "寅"},   // 立春 2017-02-03 23:34:04
    };
    for (const auto& c : cases) {
        const sys_days old{c.lastDayOfOld};
        EXPECT_EQ(std::string(BranchName(*MonthBranch(old))), c.oldBranch) << IsoDateText(c.lastDayOfOld);
        EXPECT_EQ(std::string(BranchName(*MonthBranch(old + days{1}))), c.newBranch)
            << IsoDateText(c.lastDayOfOld);
    }
}

TEST(Almanac, CoversExactlyItsRange) {
    EXPECT_FALSE(EntryOfDay(kFirstAlmanacDay - days{1}));
    EXPECT_FALSE(EntryOfDay(kLastAlmanacDay + days{1}));
    EXPECT_FALSE(EntryOfDay(sys_days{1800y / 1 / 1}));
    EXPECT_FALSE(EntryOfDay(sys_days{2300y / 1 / 1}));

    // Both ends lie in a month 子, opened at 大雪 of 1899 and of 2100.
    ASSERT_TRUE(EntryOfDay(kFirstAlmanacDay));
    EXPECT_EQ(std::string(BranchName(*MonthBranch(kFirstAlmanacDay))), "子");
    ASSERT_TRUE(EntryOfDay(kLastAlmanacDay));
    EXPECT_EQ(std::string(BranchName(*MonthBranch(kLastAlmanacDay))), "子");
    // 1 January 1901, 己卯 in the month 子 that opened at 大雪 1900.
    EXPECT_EQ(EntryOfDay(sys_days{1901y / 1 / 1})->Text(EntryField::Yi), "祭祀 平治道涂 修坟 除服 成服 馀事勿取");
}

TEST(Almanac, EveryDayHasTheFixedTextForms) {
    for (sys_days day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += days{1}) {
        const auto entry = EntryOfDay(day);
        ASSERT_TRUE(entry) << IsoDateText(year_month_day{day});
        ASSERT_EQ(CodePoints(entry->Text(EntryField::Wuxing)), 7u) << entry->Text(EntryField::Wuxing);
        ASSERT_EQ(CodePoints(entry->Text(EntryField::Chong)), 8u) << entry->Text(EntryField::Chong);
        ASSERT_EQ(CodePoints(entry->Text(EntryField::Pengzu)), 17u) << entry->Text(EntryField::Pengzu);
    }
}

TEST(Almanac, MonthsFollowEachOtherInOrder) {
    // Each solar month lasts 29 to 32 days, and the branches run 子 丑 寅 … in turn.
    int branch = *MonthBranch(kFirstAlmanacDay);
    sys_days opened = kFirstAlmanacDay;
    bool first = true;
    for (sys_days day = kFirstAlmanacDay + days{1}; day <= kLastAlmanacDay; day += days{1}) {
        const int now = *MonthBranch(day);
        if (now == branch) continue;
        // The month before told the day this one opens.
        ASSERT_EQ(lunova::calendar::SolarMonthOf(day - days{1})->next, day) << IsoDateText(year_month_day{day});
        ASSERT_EQ(now, (branch + 1) % 12) << IsoDateText(year_month_day{day});
        if (!first) {
            const auto length = (day - opened).count();
            ASSERT_TRUE(length >= 29 && length <= 32) << IsoDateText(year_month_day{day});
        }
        first = false;
        branch = now;
        opened = day;
    }
}

}  // namespace
