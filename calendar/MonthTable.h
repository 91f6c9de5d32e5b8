// The classical month table: for each solar month's branch and each day of the
// sixty-day cycle, the activities suitable and to avoid and the day's deities.
#pragma once

#include "Sexagenary.h"

#include <array>
#include <string_view>

namespace lunova::calendar {

struct MonthTableEntry {
    std::string_view yi;         // 宜: activities suitable
    std::string_view ji;         // 忌: activities to avoid
    std::string_view jishen;     // 吉神宜趋: auspicious deities
    std::string_view xiongshen;  // 凶神宜忌: inauspicious deities
};

// Month by month from 寅 to 丑, each in the order of the cycle; built from the
// data file at build time.
extern const std::array<MonthTableEntry, 720> kMonthTableRows;

// monthBranch: 0 子 … 11 亥
inline const MonthTableEntry& MonthTableLookup(int monthBranch, StemBranch day) {
    const int monthsFromYin = (monthBranch + 10) % 12;
    return kMonthTableRows[static_cast<std::size_t>(monthsFromYin * 60 + day.cycle)];
}

}  // namespace lunova::calendar
