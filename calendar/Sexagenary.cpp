/*
 * Places a day in the sixty-day cycle by its distance from one known day, and gives the names of
 * stems, branches, animals and nayin from constant tables. A place carries its stem and branch as
 * remainders by 10 and 12, so no state is kept between calls.
 */
#include "Sexagenary.h"

#include <array>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                       "马", "羊", "猴", "鸡", "狗", "猪"};

// One element for each pair of neighbouring places, starting at 甲子 乙丑.
constexpr std::array<std::string_view, 30> kNayin = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// 1 January 2013 was 丁卯, the fourth day of the cycle.
constexpr sys_days kKnownDay{2013y / January / 1};
constexpr int kKnownCycle = 3;

// Checked at compile time: each of the 60 places must survive being split into stem and branch and
// joined again.
constexpr bool EveryPlaceComesBackFromItsStemAndBranch() {
    for (int cycle = 0; cycle < 60; ++cycle)
        if (StemBranchOf(cycle % 10, cycle % 12).cycle != cycle) return false;
    return true;
}
static_assert(EveryPlaceComesBackFromItsStemAndBranch());

}  // namespace

// at() throws std::out_of_range for an index outside the table, a negative one included.
std::string_view StemName(int stem) { return kStems.at(stem); }
std::string_view BranchName(int branch) { return kBranches.at(branch); }
std::string_view ZodiacAnimal(int branch) { return kAnimals.at(branch); }

std::optional<int> ZodiacBranchNamed(std::string_view animal) {
    for (int branch = 0; branch < 12; ++branch)
        if (kAnimals[static_cast<std::size_t>(branch)] == animal) return branch;
    return std::nullopt;
}

StemBranch DayStemBranch(sys_days day) {
    // The second remainder lifts days before the known one into 0 to 59: 28 December 2012 gives -4
    // + 3 = -1, hence 59, 癸亥.
    const auto offset = (day - kKnownDay).count() + kKnownCycle;
    return StemBranch{static_cast<int>(((offset % 60) + 60) % 60)};
}

std::string_view Nayin(StemBranch sb) { return kNayin.at(sb.cycle / 2); }

}  // namespace lunova::calendar
