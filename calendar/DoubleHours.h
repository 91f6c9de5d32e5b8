// The twelve double hours (时辰) of a day.
#pragma once

#include "DayFacts.h"
#include "Sexagenary.h"

#include <array>

namespace lunova::calendar {

// 子 first; the 子 hour that begins at 23:00 of the evening before is the day's own.
std::array<HourFacts, 12> DoubleHoursOf(StemBranch day);

}  // namespace lunova::calendar
