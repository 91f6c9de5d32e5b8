#include "Festivals.h"

#include "Almanac.h"
#include "SolarTermTable.h"

#include <algorithm>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

constexpr int kQingMing = 6;

constexpr Festival Gregorian(std::string_view name, std::string_view key, int month, int day, int firstYear) {
    return {name, key, FestivalRule::Gregorian, month, day, firstYear};
}
constexpr Festival Lunar(std::string_view name, std::string_view key, int month, int day, int firstYear) {
    return {name, key, FestivalRule::Lunar, month, day, firstYear};
}

// The last day of the lunar year is the one before 正月初一.
bool EndsTheLunarYear(sys_days day, const LunarDate& lunar) {
    if (lunar.month != 12 || lunar.day < 29) return false;
    const auto next = LunarDateOf(day + days{1});
    return next && next->month == 1 && !next->leap && next->day == 1;
}

// The first day after `after` on which the festival falls, in the almanac's
// range: this year's or the next one's, in the calendar of its rule.
std::optional<sys_days> FirstAfter(const Festival& f, sys_days after, const LunarDate& lunar) {
    const int gregorianYear = std::max(static_cast<int>(year_month_day{after}.year()), f.firstYear);
    for (int later = 0; later < 2; ++later) {
        std::optional<sys_days> day;
        switch (f.rule) {
            case FestivalRule::Gregorian:
                day = sys_days{year{gregorianYear + later} / f.month / f.day};
                break;
            case FestivalRule::Lunar:
                day = DayOfLunarDate({lunar.year + later, f.month, false, f.day});
                break;
            case FestivalRule::LunarYearEnd:
                if (const auto newYear = DayOfLunarDate({lunar.year + 1 + later, 1, false, 1})) day = *newYear - days{1};
                break;
            case FestivalRule::SolarTerm:
                if (const auto term = FindTabulatedTerm(gregorianYear + later, f.month)) day = term->day;
                break;
        }
        if (!day) continue;  // the lunar year before the table's first, 1900's
        if (*day > kLastAlmanacDay) return std::nullopt;
        if (*day > after && static_cast<int>(year_month_day{*day}.year()) >= f.firstYear) return day;
    }
    return std::nullopt;
}

}  // namespace

// The public holidays are shown from the year they were first kept: 元旦 from
// the Republic's adoption of the Gregorian calendar in 1912, most of the
// others from the holidays of 1950, 建军节 from 1933, 建党节 from 1941 and
// 教师节 from 1985; the traditional festivals throughout.
const std::array<Festival, 23> kFestivals = {{
    Gregorian("元旦", "yuandan", 1, 1, 1912),
    Lunar("春节", "chunjie", 1, 1, 1901),
    Lunar("元宵节", "yuanxiao", 1, 15, 1901),
    Lunar("龙抬头", "longtaitou", 2, 2, 1901),
    Gregorian("妇女节", "funv", 3, 8, 1950),
    {"清明节", "qingming", FestivalRule::SolarTerm, kQingMing, 0, 1901},
    Gregorian("劳动节", "laodong", 5, 1, 1950),
    Gregorian("青年节", "qingnian", 5, 4, 1950),
    Lunar("端午节", "duanwu", 5, 5, 1901),
    Gregorian("儿童节", "ertong", 6, 1, 1950),
    Gregorian("建党节", "jiandang", 7, 1, 1941),
    Lunar("七夕节", "qixi", 7, 7, 1901),
    Gregorian("建军节", "jianjun", 8, 1, 1933),
    Lunar("中元节", "zhongyuan", 7, 15, 1901),
    Lunar("中秋节", "zhongqiu", 8, 15, 1901),
    Gregorian("教师节", "jiaoshi", 9, 10, 1985),
    Gregorian("国庆节", "guoqing", 10, 1, 1950),
    Lunar("重阳节", "chongyang", 9, 9, 1901),
    Lunar("寒衣节", "hanyi", 10, 1, 1901),
    Lunar("下元节", "xiayuan", 10, 15, 1901),
    Lunar("腊八节", "laba", 12, 8, 1901),
    Lunar("小年", "xiaonian", 12, 23, 1901),
    {"除夕", "chuxi", FestivalRule::LunarYearEnd, 12, 0, 1901},
}};

std::vector<std::string_view> FestivalsOn(sys_days day, const LunarDate& lunar, std::optional<int> termOnDay) {
    const year_month_day ymd{day};
    const int gregorianYear = static_cast<int>(ymd.year());
    const int gregorianMonth = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int gregorianDay = static_cast<int>(static_cast<unsigned>(ymd.day()));
    std::vector<std::string_view> names;
    for (const Festival& f : kFestivals) {
        if (gregorianYear < f.firstYear) continue;
        bool falls = false;
        switch (f.rule) {
            case FestivalRule::Gregorian:
                falls = gregorianMonth == f.month && gregorianDay == f.day;
                break;
            case FestivalRule::Lunar:
                falls = !lunar.leap && lunar.month == f.month && lunar.day == f.day;
                break;
            case FestivalRule::LunarYearEnd:
                falls = EndsTheLunarYear(day, lunar);
                break;
            case FestivalRule::SolarTerm:
                falls = termOnDay == f.month;
                break;
        }
        if (falls) names.push_back(f.name);
    }
    return names;
}

std::optional<ComingFestival> NextFestivalAfter(sys_days day, const LunarDate& lunar) {
    std::optional<ComingFestival> coming;
    for (const Festival& f : kFestivals) {
        const auto next = FirstAfter(f, day, lunar);
        if (!next || (coming && *next > coming->day)) continue;
        if (!coming || *next < coming->day) coming = ComingFestival{*next, static_cast<int>((*next - day).count()), {}};
        coming->names.push_back(f.name);
    }
    return coming;
}

}  // namespace lunova::calendar
