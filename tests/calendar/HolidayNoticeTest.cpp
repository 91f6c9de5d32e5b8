#include "HolidayNotice.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono;
using lunova::calendar::HolidayDay;
using lunova::calendar::HolidaySchedule;
using lunova::calendar::ReadHolidayNotice;
using lunova::calendar::ShiftName;

std::string Lines(const std::vector<HolidayDay>& days) {
    std::string lines;
    for (const HolidayDay& day : days)
        lines += lunova::calendar::IsoDateText(year_month_day{day.day}) + ' ' + std::string(ShiftName(day.shift)) + ' ' +
                 day.holiday + '\n';
    return lines;
}

std::string Notice(int year) {
    std::ifstream file(std::string(LUNOVA_NOTICE_DIR) + '/' + std::to_string(year) + ".txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The notices as published give the days Lunova carries for their years. The
// 2015 days of the 70th anniversary of the victory came by a notice of their own.
TEST(HolidayNotice, PastNoticesGiveTheCarriedSchedule) {
    struct Case {
        int year;
        std::string_view notAnnounced;  // a holiday the year's notice does not name
    } const cases[] = {
        {2015, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"}, {2023, ""}, {2024, ""}, {2025, ""}, {2026, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const std::string text = Notice(c.year);
        ASSERT_FALSE(text.empty());
        const auto notice = ReadHolidayNotice(text, 0);
        ASSERT_TRUE(notice.Read()) << notice.why << ": " << notice.sentence;
        EXPECT_EQ(notice.year, c.year);
        // The notice's year, with the December days of a 元旦 that begins in the year before.
        const sys_days first{year{c.year - 1} / December / 25}, last{year{c.year} / December / 25};
        std::vector<HolidayDay> carried;
        for (const HolidayDay& day : HolidaySchedule::BuiltIn().Days())
            if (day.day >= first && day.day < last && day.holiday != c.notAnnounced) carried.push_back(day);
        EXPECT_EQ(Lines(notice.days), Lines(carried));
    }
}

// Typed, pasted from a page or a chat: full-width or half-width, 周 or 星期,
// dashes for 至, line breaks anywhere; and the forms of ranges.
TEST(HolidayNotice, ReadsTheFormsOfTheDays) {
    struct Case {
        std::string_view text;
        int year;  // given, as --year
        std::string_view lines;
    } const cases[] = {
        {"关于2027年部分节假日安排的通知\n一、元旦:1月1日(周五)放假1天。", 0, "2027-01-01 休 元旦\n"},
        {"关于２０２７年部分节假日安排的通知　一、元旦：１月１日（星期五）放假１天，不调休。", 0, "2027-01-01 休 元旦\n"},
        {"一、春节：2月10日\n至\n17日放假调休，共8天。2月4日（星期日）、2月18日（星期日）上班。", 2024,
         "2024-02-04 班 春节\n2024-02-10 休 春节\n2024-02-11 休 春节\n2024-02-12 休 春节\n2024-02-13 休 春节\n"
         "2024-02-14 休 春节\n2024-02-15 休 春节\n2024-02-16 休 春节\n2024-02-17 休 春节\n2024-02-18 班 春节\n"},
        {"一、清明节：4月4日—6日放假，共3天。二、端午节：6月8日～10日放假，共3天。", 2024,
         "2024-04-04 休 清明\n2024-04-05 休 清明\n2024-04-06 休 清明\n2024-06-08 休 端午\n2024-06-09 休 端午\n"
         "2024-06-10 休 端午\n"},
        {"一、劳动节：4月29日-5月3日放假调休，共5天。4月23日(星期日)、5月6日(星期六)上班。", 2023,
         "2023-04-23 班 劳动节\n2023-04-29 休 劳动节\n2023-04-30 休 劳动节\n2023-05-01 休 劳动节\n"
         "2023-05-02 休 劳动节\n2023-05-03 休 劳动节\n2023-05-06 班 劳动节\n"},
        // Into the next year: the December days are the year before the notice's.
        {"一、元旦：12月31日至1月2日放假调休，共3天。", 2023, "2022-12-31 休 元旦\n2023-01-01 休 元旦\n2023-01-02 休 元旦\n"},
        {"一、清明节：4月5日放假，4月6日（星期一）补休。", 2015, "2015-04-05 休 清明\n2015-04-06 休 清明\n"},
        // An item of two: the lesser one's own day takes its name, the rest the one on a fixed date.
        {"一、中秋节、国庆节：9月29日至10月6日放假调休，共8天。10月7日（星期六）上班。", 2023,
         "2023-09-29 休 中秋\n2023-09-30 休 国庆节\n2023-10-01 休 国庆节\n2023-10-02 休 国庆节\n"
         "2023-10-03 休 国庆节\n2023-10-04 休 国庆节\n2023-10-05 休 国庆节\n2023-10-06 休 国庆节\n"
         "2023-10-07 班 国庆节\n"},
        // A holiday Lunova does not carry keeps the notice's name.
        {"一、某某纪念日：9月3日放假。", 2025, "2025-09-03 休 某某纪念日\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto notice = ReadHolidayNotice(c.text, c.year);
        ASSERT_TRUE(notice.Read()) << notice.why << ": " << notice.sentence;
        EXPECT_EQ(Lines(notice.days), c.lines);
    }
}

// A notice that does not read wholly is refused, naming the sentence where
// reading stopped and why; no day of it is kept.
TEST(HolidayNotice, RefusesWhatItCannotRead) {
    struct Case {
        std::string_view text;
        int year;
        std::string_view sentence;
        std::string_view why;  // a part of it
    } const cases[] = {
        {"一、元旦：1月1日放假。二、春节：2月10日至17日放假调休，共7天。2月4日（星期日）上班。", 2024,
         "2月10日至17日放假调休，共7天", "the count says 7 days, the dates give 8"},
        {"一、春节：2月10日至17日放假调休，共8天。2月4日（星期六）上班。", 2024, "2月4日（星期六）上班",
         "is a 星期日 in 2024, not a 星期六"},
        {"一、元旦：1月1日（周二）放假1天。", 2027, "1月1日（周二）放假1天", "is a 星期五"},
        {"一、元旦：1月1日放假2天。", 2027, "1月1日放假2天", "the count says 2 days"},
        {"一、元旦：一月一日放假。", 2027, "元旦：一月一日放假。", "names no day off"},
        {"一、元旦：1月1日休。", 2027, "元旦：1月1日休。", "names no day off"},
        {"一、元旦：1月1日放假。二、春节放假调休，共8天。", 2024, "春节放假调休，共8天。", "no holiday's name and colon"},
        {"一、春节：2月30日放假。", 2024, "2月30日放假", "no day 2月30日"},
        {"一、春节：2月10日至17放假调休。", 2024, "2月10日至17放假调休", "日 was expected"},
        {"一、春节：2月17日至10日放假调休。", 2024, "2月17日至10日放假调休", "ends before it begins"},
        {"一、春节：2月10日至17日放假调休，其中2月12日调休。", 2024, "2月10日至17日放假调休，其中2月12日调休",
         "numbers that name no day"},
        {"一、元旦：2025年1月1日放假。", 2027, "2025年1月1日放假", "not in 2027"},
        {"一、元旦：1月1日放假。二、春节：1月1日放假。", 2027, "", "1月1日 is named twice"},
        {"关于2027年部分节假日安排的通知", 0, "关于2027年部分节假日安排的通知", "no item opening with 一、"},
        {"一、元旦：1月1日放假。", 0, "", "the year is named neither"},
        {"关于2027年部分节假日安排的通知 一、元旦：1月1日放假。", 2026, "", "the title names 2027, the year given 2026"},
        {"一、元旦：1月1日\xFF放假。", 2027, "", "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto notice = ReadHolidayNotice(c.text, c.year);
        EXPECT_FALSE(notice.Read());
        EXPECT_TRUE(notice.days.empty());
        EXPECT_EQ(notice.sentence, c.sentence);
        EXPECT_NE(notice.why.find(c.why), std::string::npos) << notice.why;
    }
}

// The title's year serves alone, and --year where the title names none.
TEST(HolidayNotice, TakesTheYearOfTheTitleOrTheOneGiven) {
    EXPECT_EQ(ReadHolidayNotice("关于2027年部分节假日安排的通知 一、元旦：1月1日放假。", 0).year, 2027);
    EXPECT_EQ(ReadHolidayNotice("关于2027年部分节假日安排的通知 一、元旦：1月1日放假。", 2027).year, 2027);
    EXPECT_EQ(ReadHolidayNotice("一、元旦：1月1日放假。", 2027).year, 2027);
}

}  // namespace
