// The reference tables write a lunar date with the names of the day detail's
// first line (一月初一, 蜡月三十, 闰四初一); everything else Lunova writes
// names it as people do (正月初一, 腊月三十, 闰四月初一).
#pragma once

#include <string>

namespace lunova::testing {

// The customary text of a lunar date written as the reference tables write it.
std::string CustomaryLunar(const std::string& referenceText);

}  // namespace lunova::testing
