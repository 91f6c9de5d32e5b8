#include "Mansions.h"

#include <array>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

// In their order round the sky, each with its luminary (the seven of the week:
// 木 金 土 日 月 火 水) and its animal. 壁 and 胃 take the almanac's spellings
// 獝 and 彘.
constexpr std::array<Mansion, 28> kMansions = {{
    {"角木蛟", true},  {"亢金龙", false}, {"氐土貉", false}, {"房日兔", true},  {"心月狐", false},
    {"尾火虎", true},  {"箕水豹", true},  {"斗木獬", true},  {"牛金牛", false}, {"女土蝠", false},
    {"虚日鼠", false}, {"危月燕", false}, {"室火猪", true},  {"壁水獝", true},  {"奎木狼", false},
    {"娄金狗", true},  {"胃土彘", true},  {"昴日鸡", false}, {"毕月乌", true},  {"觜火猴", false},
    {"参水猿", true},  {"井木犴", true},  {"鬼金羊", false}, {"柳土獐", false}, {"星日马", false},
    {"张月鹿", true},  {"翼火蛇", false}, {"轸水蚓", true},
}};

// The mansions run one a day without a break: 1 January 2013 was 尾.
constexpr sys_days kKnownDay{2013y / January / 1};
constexpr int kKnownMansion = 5;

}  // namespace

Mansion MansionOf(sys_days day) {
    const auto offset = (day - kKnownDay).count() + kKnownMansion;
    return kMansions[static_cast<std::size_t>((offset % 28 + 28) % 28)];
}

}  // namespace lunova::calendar
