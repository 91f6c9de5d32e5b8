#include "Holidays.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using lunova::calendar::HolidayDay;
using lunova::calendar::HolidaySchedule;
using lunova::calendar::ReadHolidayLines;
using lunova::calendar::Region;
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
    EXPECT_EQ(read.linesNotTaken, 5u);
    EXPECT_NE(read.errors[2].why.find("假"), std::string::npos);
}

// A name is taken only as printable UTF-8: a control character or a broken
// byte would reach a terminal, a calendar file or JSON as it is. A column that
// is not is not quoted back in the message either.
TEST(Holidays, NamesThatAreNotPrintableUtf8AreRefused) {
    struct Case {
        const char* name;
        std::string_view line;
        const char* why;  // empty for a line that is taken
    } const cases[] = {
        {"a plain name", "2027-02-06\t休\t春节", ""},
        {"a name with a space and a dash", "2027-02-06\t休\tNew Year - 元旦", ""},
        {"a name of four-byte characters", "2027-02-06\t休\t\xF0\x9F\x8E\x86", ""},
        {"an escape sequence", "2027-02-06\t休\t\x1B[31mred", "control character"},
        {"a bell", "2027-02-06\t休\t春节\x07", "control character"},
        {"^A", "2027-02-06\t休\tA\x01" "B", "control character"},
        {"a carriage return within", "2027-02-06\t休\tA\rB", "control character"},
        {"DEL", "2027-02-06\t休\tA\x7F", "control character"},
        {"a C1 control", "2027-02-06\t休\tA\xC2\x9B", "control character"},
        {"C3 28", "2027-02-06\t休\t\xC3\x28", "not UTF-8"},
        {"a lone continuation byte", "2027-02-06\t休\t\x80", "not UTF-8"},
        {"an overlong slash", "2027-02-06\t休\t\xC0\xAF", "not UTF-8"},
        {"a surrogate", "2027-02-06\t休\t\xED\xA0\x80", "not UTF-8"},
        {"a character cut short", "2027-02-06\t休\t\xE6\x98", "not UTF-8"},
        {"an escape in the date", "2027-02-0\x1B" "6\t休\t春节", "the first column is not a date"},
        {"an escape in 休班", "2027-02-06\t\x1B\t春节", "the second column is something else"},
    };
    for (const Case& c : cases) {
        const auto read = ReadHolidayLines(c.line);
        if (*c.why == '\0') {
            EXPECT_EQ(read.days.size(), 1u) << c.name;
            EXPECT_TRUE(read.errors.empty()) << c.name;
            continue;
        }
        EXPECT_TRUE(read.days.empty()) << c.name;
        ASSERT_EQ(read.errors.size(), 1u) << c.name;
        EXPECT_EQ(read.errors[0].line, 1) << c.name;
        EXPECT_NE(read.errors[0].why.find(c.why), std::string::npos) << c.name << ": " << read.errors[0].why;
        for (const char ch : read.errors[0].why) EXPECT_FALSE(ch == '\x1B') << c.name;
    }
}

// A byte order mark before the first line is nothing: the line is a day, or
// the header, as it would be without it.
TEST(Holidays, AByteOrderMarkOpeningTheFileIsPassedBy) {
    const auto day = ReadHolidayLines("\xEF\xBB\xBF" "2027-02-06\t休\t春节\n2027-02-07\t休\t春节\n");
    EXPECT_TRUE(day.errors.empty());
    ASSERT_EQ(day.days.size(), 2u);
    EXPECT_EQ(day.days[0].day, D(2027, 2, 6));
    const auto header = ReadHolidayLines("\xEF\xBB\xBF公历\t休班\t假日\n2027-02-06\t休\t春节\n");
    EXPECT_TRUE(header.errors.empty());
    EXPECT_EQ(header.days.size(), 1u);
    // Anywhere else it is no part of a date.
    EXPECT_EQ(ReadHolidayLines("2027-02-06\t休\t春节\n\xEF\xBB\xBF" "2027-02-07\t休\t春节\n").linesNotTaken, 1u);
}

// Of many lines that do not read, the first few are told and the rest counted.
TEST(Holidays, OfManyLinesNotTakenTheFirstAreToldAndAllCounted) {
    std::string text = "2027-02-06\t休\t春节\n";
    for (int i = 0; i < 1000; ++i) text += "not a day\n";
    text += "2027-02-07\t休\t春节\n";
    const auto read = ReadHolidayLines(text);
    EXPECT_EQ(read.days.size(), 2u);
    EXPECT_EQ(read.linesNotTaken, 1000u);
    std::vector<int> lines;
    for (const auto& error : read.errors) lines.push_back(error.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6}));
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

// A fourth column says whose holiday a line is; without it, or with cn, the
// mainland's, as every file written before holds.
TEST(Holidays, AFourthColumnNamesTheRegion) {
    const auto read = ReadHolidayLines(
        "公历\t休班\t假日\t地区\n"
        "2027-02-06\t休\t春节\n"
        "2027-02-07\t休\t春节\tcn\n"
        "2027-02-08\t休\t农历年初二\thk\n"
        "2027-02-09\t班\t春节\ttw\n"
        "2027-02-10\t休\t春节\t\n"
        "2027-02-11\t休\t春节\tmo\n");
    ASSERT_EQ(read.days.size(), 5u);
    const Region regions[] = {Region::Mainland, Region::Mainland, Region::HongKong, Region::Taiwan, Region::Mainland};
    for (std::size_t i = 0; i < read.days.size(); ++i) EXPECT_EQ(read.days[i].region, regions[i]) << i;
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors[0].line, 7);
    EXPECT_NE(read.errors[0].why.find("“mo”, not cn, hk or tw"), std::string::npos) << read.errors[0].why;
}

}  // namespace
