#include "DayChooser.h"

#include "Almanac.h"
#include "MonthTable.h"
#include "NameList.h"
#include "OfficerGods.h"
#include "Sexagenary.h"
#include "SolarMonth.h"

#include <algorithm>
#include <array>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

bool Suits(const MonthTableEntry& texts, const DayChoice& choice) {
    return std::all_of(choice.activities.begin(), choice.activities.end(), [&](const std::string& activity) {
        return HasName(texts.yi, activity) && !(choice.notAmongJi && HasName(texts.ji, activity));
    });
}

// Whether the month table's texts suit the choice, by the solar month's branch
// and the day's place in the cycle: 720 answers that every day then looks up.
using SuitingTexts = std::array<std::array<bool, 60>, 12>;

SuitingTexts TextsThatSuit(const DayChoice& choice) {
    SuitingTexts suits{};
    for (int branch = 0; branch < 12; ++branch)
        for (int cycle = 0; cycle < 60; ++cycle)
            suits[static_cast<std::size_t>(branch)][static_cast<std::size_t>(cycle)] =
                Suits(MonthTableLookup(branch, StemBranch{cycle}), choice);
    return suits;
}

// The day branches whose clash falls on one of the animals: a 申 day clashes 虎.
std::array<bool, 12> ClashingBranches(const std::vector<int>& animals) {
    std::array<bool, 12> clashing{};
    for (const int animal : animals)
        if (animal >= 0 && animal < 12) clashing[static_cast<std::size_t>((animal + 6) % 12)] = true;
    return clashing;
}

}  // namespace

std::vector<sys_days> ChosenDates(const DayChoice& choice) {
    std::vector<sys_days> chosen;
    const sys_days first = std::max(choice.first, kFirstAlmanacDay);
    const sys_days last = std::min(choice.last, kLastAlmanacDay);
    if (first > last) return chosen;
    const SuitingTexts suits = TextsThatSuit(choice);
    const std::array<bool, 12> clashing = ClashingBranches(choice.avoidClash);

    // Month by month, so that the month's branch is read once.
    for (sys_days day = first; day <= last;) {
        const auto month = SolarMonthOf(day);
        if (!month) break;
        const sys_days end = std::min(month->next - days{1}, last);
        if (end < day) break;  // a month that did not move on would never end the walk
        const auto& suitsInMonth = suits[static_cast<std::size_t>(month->branch)];
        for (; day <= end; day += days{1}) {
            const StemBranch sb = DayStemBranch(day);
            if (clashing[static_cast<std::size_t>(sb.Branch())]) continue;
            if (!suitsInMonth[static_cast<std::size_t>(sb.cycle)]) continue;
            if (choice.weekendsOnly && weekday{day}.iso_encoding() < 6) continue;
            if (choice.daysOffBy && !choice.daysOffBy->DayOff(day)) continue;
            if (choice.huangdaoOnly && !OfficerGodOn(month->branch, sb.Branch()).huangdao) continue;
            chosen.push_back(day);
        }
    }
    return chosen;
}

}  // namespace lunova::calendar
