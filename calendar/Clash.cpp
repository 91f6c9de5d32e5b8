/*
 * Builds the sixty clash texts on first use and hands out views of them; the 煞 direction is read
 * from a table by branch.
 */
#include "Clash.h"

#include <array>
#include <string>

namespace lunova::calendar {

namespace {

constexpr std::array<std::string_view, 12> kShaDirections = {"南", "东", "北", "西", "南", "东",
                                                             "北", "西", "南", "东", "北", "西"};

}  // namespace

std::string_view ClashText(StemBranch sb) {
    // Static because the views returned point into these strings, which must outlive the call.
    static const std::array<std::string, 60> texts = [] {
        std::array<std::string, 60> made;
        for (int cycle = 0; cycle < 60; ++cycle) {
            const StemBranch place{cycle};
            // For 庚子, branch 0 gives 6 (午) and stem 6 gives 10 % 10 = 0 (甲).
            const int opposite = (place.Branch() + 6) % 12;
            const int stem = (place.Stem() + 4) % 10;
            std::string& text = made[static_cast<std::size_t>(cycle)];
            text = "冲";
            text.append(ZodiacAnimal(opposite)).append("(").append(StemName(stem)).append(BranchName(opposite)).append(")");
        }
        return made;
    }();
    return texts[static_cast<std::size_t>(sb.cycle)];
}

std::string_view ShaDirection(int branch) { return kShaDirections.at(static_cast<std::size_t>(branch)); }

}  // namespace lunova::calendar
