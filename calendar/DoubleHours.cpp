#include "DoubleHours.h"

#include "Clash.h"
#include "OfficerGods.h"

namespace lunova::calendar {

namespace {

constexpr std::array<std::string_view, 12> kStarts = {"23:00", "01:00", "03:00", "05:00", "07:00", "09:00",
                                                      "11:00", "13:00", "15:00", "17:00", "19:00", "21:00"};
constexpr std::array<std::string_view, 12> kEnds = {"00:59", "02:59", "04:59", "06:59", "08:59", "10:59",
                                                    "12:59", "14:59", "16:59", "18:59", "20:59", "22:59"};

// 五鼠遁: the 子 hour of a day with stem s has stem 2s (甲己 days 甲子, 乙庚 丙子,
// 丙辛 戊子, 丁壬 庚子, 戊癸 壬子), and each later hour the next stem.
constexpr int HourStem(int dayStem, int branch) { return (dayStem * 2 + branch) % 10; }

std::array<HourFacts, 12> HoursOf(StemBranch day) {
    std::array<HourFacts, 12> hours;
    for (int branch = 0; branch < 12; ++branch) {
        HourFacts& hour = hours[static_cast<std::size_t>(branch)];
        hour.branch = branch;
        hour.start = kStarts[static_cast<std::size_t>(branch)];
        hour.end = kEnds[static_cast<std::size_t>(branch)];
        hour.ganzhi = StemBranchOf(HourStem(day.Stem(), branch), branch);
        // The hours take their gods from the day's branch as the days take theirs from the month's.
        const OfficerGod god = OfficerGodOn(day.Branch(), branch);
        hour.god = god.name;
        hour.lucky = god.huangdao;
        hour.clash = ClashText(hour.ganzhi);
        hour.sha = ShaDirection(branch);
    }
    return hours;
}

}  // namespace

const std::array<HourFacts, 12>& DoubleHoursOf(StemBranch day) {
    static const std::array<std::array<HourFacts, 12>, 60> cycle = [] {
        std::array<std::array<HourFacts, 12>, 60> hours;
        for (int place = 0; place < 60; ++place) hours[static_cast<std::size_t>(place)] = HoursOf(StemBranch{place});
        return hours;
    }();
    return cycle[static_cast<std::size_t>(day.cycle)];
}

}  // namespace lunova::calendar
