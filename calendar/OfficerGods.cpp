#include "OfficerGods.h"

#include <array>

namespace lunova::calendar {

namespace {

// In the order they follow each other, one a branch.
constexpr std::array<OfficerGod, 12> kGods = {{
    {"青龙", true}, {"明堂", true}, {"天刑", false}, {"朱雀", false}, {"金匮", true}, {"天德", true},
    {"白虎", false}, {"玉堂", true}, {"天牢", false}, {"玄武", false}, {"司命", true}, {"勾陈", false},
}};

// 青龙 stands on 子 under 寅 and 申, on 寅 under 卯 and 酉, … on 戌 under 未 and
// 丑: two branches further for each branch after 寅, round again after six.
constexpr int QingLongBranch(int governingBranch) { return (governingBranch + 10) % 6 * 2; }

}  // namespace

OfficerGod OfficerGodOn(int governingBranch, int branch) {
    return kGods[static_cast<std::size_t>((branch - QingLongBranch(governingBranch) + 12) % 12)];
}

}  // namespace lunova::calendar
