#include "Clash.h"

#include <array>

namespace lunova::calendar {

namespace {

constexpr std::array<std::string_view, 12> kShaDirections = {"南", "东", "北", "西", "南", "东",
                                                             "北", "西", "南", "东", "北", "西"};

}  // namespace

std::string ClashText(StemBranch sb) {
    const int opposite = (sb.Branch() + 6) % 12;
    const int stem = (sb.Stem() + 4) % 10;
    std::string text = "冲";
    text.append(ZodiacAnimal(opposite)).append("(").append(StemName(stem)).append(BranchName(opposite)).append(")");
    return text;
}

std::string_view ShaDirection(int branch) { return kShaDirections.at(static_cast<std::size_t>(branch)); }

}  // namespace lunova::calendar
