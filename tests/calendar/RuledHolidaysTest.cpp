#include "Easter.h"
#include "Holidays.h"
#include "RuledHolidays.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::chrono;
using lunova::calendar::EasterSunday;
using lunova::calendar::HolidaySchedule;
using lunova::calendar::Region;
using lunova::calendar::Shift;

sys_days D(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

std::string Named(sys_days day) { return lunova::calendar::IsoDateText(year_month_day{day}); }

TEST(RuledHolidays, EasterFollowsTheComputus) {
    const sys_days cases[] = {D(2000, 4, 23), D(2008, 3, 23), D(2010, 4, 4), D(2019, 4, 21), D(2021, 4, 4),
                              D(2024, 3, 31), D(2025, 4, 20), D(2038, 4, 25), D(2100, 3, 28), D(1913, 3, 23)};
    for (const sys_days easter : cases)
        EXPECT_EQ(EasterSunday(static_cast<int>(year_month_day{easter}.year())), easter) << Named(easter);
}

struct RuledCase {
    sys_days day;
    std::string_view holiday;  // empty: no holiday that day
};

void ExpectDays(Region region, std::span<const RuledCase> cases) {
    const HolidaySchedule& schedule = HolidaySchedule::BuiltIn(region);
    EXPECT_EQ(schedule.ForRegion(), region);
    for (const RuledCase& c : cases) {
        const auto entry = schedule.Of(c.day);
        EXPECT_EQ(entry.holiday, c.holiday) << Named(c.day);
        EXPECT_EQ(entry.shift, c.holiday.empty() ? Shift::None : Shift::Off) << Named(c.day);
        if (!c.holiday.empty()) {
            EXPECT_TRUE(schedule.DayOff(c.day)) << Named(c.day);
        }
    }
}

// Checked against the Gazette's lists of those years.
TEST(RuledHolidays, HongKongsGeneralHolidays) {
    const RuledCase cases[] = {
        // 2024: the second day of the New Year a Sunday, so the fourth is a holiday
        {D(2024, 1, 1), "一月一日"}, {D(2024, 2, 10), "农历年初一"}, {D(2024, 2, 12), "农历年初三"},
        {D(2024, 2, 13), "农历年初四"}, {D(2024, 3, 29), "耶稣受难节"}, {D(2024, 3, 30), "耶稣受难节翌日"},
        {D(2024, 4, 1), "复活节星期一"}, {D(2024, 4, 4), "清明节"}, {D(2024, 5, 1), "劳动节"},
        {D(2024, 5, 15), "佛诞"}, {D(2024, 6, 10), "端午节"}, {D(2024, 7, 1), "香港特别行政区成立纪念日"},
        {D(2024, 9, 18), "中秋节翌日"}, {D(2024, 10, 1), "国庆日"}, {D(2024, 10, 11), "重阳节"},
        {D(2024, 12, 25), "圣诞节"}, {D(2024, 12, 26), "圣诞节后第一个周日"},
        {D(2024, 2, 14), ""}, {D(2024, 9, 17), ""}, {D(2024, 10, 2), ""},
        // 2021: 清明 on Easter Sunday, the day after Easter Monday instead; Christmas on a Saturday
        {D(2021, 2, 15), "农历年初四"}, {D(2021, 4, 4), "清明节"}, {D(2021, 4, 5), "复活节星期一"},
        {D(2021, 4, 6), "清明节翌日"}, {D(2021, 12, 27), "圣诞节后第一个周日"}, {D(2021, 12, 28), ""},
        // 2022: Labour Day, the Buddha's Birthday, the day after Mid-Autumn and Christmas on Sundays;
        // National Day on a Saturday, which gives nothing
        {D(2022, 5, 2), "劳动节翌日"}, {D(2022, 5, 9), "佛诞翌日"}, {D(2022, 9, 12), "中秋节后第二日"},
        {D(2022, 12, 26), "圣诞节后第一个周日"}, {D(2022, 12, 27), "圣诞节后第二个周日"},
        {D(2022, 10, 1), "国庆日"}, {D(2022, 10, 3), ""}, {D(2022, 9, 10), ""},
        // 2012: the day after Mid-Autumn on National Day
        {D(2012, 1, 2), "一月一日翌日"}, {D(2012, 7, 2), "香港特别行政区成立纪念日翌日"},
        {D(2012, 10, 1), "中秋节翌日"}, {D(2012, 10, 2), "国庆日翌日"},
        // Before the rules were amended in 2012: the day before the New Year instead
        {D(2007, 2, 17), "农历年初一的前一日"}, {D(2007, 2, 21), ""},
        {D(2010, 2, 13), "农历年初一的前一日"}, {D(2010, 4, 6), "清明节翌日"},
        // No list before 1999 is given at all
        {D(1998, 1, 1), ""}, {D(1998, 10, 1), ""},
    };
    ExpectDays(Region::HongKong, cases);
    EXPECT_FALSE(HolidaySchedule::BuiltIn(Region::HongKong).Announced(year{1998}));
    EXPECT_TRUE(HolidaySchedule::BuiltIn(Region::HongKong).Announced(year{1999}));
    EXPECT_TRUE(HolidaySchedule::BuiltIn(Region::HongKong).Announced(year{2100}));
}

// Checked against the Directorate-General of Personnel Administration's
// calendars of those years. The days it moved by announcement (2024-02-08,
// 2017-02-27, 2022-02-04, with a Saturday worked for each) are no rule's.
TEST(RuledHolidays, TaiwansNationalHolidays) {
    const RuledCase cases[] = {
        // 2024: 初一 and 初二 on the weekend, made up after the run; 儿童节 on 清明, a Thursday
        {D(2024, 1, 1), "开国纪念日"}, {D(2024, 2, 9), "农历除夕"}, {D(2024, 2, 10), "春节"},
        {D(2024, 2, 12), "春节"}, {D(2024, 2, 13), "春节补假"}, {D(2024, 2, 14), "春节补假"},
        {D(2024, 2, 28), "和平纪念日"}, {D(2024, 4, 4), "民族扫墓节"}, {D(2024, 4, 5), "儿童节"},
        {D(2024, 6, 10), "端午节"}, {D(2024, 9, 17), "中秋节"}, {D(2024, 10, 10), "国庆日"},
        {D(2024, 2, 8), ""}, {D(2024, 5, 1), ""}, {D(2024, 10, 1), ""},
        // 2021: 儿童节 on 清明, a Sunday, moves to the Saturday, made up on the Friday
        {D(2021, 3, 1), "和平纪念日补假"}, {D(2021, 4, 2), "儿童节补假"}, {D(2021, 4, 3), "儿童节"},
        {D(2021, 4, 5), "民族扫墓节补假"}, {D(2021, 10, 11), "国庆日补假"},
        // 2017: 儿童节 on 清明, a Tuesday, moves to the Monday before
        {D(2017, 1, 2), "开国纪念日补假"}, {D(2017, 1, 31), "春节补假"}, {D(2017, 2, 1), "春节补假"},
        {D(2017, 4, 3), "儿童节"}, {D(2017, 2, 27), ""},
        // 2022: 1 January on a Saturday is made up in the year before
        {D(2021, 12, 31), "开国纪念日补假"}, {D(2022, 9, 9), "中秋节补假"}, {D(2022, 2, 4), ""},
        // 2025: the days the law of that year added, from its second half
        {D(2025, 4, 3), "儿童节"}, {D(2025, 5, 30), "端午节补假"}, {D(2025, 9, 29), "孔子诞辰纪念日补假"},
        {D(2025, 10, 24), "台湾光复暨金门古宁头大捷纪念日补假"}, {D(2025, 12, 25), "行宪纪念日"},
        {D(2025, 5, 1), ""},
        // 2026: 小年夜 and 劳动节 too
        {D(2026, 2, 15), "小年夜"}, {D(2026, 2, 20), "小年夜补假"}, {D(2026, 5, 1), "劳动节"},
        // 2015, the first year holidays on the weekend were made up
        {D(2015, 2, 23), "春节补假"}, {D(2015, 4, 3), "儿童节补假"}, {D(2015, 4, 6), "民族扫墓节补假"},
        {D(2014, 1, 1), ""}, {D(2014, 10, 10), ""},
    };
    ExpectDays(Region::Taiwan, cases);
    EXPECT_FALSE(HolidaySchedule::BuiltIn(Region::Taiwan).Announced(year{2014}));
    EXPECT_TRUE(HolidaySchedule::BuiltIn(Region::Taiwan).Announced(year{2015}));
}

// Every year the rules give has its holidays, each a 休 day, the last in the almanac's last year.
TEST(RuledHolidays, EveryRuledYearHasItsHolidays) {
    for (const Region region : {Region::HongKong, Region::Taiwan}) {
        const int first = *lunova::calendar::FirstRuledYear(region);
        const auto days = lunova::calendar::RuledHolidays(region, 1900, 2100);
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(static_cast<int>(year_month_day{days.front().day}.year()), first);
        EXPECT_EQ(year_month_day{days.back().day}.year(), year{2100});
        for (int y = first; y <= 2100; ++y)
            EXPECT_TRUE(HolidaySchedule::BuiltIn(region).Announced(year{y})) << y;
        for (std::size_t i = 1; i < days.size(); ++i) EXPECT_LT(days[i - 1].day, days[i].day) << Named(days[i].day);
    }
    EXPECT_FALSE(lunova::calendar::FirstRuledYear(Region::Mainland));
}

}  // namespace
