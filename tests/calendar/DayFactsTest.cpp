#include "Almanac.h"
#include "DayFacts.h"
#include "ReferenceTable.h"
#include "ShortDate.h"
#include "SolarTerms.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono;
using lunova::calendar::BranchName;
using lunova::calendar::ChinaStandardTimeText;
using lunova::calendar::DayFacts;
using lunova::calendar::FactsOf;
using lunova::calendar::HourFacts;
using lunova::calendar::IsoDateText;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;
using lunova::calendar::LunarDate;
using lunova::calendar::SolarTermName;
using lunova::calendar::StemBranch;
using lunova::calendar::StemName;

namespace {

std::string Text(StemBranch sb) { return std::string(StemName(sb.Stem())) + std::string(BranchName(sb.Branch())); }

// "庚子 司命 吉 冲马(甲午) 煞南", as the reference writes an hour.
std::string Text(const HourFacts& h) {
    return Text(h.ganzhi) + " " + std::string(h.god) + " " + (h.lucky ? "吉" : "凶") + " " + std::string(h.clash) + " 煞" +
           std::string(h.sha);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::string Show(sys_days day) { return IsoDateText(year_month_day{day}); }

DayFacts Facts(year_month_day day) {
    const auto facts = FactsOf(sys_days{day});
    if (!facts) throw std::runtime_error("no facts for " + IsoDateText(day));
    return *facts;
}

TEST(FactsOf, AgreesWithEveryReferenceDay) {
    const auto table = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
    ASSERT_EQ(table.rows.size(), 1461u);
    const int date = table.Column("公历");
    const int hours = table.Column("时辰");
    for (const auto& row : table.rows) {
        const auto facts = FactsOf(lunova::testing::ParseIsoDay(row[date]));
        ASSERT_TRUE(facts) << row[date];
        const std::pair<const char*, std::string> columns[] = {
            {"年干支", Text(facts->year)},
            {"生肖", std::string(facts->zodiac)},
            {"月干支", Text(facts->month)},
            {"日干支", Text(facts->dayCycle)},
            {"节气", facts->term ? std::string(SolarTermName(facts->term->index)) : ""},
            {"值神", std::string(facts->dayGod)},
            {"黄道黑道", facts->huangdao ? "黄道" : "黑道"},
            {"星宿", std::string(facts->mansion)},
            {"星宿吉凶", facts->mansionLucky ? "吉" : "凶"},
            {"胎神", std::string(facts->fetalGod)},
            {"喜神", std::string(facts->joyDirection)},
            {"福神", std::string(facts->fortuneDirection)},
            {"财神", std::string(facts->wealthDirection)},
        };
        for (const auto& [column, value] : columns)
            EXPECT_EQ(value, row[table.Column(column)]) << row[date] << " " << column;
        const auto expectedHours = Split(row[hours], '|');
        ASSERT_EQ(expectedHours.size(), facts->hours.size()) << row[date];
        for (std::size_t h = 0; h < expectedHours.size(); ++h)
            EXPECT_EQ(Text(facts->hours[h]), expectedHours[h]) << row[date] << " 时辰 " << BranchName(static_cast<int>(h));
    }
}

// Between the reference's terms, each day lies in the last term named on or
// before it, counts the days since that term's day (0 on the day itself) and
// the days to the next one named.
TEST(FactsOf, TermInProgressFollowsTheReferenceTerms) {
    const auto table = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
    const int date = table.Column("公历");
    const int termColumn = table.Column("节气");
    std::vector<std::pair<sys_days, std::string>> terms;
    for (const auto& row : table.rows)
        if (!row[termColumn].empty()) terms.emplace_back(lunova::testing::ParseIsoDay(row[date]), row[termColumn]);
    ASSERT_GT(terms.size(), 2u);
    for (std::size_t t = 0; t + 1 < terms.size(); ++t) {
        for (sys_days day = terms[t].first; day < terms[t + 1].first; day += days{1}) {
            const auto facts = FactsOf(day);
            ASSERT_TRUE(facts) << Show(day);
            EXPECT_EQ(SolarTermName(facts->termInProgress), terms[t].second) << Show(day);
            EXPECT_EQ(facts->daysSinceTerm, (day - terms[t].first).count()) << Show(day);
            EXPECT_EQ(SolarTermName(facts->nextTerm), terms[t + 1].second) << Show(day);
            EXPECT_EQ(facts->daysToNextTerm, (terms[t + 1].first - day).count()) << Show(day);
        }
    }
}

TEST(FactsOf, CoversExactlyTheAlmanacRange) {
    for (const auto day : {kFirstAlmanacDay - days{1}, kLastAlmanacDay + days{1}, sys_days{1800y / 1 / 1}})
        EXPECT_FALSE(FactsOf(day)) << Show(day);

    struct Case {
        year_month_day day;
        int weekday;
        LunarDate lunar;
        const char* year;
        const char* zodiac;
        const char* month;
        const char* dayCycle;
        int daysToXiaoHan;  // from 冬至, the term in progress, to 小寒
    };
    const Case cases[] = {
        {1901y / 1 / 1, 2, {1900, 11, false, 11}, "庚子", "鼠", "戊子", "己卯", 5},
        {2050y / 12 / 31, 6, {2050, 11, false, 18}, "庚午", "马", "戊子", "乙酉", 5},
    };
    for (const auto& c : cases) {
        const DayFacts facts = Facts(c.day);
        EXPECT_EQ(facts.day, sys_days{c.day});
        EXPECT_EQ(facts.weekday, c.weekday) << IsoDateText(c.day);
        EXPECT_EQ(facts.lunar, c.lunar) << IsoDateText(c.day);
        EXPECT_EQ(Text(facts.year), c.year) << IsoDateText(c.day);
        EXPECT_EQ(facts.zodiac, c.zodiac) << IsoDateText(c.day);
        EXPECT_EQ(Text(facts.month), c.month) << IsoDateText(c.day);
        EXPECT_EQ(Text(facts.dayCycle), c.dayCycle) << IsoDateText(c.day);
        EXPECT_EQ(SolarTermName(facts.termInProgress), "冬至") << IsoDateText(c.day);
        EXPECT_EQ(SolarTermName(facts.nextTerm), "小寒") << IsoDateText(c.day);
        EXPECT_EQ(facts.daysToNextTerm, c.daysToXiaoHan) << IsoDateText(c.day);
    }
}

// The year's stem-branch turns on 正月初一; the month's at its term, and its
// stem follows the solar year begun at 立春, so 子 and 丑 in January still
// belong to the year before.
TEST(FactsOf, YearAndMonthStemBranchesTurnOnTheirOwnDays) {
    struct Case {
        year_month_day day;
        const char* year;
        const char* zodiac;
        const char* month;
    };
    const Case cases[] = {
        {1901y / 2 / 3, "庚子", "鼠", "己丑"},
        {1901y / 2 / 4, "庚子", "鼠", "庚寅"},    // 立春 19:39
        {1901y / 2 / 19, "辛丑", "牛", "庚寅"},   // 正月初一
        {1917y / 12 / 7, "丁巳", "蛇", "辛亥"},
        {1917y / 12 / 8, "丁巳", "蛇", "壬子"},   // 大雪 00:00:59
        {1918y / 1 / 1, "丁巳", "蛇", "壬子"},
        {2012y / 12 / 31, "壬辰", "龙", "壬子"},
        {2013y / 1 / 4, "壬辰", "龙", "壬子"},
        {2013y / 1 / 5, "壬辰", "龙", "癸丑"},    // 小寒 12:33
        {2013y / 2 / 3, "壬辰", "龙", "癸丑"},
        {2013y / 2 / 4, "壬辰", "龙", "甲寅"},    // 立春 00:13
        {2013y / 2 / 9, "壬辰", "龙", "甲寅"},
        {2013y / 2 / 10, "癸巳", "蛇", "甲寅"},   // 正月初一
        {2014y / 1 / 4, "癸巳", "蛇", "甲子"},
        {2014y / 1 / 5, "癸巳", "蛇", "乙丑"},    // 小寒 18:24
        {2014y / 1 / 30, "癸巳", "蛇", "乙丑"},   // 除夕
        {2014y / 1 / 31, "甲午", "马", "乙丑"},   // 正月初一 before 立春
        {2014y / 2 / 4, "甲午", "马", "丙寅"},    // 立春 06:03
    };
    for (const auto& c : cases) {
        const DayFacts facts = Facts(c.day);
        EXPECT_EQ(Text(facts.year), c.year) << IsoDateText(c.day);
        EXPECT_EQ(facts.zodiac, c.zodiac) << IsoDateText(c.day);
        EXPECT_EQ(Text(facts.month), c.month) << IsoDateText(c.day);
    }
}

// The 子 hour opens the day at 23:00 the evening before and takes the day's
// own stem (五鼠遁: 甲己 days 甲子, 乙庚 丙子, 丙辛 戊子, 丁壬 庚子, 戊癸 壬子).
TEST(FactsOf, ZiHourOpensTheDayWithTheDaysOwnStem) {
    struct Case {
        year_month_day day;
        const char* dayCycle;
        const char* ziHour;
        const char* ziGod;
    };
    const Case cases[] = {
        {2013y / 1 / 1, "丁卯", "庚子", "司命"},
        {2013y / 1 / 8, "甲戌", "甲子", "天牢"},
        {2013y / 1 / 9, "乙亥", "丙子", "白虎"},
        {2013y / 1 / 10, "丙子", "戊子", "金匮"},
        {2013y / 1 / 12, "戊寅", "壬子", "青龙"},
        {2013y / 1 / 17, "癸未", "壬子", "天刑"},
    };
    for (const auto& c : cases) {
        const DayFacts facts = Facts(c.day);
        EXPECT_EQ(Text(facts.dayCycle), c.dayCycle) << IsoDateText(c.day);
        EXPECT_EQ(facts.hours[0].branch, 0);
        EXPECT_EQ(facts.hours[0].start, "23:00");
        EXPECT_EQ(facts.hours[0].end, "00:59");
        EXPECT_EQ(Text(facts.hours[0].ganzhi), c.ziHour) << IsoDateText(c.day);
        EXPECT_EQ(facts.hours[0].god, c.ziGod) << IsoDateText(c.day);
    }
}

// Hour after hour, and from one day's 亥 to the next day's 子, the hours run
// through the cycle without a break; each lasts two hours, 子 from 23:00.
TEST(FactsOf, HoursRunThroughTheCycleWithoutABreak) {
    std::optional<StemBranch> previous;
    for (sys_days day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += days{1}) {
        const auto facts = FactsOf(day);
        ASSERT_TRUE(facts) << Show(day);
        for (int h = 0; h < 12; ++h) {
            const HourFacts& hour = facts->hours[static_cast<std::size_t>(h)];
            ASSERT_EQ(hour.branch, h);
            ASSERT_EQ(hour.ganzhi.Branch(), h) << Show(day);
            if (previous) {
                ASSERT_EQ(hour.ganzhi.cycle, (previous->cycle + 1) % 60) << Show(day) << " " << h;
            }
            previous = hour.ganzhi;
        }
    }
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    const DayFacts facts = Facts(2013y / 1 / 1);
    for (int h = 0; h < 12; ++h) {
        const int startHour = (2 * h + 23) % 24;
        EXPECT_EQ(facts.hours[static_cast<std::size_t>(h)].start, twoDigits(startHour) + ":00") << h;
        EXPECT_EQ(facts.hours[static_cast<std::size_t>(h)].end, twoDigits((startHour + 1) % 24) + ":59") << h;
    }
}

// Twenty-eight is four weeks: each mansion's luminary is the day of the week
// it falls on (日 Sunday, 月 Monday, 火 Tuesday, 水 Wednesday, 木 Thursday, 金
// Friday, 土 Saturday), on every day of the range.
TEST(FactsOf, MansionsKeepTheWeekdayOfTheirLuminary) {
    const char* luminaries[] = {"", "月", "火", "水", "木", "金", "土", "日"};
    for (sys_days day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += days{1}) {
        const auto facts = FactsOf(day);
        ASSERT_TRUE(facts) << Show(day);
        ASSERT_EQ(facts->weekday, static_cast<int>(weekday{day}.iso_encoding())) << Show(day);
        ASSERT_EQ(facts->mansion.substr(3, 3), luminaries[facts->weekday]) << Show(day) << " " << facts->mansion;
    }
    const std::pair<year_month_day, int> weekdays[] = {{1949y / 10 / 1, 6}, {2008y / 8 / 8, 5}, {2013y / 1 / 1, 2}};
    for (const auto& [day, expected] : weekdays) EXPECT_EQ(Facts(day).weekday, expected) << IsoDateText(day);
}

TEST(ChinaStandardTimeText, WritesTheInstantEightHoursAhead) {
    const std::pair<sys_seconds, const char*> cases[] = {
        {sys_days{2013y / 1 / 5} + 4h + 33min + 38s, "2013-01-05T12:33:38+08:00"},
        {sys_days{2013y / 2 / 3} + 16h + 13min + 25s, "2013-02-04T00:13:25+08:00"},
        {sys_days{1901y / 1 / 1} + 0s, "1901-01-01T08:00:00+08:00"},
        {sys_days{2050y / 12 / 31} + 15h + 59min + 59s, "2050-12-31T23:59:59+08:00"},
        {sys_days{2050y / 12 / 31} + 16h, "2051-01-01T00:00:00+08:00"},
    };
    for (const auto& [instant, text] : cases) EXPECT_EQ(ChinaStandardTimeText(instant), text);
}

}  // namespace
