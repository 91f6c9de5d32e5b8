#include "Almanac.h"
#include "DayChooser.h"
#include "DayFacts.h"
#include "ReferenceTable.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace std::chrono;
using lunova::calendar::ChosenDates;
using lunova::calendar::DayChoice;
using lunova::calendar::EntryField;
using lunova::calendar::EntryOfDay;
using lunova::calendar::FactsOf;
using lunova::calendar::IsoDateText;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;
using lunova::testing::ParseIsoDay;
using lunova::testing::SplitCell;

namespace {

// The animals by their branches.
enum Animal : int { kRat, kOx, kTiger, kRabbit, kDragon, kSnake, kHorse, kGoat, kMonkey, kRooster, kDog, kPig };

using Dates = std::vector<std::string>;

std::string Show(sys_days day) { return IsoDateText(year_month_day{day}); }

Dates DatesOf(const std::vector<sys_days>& chosen) {
    Dates dates;
    for (const sys_days day : chosen) dates.push_back(Show(day));
    return dates;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether a day of `branch` on `weekday` (1 Monday … 7 Sunday) with these 宜,
// 忌 and kind meets the choice, read straight off the choice's words.
bool Meets(const DayChoice& choice, const std::vector<std::string>& yi, const std::vector<std::string>& ji, int branch,
           unsigned weekday, bool huangdao) {
    for (const std::string& activity : choice.activities)
        if (!Lists(yi, activity) || (choice.notAmongJi && Lists(ji, activity))) return false;
    for (const int animal : choice.avoidClash)
        if ((branch + 6) % 12 == animal) return false;
    if (choice.weekendsOnly && weekday < 6) return false;
    return !choice.huangdaoOnly || huangdao;
}

// The cases of October 2013, checked by hand against the reference table. The
// month's days with 嫁娶 among their 宜 are 5 甲辰, 6 乙巳, 11 庚戌, 18 丁巳,
// 19 戊午, 20 己未, 21 庚申, 22 辛酉, 28 丁卯 and 31 庚午; of these 18, 21 and 22
// are 黄道 days, and 5, 6, 19 and 20 fall on a weekend.
TEST(DayChooser, ChoosesTheDaysOfOctober2013ThatTheReferenceNames) {
    struct Case {
        const char* name;
        std::vector<std::string> activities;
        std::vector<int> avoid;
        bool huangdao = false;
        bool weekends = false;
        bool notAmongJi = false;
        Dates expected;
    };
    const Dates weddings = {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-19",
                            "2013-10-20", "2013-10-21", "2013-10-22", "2013-10-28", "2013-10-31"};
    const Case cases[] = {
        {"嫁娶", {"嫁娶"}, {}, false, false, false, weddings},
        // The 申 day, 21 庚申, clashes 虎.
        {"嫁娶 avoiding 虎",
         {"嫁娶"},
         {kTiger},
         false,
         false,
         false,
         {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-19", "2013-10-20", "2013-10-22",
          "2013-10-28", "2013-10-31"}},
        // The 午 days, 19 and 31, clash 鼠 besides.
        {"嫁娶 avoiding 虎 and 鼠",
         {"嫁娶"},
         {kTiger, kRat},
         false,
         false,
         false,
         {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-20", "2013-10-22", "2013-10-28"}},
        {"嫁娶 on 黄道 days", {"嫁娶"}, {}, true, false, false, {"2013-10-18", "2013-10-21", "2013-10-22"}},
        {"嫁娶 at weekends", {"嫁娶"}, {}, false, true, false, {"2013-10-05", "2013-10-06", "2013-10-19", "2013-10-20"}},
        // No day names an activity both among its 宜 and among its 忌.
        {"嫁娶 not among 忌", {"嫁娶"}, {}, false, false, true, weddings},
        // 28 lists 入宅 among its 忌, 11, 18, 20 and 22 not at all.
        {"嫁娶 and 入宅",
         {"嫁娶", "入宅"},
         {},
         false,
         false,
         false,
         {"2013-10-05", "2013-10-06", "2013-10-19", "2013-10-21", "2013-10-31"}},
        {"嫁, part of a name", {"嫁"}, {}, false, false, false, {}},
        {"嫁娶 and 嫁", {"嫁娶", "嫁"}, {}, false, false, false, {}},
        // Of the weekend days 5, 6, 12, 13, 19, 20, 26 and 27 only 12 玉堂 and 27 司命 are 黄道.
        {"no activity, 黄道 weekends", {}, {}, true, true, false, {"2013-10-12", "2013-10-27"}},
    };
    for (const Case& c : cases) {
        DayChoice choice{ParseIsoDay("2013-10-01"), ParseIsoDay("2013-10-31"), c.activities, c.avoid};
        choice.huangdaoOnly = c.huangdao;
        choice.weekendsOnly = c.weekends;
        choice.notAmongJi = c.notAmongJi;
        EXPECT_EQ(DatesOf(ChosenDates(choice)), c.expected) << c.name;
    }
}

// Over the four reference years: the days chosen, and the facts they come with.
TEST(DayChooser, AgreesWithTheReferenceTablesDayForDay) {
    const auto almanac = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
    const auto facts = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
    ASSERT_EQ(almanac.rows.size(), facts.rows.size());

    struct Case {
        std::vector<std::string> activities;
        std::vector<int> avoid;
        bool huangdao = false;
        bool weekends = false;
        bool notAmongJi = false;
    };
    const Case cases[] = {
        {{"嫁娶"}, {}},
        {{"嫁娶", "入宅"}, {kTiger, kGoat}},
        {{"开市"}, {}, true, true},
        {{}, {kDragon}, true},
        {{"安葬"}, {kRat}, false, false, true},
        {{"破土", "启钻", "安葬"}, {kPig, kSnake, kHorse}, false, true},
    };
    const int date = almanac.Column("公历");
    const int yi = almanac.Column("宜");
    const int ji = almanac.Column("忌");
    const int dayGanzhi = almanac.Column("日干支");
    const int lunarCode = almanac.Column("农历码");
    const int god = facts.Column("值神");
    const int kind = facts.Column("黄道黑道");
    const int hours = facts.Column("时辰");
    const std::string branches = "子丑寅卯辰巳午未申酉戌亥";

    for (const Case& c : cases) {
        DayChoice choice{ParseIsoDay("2013-01-01"), ParseIsoDay("2016-12-31"), c.activities, c.avoid};
        choice.huangdaoOnly = c.huangdao;
        choice.weekendsOnly = c.weekends;
        choice.notAmongJi = c.notAmongJi;
        const auto chosen = ChosenDates(choice);
        std::size_t next = 0;
        for (std::size_t i = 0; i < almanac.rows.size(); ++i) {
            const auto& row = almanac.rows[i];
            const auto& fact = facts.rows[i];
            ASSERT_EQ(fact[0], row[date]);
            const sys_days day = ParseIsoDay(row[date]);
            const int branch = static_cast<int>(branches.find(row[dayGanzhi].substr(3))) / 3;
            const bool meets = Meets(choice, SplitCell(row[yi], ' '), SplitCell(row[ji], ' '), branch,
                                     weekday{day}.iso_encoding(), fact[kind] == "黄道");
            const bool picked = next < chosen.size() && chosen[next] == day;
            ASSERT_EQ(picked, meets) << row[date] << ", case " << (&c - cases);
            if (!picked) continue;
            ++next;
            // The facts a chosen day shows are the calendar's for it.
            const auto facts = FactsOf(day);
            ASSERT_TRUE(facts) << row[date];
            const auto& f = *facts;
            const int code = f.lunar.month * 100 + f.lunar.day;
            EXPECT_EQ(std::to_string(f.lunar.leap ? -code : code), row[lunarCode]) << row[date];
            EXPECT_EQ(std::string(f.dayGod), fact[god]) << row[date];
            const auto hourTexts = SplitCell(fact[hours], '|');
            for (std::size_t h = 0; h < 12; ++h)
                EXPECT_EQ(f.hours[h].lucky, SplitCell(hourTexts[h], ' ')[2] == "吉") << row[date] << " hour " << h;
        }
        EXPECT_EQ(next, chosen.size()) << "days chosen outside the reference years, case " << (&c - cases);
    }
}

// Every day of the almanac, with the texts from the engine itself: the solar
// months that the search walks turn where the engine's do.
TEST(DayChooser, AgreesWithTheEngineOverTheWholeAlmanac) {
    DayChoice choice{kFirstAlmanacDay, kLastAlmanacDay, {"祭祀", "沐浴"}, {kMonkey}};
    choice.huangdaoOnly = true;
    const auto chosen = ChosenDates(choice);
    std::size_t next = 0;
    for (sys_days day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += days{1}) {
        const auto entry = EntryOfDay(day);
        const auto facts = FactsOf(day);
        ASSERT_TRUE(entry && facts) << Show(day);
        const bool meets = Meets(choice, SplitCell(entry->Text(EntryField::Yi), ' '),
                                 SplitCell(entry->Text(EntryField::Ji), ' '), facts->dayCycle.Branch(),
                                 weekday{day}.iso_encoding(), facts->huangdao);
        const bool picked = next < chosen.size() && chosen[next] == day;
        ASSERT_EQ(picked, meets) << Show(day);
        if (picked) ++next;
    }
    EXPECT_EQ(next, chosen.size());
}

// The almanac's first and last days are chosen; a range reaching past them,
// lying outside, or running backwards chooses nothing outside the almanac.
// 1900-01-01 is 甲戌 in the 子 month (宜 纳采 订盟 祭祀 … 移柩 立碑); 2100-12-31
// is 丁未 in the 子 month (宜 祭祀 祈福 … 交易 开池).
TEST(DayChooser, KeepsToTheAlmanac) {
    struct Case {
        const char* first;
        const char* last;
        std::string activity;
        Dates expected;
    };
    const Case cases[] = {
        {"1899-06-01", "1900-01-01", "立碑", {"1900-01-01"}},
        {"1900-01-01", "1900-01-01", "立碑", {"1900-01-01"}},
        {"2100-12-31", "2101-06-30", "开池", {"2100-12-31"}},
        {"2100-12-31", "2100-12-31", "开池", {"2100-12-31"}},
        {"1899-01-01", "1899-12-31", "祭祀", {}},
        {"2101-01-01", "2101-12-31", "祭祀", {}},
        {"2013-10-31", "2013-10-01", "嫁娶", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatesOf(ChosenDates(DayChoice{ParseIsoDay(c.first), ParseIsoDay(c.last), {c.activity}, {}})), c.expected)
            << c.first << " to " << c.last;
}

}  // namespace
