#include "Festivals.h"

#include "Almanac.h"
#include "SolarTermTable.h"
#include "SolarTerms.h"

#include <algorithm>
#include <tuple>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

// The traditional festivals are kept in every year the almanac holds.
constexpr int kThroughout = kFirstAlmanacYear;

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

}  // namespace

// The public holidays are shown from the year they were first kept: 元旦 from
// the Republic's adoption of the Gregorian calendar in 1912, most of the
// others from the holidays of 1950, 建军节 from 1933, 建党节 from 1941 and
// 教师节 from 1985; the traditional festivals throughout.
const std::array<Festival, 23> kFestivals = {{
    Gregorian("元旦", "yuandan", 1, 1, 1912),
    Lunar("春节", "chunjie", 1, 1, kThroughout),
    Lunar("元宵节", "yuanxiao", 1, 15, kThroughout),
    Lunar("龙抬头", "longtaitou", 2, 2, kThroughout),
    Gregorian("妇女节", "funv", 3, 8, 1950),
    {"清明节", "qingming", FestivalRule::SolarTerm, kQingMingTerm, 0, kThroughout},
    Gregorian("劳动节", "laodong", 5, 1, 1950),
    Gregorian("青年节", "qingnian", 5, 4, 1950),
    Lunar("端午节", "duanwu", 5, 5, kThroughout),
    Gregorian("儿童节", "ertong", 6, 1, 1950),
    Gregorian("建党节", "jiandang", 7, 1, 1941),
    Lunar("七夕节", "qixi", 7, 7, kThroughout),
    Gregorian("建军节", "jianjun", 8, 1, 1933),
    Lunar("中元节", "zhongyuan", 7, 15, kThroughout),
    Lunar("中秋节", "zhongqiu", 8, 15, kThroughout),
    Gregorian("教师节", "jiaoshi", 9, 10, 1985),
    Gregorian("国庆节", "guoqing", 10, 1, 1950),
    Lunar("重阳节", "chongyang", 9, 9, kThroughout),
    Lunar("寒衣节", "hanyi", 10, 1, kThroughout),
    Lunar("下元节", "xiayuan", 10, 15, kThroughout),
    Lunar("腊八节", "laba", 12, 8, kThroughout),
    Lunar("小年", "xiaonian", 12, 23, kThroughout),
    {"除夕", "chuxi", FestivalRule::LunarYearEnd, 12, 0, kThroughout},
}};

const Festival* FestivalNamed(std::string_view name) {
    for (const Festival& festival : kFestivals)
        if (festival.name == name) return &festival;
    return nullptr;
}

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

// Each festival's first day after the given one, in this year or the next of
// its calendar, the earliest taken; that day's festivals are then those
// FestivalsOn lists, so that the two never disagree. The lunar festivals fall
// in a lunar year in the order of their dates, so only the first of them to
// come needs its day looked up.
std::optional<ComingFestival> NextFestivalAfter(sys_days day, const LunarDate& lunar) {
    const int gregorianYear = static_cast<int>(year_month_day{day}.year());
    std::optional<sys_days> first;
    const auto consider = [&](sys_days candidate) {
        if (candidate > day && (!first || candidate < *first)) first = candidate;
    };
    std::optional<LunarDate> firstLunar;
    const auto lunarOrder = [](const LunarDate& d) { return std::tuple(d.year, d.month, d.day); };
    for (const Festival& f : kFestivals) {
        const int fromYear = std::max(gregorianYear, f.firstYear);
        switch (f.rule) {
            case FestivalRule::Gregorian:
                for (int y = fromYear; y <= fromYear + 1; ++y)
                    if (const sys_days on{year{y} / f.month / f.day}; on > day) {
                        consider(on);
                        break;
                    }
                break;
            case FestivalRule::Lunar: {
                // A day of a leap month lies past the regular month's festivals.
                const bool toCome =
                    f.month > lunar.month || (f.month == lunar.month && !lunar.leap && f.day > lunar.day);
                const LunarDate on{toCome ? lunar.year : lunar.year + 1, f.month, false, f.day};
                if (!firstLunar || lunarOrder(on) < lunarOrder(*firstLunar)) firstLunar = on;
                break;
            }
            case FestivalRule::LunarYearEnd:
                for (int later = 1; later <= 2; ++later)
                    if (const auto newYear = DayOfLunarDate({lunar.year + later, 1, false, 1});
                        newYear && *newYear - days{1} > day) {
                        consider(*newYear - days{1});
                        break;
                    }
                break;
            case FestivalRule::SolarTerm:
                for (int y = fromYear; y <= fromYear + 1; ++y)
                    if (const auto term = FindTabulatedTerm(y, f.month); term && term->day > day) {
                        consider(term->day);
                        break;
                    }
                break;
        }
    }
    if (firstLunar)
        if (const auto on = DayOfLunarDate(*firstLunar)) consider(*on);
    if (!first || *first > kLastAlmanacDay) return std::nullopt;
    const auto lunarThen = LunarDateOf(*first);
    const auto term = TermInProgress(*first);
    if (!lunarThen || !term) return std::nullopt;
    return ComingFestival{*first, static_cast<int>((*first - day).count()),
                          FestivalsOn(*first, *lunarThen, term->day == *first ? std::optional<int>(term->index) : std::nullopt)};
}

}  // namespace lunova::calendar
