// The sexagenary cycle: heavenly stems, earthly branches and the cycle of days.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace lunova::calendar {

// 0 甲 … 9 癸
std::string_view StemName(int stem);
// 0 子 … 11 亥
std::string_view BranchName(int branch);
// The zodiac animal of a branch: 0 鼠 … 11 猪
std::string_view ZodiacAnimal(int branch);
// The animal's branch for one of 鼠牛虎兔龙蛇马羊猴鸡狗猪; nothing for any other text.
std::optional<int> ZodiacBranchNamed(std::string_view animal);

// A place in the sixty-day cycle, 0 甲子 … 59 癸亥.
struct StemBranch {
    int cycle;

    constexpr int Stem() const { return cycle % 10; }
    constexpr int Branch() const { return cycle % 12; }
};

// The place of a stem and a branch of the same parity: 甲子 and 乙丑 exist, 甲丑 does not.
// 6s − 5b keeps s modulo 10 and b modulo 12 whenever s and b are both odd or both even.
constexpr StemBranch StemBranchOf(int stem, int branch) { return StemBranch{((6 * stem - 5 * branch) % 60 + 60) % 60}; }

// A year's place in the cycle, counted from 甲子 in 1984 (and in 4, 64, … 1924).
constexpr StemBranch YearStemBranch(int year) { return StemBranch{((year - 4) % 60 + 60) % 60}; }

// The day's place in the cycle; the cycle has run unbroken through the calendar.
StemBranch DayStemBranch(std::chrono::sys_days day);

// The nayin element of a place in the cycle, such as 海中金 for 甲子 and 乙丑.
std::string_view Nayin(StemBranch sb);

}  // namespace lunova::calendar
