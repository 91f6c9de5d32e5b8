// Whose public holidays a schedule holds: mainland China's, as the State
// Council announces them, or Hong Kong's general holidays or Taiwan's national
// holidays, as their laws lay them down.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lunova::calendar {

enum class Region { Mainland, HongKong, Taiwan };

struct RegionChoice {
    std::string_view name;   // cn, hk or tw: the value of --region and of a holiday file's fourth column
    Region region;
    std::string_view label;  // 中国大陆, 香港, 台湾
};

// Every region, the mainland first: the default.
std::span<const RegionChoice> Regions();

std::optional<Region> RegionNamed(std::string_view name);
std::string_view RegionName(Region region);
std::string_view RegionLabel(Region region);

}  // namespace lunova::calendar
