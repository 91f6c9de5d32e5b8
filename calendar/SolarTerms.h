// The 24 solar terms (节气): the instants when the Sun's apparent geocentric
// ecliptic longitude, referred to the true equinox of date, reaches a multiple of 15°.
#pragma once

#include <chrono>
#include <string_view>

namespace lunova::calendar {

inline constexpr int kSolarTermCount = 24;

// Terms in the order they fall within a Gregorian year: 0 小寒 (Sun at 285°), 1 大寒 (300°), 2 立春 (315°), 3 雨水,
// 4 惊蛰, 5 春分 (0°), 6 清明, 7 谷雨, 8 立夏, 9 小满, 10 芒种, 11 夏至, 12 小暑, 13 大暑, 14 立秋, 15 处暑, 16 白露,
// 17 秋分, 18 寒露, 19 霜降, 20 立冬, 21 小雪, 22 大雪, 23 冬至 (270°).
inline constexpr int kQingMingTerm = 6;  // 清明, whose day is a festival and a holiday
//
// An index outside 0..23 counts on into the neighbouring years: (2012, 24) is
// 小寒 of 2013 and (2013, -1) is 冬至 of 2012.
//
// The instants come from ERFA's ephemerides and our ΔT model; they are meant for
// the years 1800 to 2200 and checked against published instants for 2012 to 2017.

std::string_view SolarTermName(int index);  // UTF-8 name, as above
double SolarTermLongitude(int index);        // degrees, in [0, 360)

// UTC (taken as UT1), rounded to the nearest second.
std::chrono::sys_seconds SolarTermInstant(int year, int index);

// The calendar day in China Standard Time (UTC+8) on which the instant falls;
// always the day of SolarTermInstant, but several times cheaper on average.
std::chrono::sys_days SolarTermDay(int year, int index);

}  // namespace lunova::calendar
