#include "DayGods.h"

#include <array>

namespace lunova::calendar {

namespace {

// The fetal god of the sixty days, 甲子 first, as the almanac prints it. What
// it occupies joins a part by the stem (甲己 占门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库,
// 戊癸 房床) with one by the branch (子午 碓, 丑未 厕, 寅申 炉, 卯酉 门, 辰戌 栖,
// 巳亥 床); where the branch's part is already in the stem's, it reads 占 and
// the stem's part instead (庚子 and 庚午 占碓磨, 癸巳 and 癸亥 占房床, and 己卯 and
// 己酉 占大门). Where it sits moves round the house: outside from 外东南 to
// 外正北, inside the room from 癸巳 to 戊申, then outside again from 外东北
// round to 外东南, in runs of unequal length; so the table is written out.
constexpr std::array<std::string_view, 60> kFetalGods = {
    "占门碓 外东南", "碓磨厕 外东南", "厨灶炉 外正南", "仓库门 外正南", "房床栖 外正南",  // 甲子 - 戊辰
    "占门床 外正南", "占碓磨 外正南", "厨灶厕 外西南", "仓库炉 外西南", "房床门 外西南",  // 己巳 - 癸酉
    "占门栖 外西南", "碓磨床 外西南", "厨灶碓 外西南", "仓库厕 外正西", "房床炉 外正西",  // 甲戌 - 戊寅
    "占大门 外正西", "碓磨栖 外正西", "厨灶床 外正西", "仓库碓 外西北", "房床厕 外西北",  // 己卯 - 癸未
    "占门炉 外西北", "碓磨门 外西北", "厨灶栖 外西北", "仓库床 外西北", "房床碓 外正北",  // 甲申 - 戊子
    "占门厕 外正北", "碓磨炉 外正北", "厨灶门 外正北", "仓库栖 外正北", "占房床 房内北",  // 己丑 - 癸巳
    "占门碓 房内北", "碓磨厕 房内北", "厨灶炉 房内北", "仓库门 房内北", "房床栖 房内中",  // 甲午 - 戊戌
    "占门床 房内中", "占碓磨 房内南", "厨灶厕 房内南", "仓库炉 房内南", "房床门 房内西",  // 己亥 - 癸卯
    "占门栖 房内东", "碓磨床 房内东", "厨灶碓 房内东", "仓库厕 房内东", "房床炉 房内中",  // 甲辰 - 戊申
    "占大门 外东北", "碓磨栖 外东北", "厨灶床 外东北", "仓库碓 外东北", "房床厕 外东北",  // 己酉 - 癸丑
    "占门炉 外东北", "碓磨门 外正东", "厨灶栖 外正东", "仓库床 外正东", "房床碓 外正东",  // 甲寅 - 戊午
    "占门厕 外正东", "碓磨炉 外东南", "厨灶门 外东南", "仓库栖 外东南", "占房床 外东南",  // 己未 - 癸亥
};

// The three gods keep to the five stem pairs that are five apart (甲己, 乙庚,
// 丙辛, 丁壬, 戊癸); the god of wealth pairs neighbouring stems instead (甲乙,
// 丙丁, …), so it takes a direction for each stem.
constexpr std::array<std::string_view, 5> kJoy = {"东北", "西北", "西南", "正南", "东南"};
constexpr std::array<std::string_view, 5> kFortune = {"正北", "西南", "西北", "东南", "东北"};
constexpr std::array<std::string_view, 10> kWealth = {"东北", "东北", "西南", "西南", "正北",
                                                      "正北", "正东", "正东", "正南", "正南"};

}  // namespace

std::string_view FetalGod(StemBranch day) { return kFetalGods.at(static_cast<std::size_t>(day.cycle)); }

std::string_view JoyDirection(int stem) { return kJoy.at(static_cast<std::size_t>(stem % 5)); }
std::string_view FortuneDirection(int stem) { return kFortune.at(static_cast<std::size_t>(stem % 5)); }
std::string_view WealthDirection(int stem) { return kWealth.at(static_cast<std::size_t>(stem)); }

}  // namespace lunova::calendar
