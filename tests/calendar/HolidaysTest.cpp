#include "Holidays.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using lunova::calendar::HolidayDay;
using lunova::calendar::HolidaySchedule;
using lunova::calendar::ReadHolidayLines;
using lunova::calendar::Shift;

sys_days D(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

TEST(Holidays, TheCarriedTableReadsWhole) {
    const auto read = ReadHolidayLines(std::string_view("公历\t休班\t假日\n2004-01-01\t休\t元旦\n"));
    EXPECT_TRUE(read.errors.empty());
    ASSERT_EQ(read.days.size(), 1u);
    // Every line of the carried file, 2004 to 2026, is a day of its own.
    EXPECT_EQ(HolidaySchedule::BuiltIn().Days().size(), 769u);
    EXPECT_TRUE(HolidaySchedule::BuiltIn().Announced(year{2004}));
    EXPECT_TRUE(HolidaySchedule::BuiltIn().Announced(year{2026}));
    EXPECT_FALSE(HolidaySchedule::BuiltIn().Announced(year{2003}));
    EXPECT_FALSE(HolidaySchedule::BuiltIn().Announced(year{2027}));
}

// Days of the 2024 Spring Festival and of an ordinary week around it.
TEST(Holidays, TheScheduleTellsEachDay) {
    struct Case {
        sys_days day;
        Shift shift;
        std::string_view holiday;
        bool off;
    } const cases[] = {
        {D(2024, 2, 4), Shift::Work, "春节", false},   // a Sunday worked
        {D(2024, 2, 10), Shift::Off, "春节", true},    // 初一, a Saturday
        {D(2024, 2, 12), Shift::Off, "春节", true},    // a Monday off
        {D(2024, 2, 18), Shift::Work, "春节", false},  // a Sunday worked
        {D(2024, 2, 19), Shift::None, "", false},      // an ordinary Monday
        {D(2024, 2, 24), Shift::None, "", true},       // an ordinary Saturday
        {D(2015, 9, 3), Shift::Off, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日", true},
        {D(2030, 1, 5), Shift::None, "", true},        // a Saturday of a year not announced
    };
    const HolidaySchedule& schedule = HolidaySchedule::BuiltIn();
    for (const Case& c : cases) {
        const auto entry = schedule.Of(c.day);
        EXPECT_EQ(entry.shift, c.shift) << lunova::calendar::IsoDateText(year_month_day{c.day});
        EXPECT_EQ(entry.holiday, c.holiday) << lunova::calendar::IsoDateText(year_month_day{c.day});
        EXPECT_EQ(schedule.DayOff(c.day), c.off) << lunova::calendar::IsoDateText(year_month_day{c.day});
    }
}

TEST(Holidays, LinesThatDoNotReadAreNamedAndSkipped) {
    const auto read = ReadHolidayLines(
        "# 2027, as announced\r\n"
        "2027-02-06\t休\t春节\r\n"
        "\n"
        "2027-02-07 休 春节\n"
        "2027-02-30\t休\t春节\n"
        "2027-02-08\t假\t春节\n"
        "2027-02-09\t休\t\n"
        "2027-02-10\t休\t春节\textra\n"
        "2027-02-11\t班\t春节");
    ASSERT_EQ(read.days.size(), 2u);
    EXPECT_EQ(read.days[0].day, D(2027, 2, 6));
    EXPECT_EQ(read.days[1].shift, Shift::Work);
    std::vector<int> lines;
    for (const auto& error : read.errors) lines.push_back(error.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_NE(read.errors[2].why.find("假"), std::string::npos);
}

TEST(Holidays, TheUsersLinesOverrideTheCarriedDays) {
    const HolidaySchedule schedule = HolidaySchedule::BuiltIn().OverriddenBy({
        {D(2024, 2, 4), Shift::Off, "调整"},  // a built-in 班 day
        {D(2027, 2, 6), Shift::Off, "春节"},
        {D(2027, 2, 6), Shift::Work, "春节"},  // the later line of a day stays
    });
    EXPECT_EQ(schedule.Of(D(2024, 2, 4)).shift, Shift::Off);
    EXPECT_EQ(schedule.Of(D(2024, 2, 4)).holiday, "调整");
    EXPECT_EQ(schedule.Of(D(2024, 2, 10)).holiday, "春节");  // the rest stays
    EXPECT_EQ(schedule.Of(D(2027, 2, 6)).shift, Shift::Work);
    EXPECT_TRUE(schedule.Announced(year{2027}));
}

}  // namespace
