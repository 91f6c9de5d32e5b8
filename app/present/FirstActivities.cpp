#include "FirstActivities.h"

#include "NameList.h"

#include <algorithm>

namespace lunova::present {

void AppendFirstActivities(std::string& out, std::string_view names, const std::vector<std::string>& leftOut) {
    int count = 0;
    calendar::AnyName(names, [&](std::string_view name) {
        if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) return false;
        if (count++ > 0) out += ' ';
        out += name;
        return count == kFirstActivities;
    });
}

}  // namespace lunova::present
