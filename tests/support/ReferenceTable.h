// Reads the tab-separated reference tables kept beside the tests.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace lunova::testing {

struct ReferenceTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int Column(const std::string& name) const;  // throws when absent
};

// Loads `name` from the test data folder; throws when it cannot be read.
ReferenceTable LoadReferenceTable(const std::string& name);

// "YYYY-MM-DD" to a day; throws on anything else.
std::chrono::sys_days ParseIsoDay(const std::string& text);

// "YYYY-MM-DD HH:MM:SS" in China Standard Time (UTC+8), as the reference
// tables write instants, to UTC.
std::chrono::sys_seconds ParseChinaTime(const std::string& text);

// A cell's parts between separators, empty ones left out: "祭祀  安葬" split at
// ' ' gives 祭祀 and 安葬.
std::vector<std::string> SplitCell(const std::string& text, char separator);

}  // namespace lunova::testing
