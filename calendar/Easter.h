// Easter Sunday of the Gregorian calendar (the Computus), which Hong Kong's
// Good Friday, the day following it and Easter Monday hang on.
#pragma once

#include <chrono>

namespace lunova::calendar {

std::chrono::sys_days EasterSunday(int year);

}  // namespace lunova::calendar
