#include "SolarMonth.h"

#include "SolarTermTable.h"

namespace lunova::calendar {

namespace {

constexpr int kLiChun = 2;

// termIndex: an even term, 0 小寒 … 22 大雪.
constexpr int MonthBranchOpenedBy(int termIndex) { return (termIndex / 2 + 1) % 12; }

// 五虎遁: the 寅 month of a year with stem s has stem 2s + 2 (甲己 years open
// with 丙寅, 乙庚 戊寅, 丙辛 庚寅, 丁壬 壬寅, 戊癸 甲寅), and each later month
// takes the next stem, on through 子 and 丑 at the end of the solar year.
StemBranch MonthStemBranch(int solarYear, int branch) {
    const int yearStem = YearStemBranch(solarYear).Stem();
    const int monthsFromYin = (branch + 10) % 12;
    return StemBranchOf((yearStem * 2 + 2 + monthsFromYin) % 10, branch);
}

}  // namespace

std::optional<SolarMonth> SolarMonthOf(std::chrono::sys_days day) {
    auto opening = TermInProgress(day);
    if (opening && opening->index % 2 != 0) opening = FindTabulatedTerm(opening->year, opening->index - 1);
    if (!opening) return std::nullopt;
    const auto next = FindTabulatedTerm(opening->year, opening->index + 2);
    if (!next) return std::nullopt;
    const int branch = MonthBranchOpenedBy(opening->index);
    // 小寒 opens 丑, the last month of the solar year begun at the 立春 before.
    const int solarYear = opening->index < kLiChun ? opening->year - 1 : opening->year;
    return SolarMonth{branch, solarYear, MonthStemBranch(solarYear, branch), opening->day, next->day};
}

}  // namespace lunova::calendar
