// The first few activities that suit a day, as the month sheet's cells and the
// calendar file's summaries name them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

inline constexpr int kFirstActivities = 3;

// Appends the first kFirstActivities names of `names` (names parted by
// spaces), but those in `leftOut`, parted by spaces.
void AppendFirstActivities(std::string& out, std::string_view names, const std::vector<std::string>& leftOut = {});

}  // namespace lunova::present
