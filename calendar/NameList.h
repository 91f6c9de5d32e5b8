// The almanac's lists of names (宜, 忌, the deities) are names parted by
// spaces; runs of spaces part no empty names.
#pragma once

#include <string_view>

namespace lunova::calendar {

// Calls each(name) for every name of the list, in order, until it gives true;
// gives whether one did.
template <class Each>
bool AnyName(std::string_view list, Each each) {
    while (!list.empty()) {
        const auto space = list.find(' ');
        const std::string_view name = list.substr(0, space);
        if (!name.empty() && each(name)) return true;
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return false;
}

// Whether the list holds `wanted` as a whole name: 嫁 is not in "嫁娶 祭祀".
inline bool HasName(std::string_view list, std::string_view wanted) {
    return AnyName(list, [wanted](std::string_view name) { return name == wanted; });
}

}  // namespace lunova::calendar
