#include "DateCn.h"

#include "LunarDate.h"

#include <array>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 13> kLunarMonthNames = {
    "", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "蜡"};

constexpr std::array<const char*, 31> kLunarDayNames = {
    "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

constexpr std::array<std::string_view, 7> kWeekdayNames = {"星期一", "星期二", "星期三", "星期四",
                                                           "星期五", "星期六", "星期日"};

constexpr char kLeapPrefix[] = "闰";
constexpr char kMonthSuffix[] = "月";

// The detail's names: the numerals, 冬 and 蜡, and a leap month without 月.
std::string MonthText(const LunarDate& lunar) {
    if (lunar.leap) return std::string(kLeapPrefix) + kLunarMonthNames[lunar.month];
    return std::string(kLunarMonthNames[lunar.month]) + kMonthSuffix;
}

}  // namespace

// The customary names call the first month 正 and the last 腊; the others are
// the detail's. A leap month keeps its 月: 闰二月.
std::string CustomaryMonthText(const LunarDate& lunar) {
    const char* name = lunar.month == 1 ? "正" : lunar.month == 12 ? "腊" : kLunarMonthNames[lunar.month];
    return (lunar.leap ? std::string(kLeapPrefix) : std::string()) + name + kMonthSuffix;
}

std::string_view WeekdayName(unsigned iso) { return kWeekdayNames.at(iso - 1); }

std::string LunarDayText(int day) { return kLunarDayNames.at(static_cast<std::size_t>(day)); }

std::string LunarDateText(sys_days date) {
    const auto lunar = LunarDateOf(date);
    return lunar ? LunarDateText(*lunar) : std::string();
}

std::string LunarDateText(const LunarDate& lunar) { return MonthText(lunar) + kLunarDayNames[lunar.day]; }

std::string CustomaryLunarDateText(sys_days date) {
    const auto lunar = LunarDateOf(date);
    return lunar ? CustomaryLunarDateText(*lunar) : std::string();
}

std::string CustomaryLunarDateText(const LunarDate& lunar) {
    return CustomaryMonthText(lunar) + kLunarDayNames[lunar.day];
}

}  // namespace lunova::calendar
