// The twenty-eight lunar mansions (二十八宿), one a day.
#pragma once

#include <chrono>
#include <string_view>

namespace lunova::calendar {

struct Mansion {
    std::string_view name;  // mansion, luminary and animal, e.g. 角木蛟
    bool lucky;             // 吉 or 凶
};

Mansion MansionOf(std::chrono::sys_days day);

}  // namespace lunova::calendar
