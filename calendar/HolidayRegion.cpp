#include "HolidayRegion.h"

namespace lunova::calendar {

namespace {

constexpr RegionChoice kRegions[] = {
    {"cn", Region::Mainland, "中国大陆"},
    {"hk", Region::HongKong, "香港"},
    {"tw", Region::Taiwan, "台湾"},
};

// The region's row; the mainland's for none.
const RegionChoice& ChoiceOf(Region region) {
    for (const RegionChoice& choice : kRegions)
        if (choice.region == region) return choice;
    return kRegions[0];
}

}  // namespace

std::span<const RegionChoice> Regions() { return kRegions; }

std::optional<Region> RegionNamed(std::string_view name) {
    for (const RegionChoice& choice : kRegions)
        if (choice.name == name) return choice.region;
    return std::nullopt;
}

std::string_view RegionName(Region region) { return ChoiceOf(region).name; }

std::string_view RegionLabel(Region region) { return ChoiceOf(region).label; }

}  // namespace lunova::calendar
