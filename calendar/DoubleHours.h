// The twelve double hours (时辰) of a day.
#pragma once

#include "DayFacts.h"
#include "Sexagenary.h"

#include <array>

namespace lunova::calendar {

// 子 first; the 子 hour that begins at 23:00 of the evening before is the day's own.
// They follow from the day's place in the cycle alone, so the sixty sets are
// worked out once and every day reads its own.
const std::array<HourFacts, 12>& DoubleHoursOf(StemBranch day);

}  // namespace lunova::calendar
