// The terms' names, apart from the solver: a program that shows terms from the
// table needs the names and not the ephemerides, nor the library behind them.
#include "SolarTerms.h"

#include <array>

namespace lunova::calendar {

namespace {

constexpr std::array<std::string_view, kSolarTermCount> kNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

}  // namespace

std::string_view SolarTermName(int index) {
    return kNames[static_cast<std::size_t>((index % kSolarTermCount + kSolarTermCount) % kSolarTermCount)];
}

}  // namespace lunova::calendar
