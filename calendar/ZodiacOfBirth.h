// The zodiac animal a person is known by: that of the lunar year of their birth.
#pragma once

#include <chrono>
#include <optional>

namespace lunova::calendar {

// The animal's branch (0 鼠 … 11 猪) of the lunar year in which a person was
// born (the year turns on 正月初一); nothing outside the lunar calendar's years.
std::optional<int> ZodiacBranchOfBirth(std::chrono::sys_days born);

}  // namespace lunova::calendar
