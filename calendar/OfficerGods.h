// The twelve officer gods (值神) of the 黄道 and 黑道 days and hours.
#pragma once

#include <string_view>

namespace lunova::calendar {

struct OfficerGod {
    std::string_view name;  // 青龙 … 勾陈
    bool huangdao;          // 黄道 (auspicious) or 黑道
};

// The god that stands on `branch` (0 子 … 11 亥) under a governing branch:
// the solar month's for a day, the day's for a double hour.
OfficerGod OfficerGodOn(int governingBranch, int branch);

}  // namespace lunova::calendar
