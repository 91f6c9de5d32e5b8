#include "DateCn.h"

#include "LunarDate.h"

namespace lunova::calendar {

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 13> kLunarMonthNames = {
    "", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "蜡"};

constexpr std::array<const char*, 31> kLunarDayNames = {
    "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

constexpr char kLeapPrefix[] = "闰";
constexpr char kMonthSuffix[] = "月";

std::string MonthText(const LunarDate& lunar) {
    if (lunar.leap) return std::string(kLeapPrefix) + kLunarMonthNames[lunar.month];
    return std::string(kLunarMonthNames[lunar.month]) + kMonthSuffix;
}

}  // namespace

int DayOfYearNumber(year_month_day date) {
    return (sys_days{date} - sys_days{date.year() / January / 1}).count() + 1;
}

int LunarDateCode(sys_days date) {
    const auto lunar = LunarDateOf(date);
    if (!lunar) return 0;
    const int code = lunar->month * 100 + lunar->day;
    return lunar->leap ? -code : code;
}

std::string LunarMonthText(sys_days date) {
    const auto lunar = LunarDateOf(date);
    return lunar ? MonthText(*lunar) : std::string();
}

std::string LunarDayText(sys_days date) {
    const auto lunar = LunarDateOf(date);
    return lunar ? kLunarDayNames[lunar->day] : std::string();
}

std::string LunarDateText(sys_days date) {
    const auto lunar = LunarDateOf(date);
    return lunar ? MonthText(*lunar) + kLunarDayNames[lunar->day] : std::string();
}

}  // namespace lunova::calendar
