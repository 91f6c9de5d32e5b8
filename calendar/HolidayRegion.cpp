#include "HolidayRegion.h"

namespace lunova::calendar {

namespace {

constexpr RegionChoice kRegions[] = {
    {"cn", Region::Mainland, "中国大陆"},
    {"hk", Region::HongKong, "香港"},
    {"tw", Region::Taiwan, "台湾"},
};

}  // namespace

std::span<const RegionChoice> Regions() { return kRegions; }

std::optional<Region> RegionNamed(std::string_view name) {
    for (const RegionChoice& choice : kRegions)
        if (choice.name == name) return choice.region;
    return std::nullopt;
}

std::string_view RegionName(Region region) {
    for (const RegionChoice& choice : kRegions)
        if (choice.region == region) return choice.name;
    return kRegions[0].name;
}

std::string_view RegionLabel(Region region) {
    for (const RegionChoice& choice : kRegions)
        if (choice.region == region) return choice.label;
    return kRegions[0].label;
}

}  // namespace lunova::calendar
