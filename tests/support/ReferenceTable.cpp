/*
 * Turns tab-separated text into rows of string cells, with separate converters for cells that hold
 * days, instants or lists. Loading takes the first line as the header and holds each later row to
 * its width, so an index looked up once by column name fits every row. Cells stay text until a
 * caller converts them.
 */
#include "ReferenceTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lunova::testing {

namespace {

// Keeps empty fields, so columns stay aligned: "a\t\tb" gives "a", "" and "b".
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        // After the last tab, find gives npos; the huge count is then cut to the rest of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

}  // namespace

int ReferenceTable::Column(const std::string& name) const {
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) throw std::runtime_error("no column " + name);
    return static_cast<int>(it - header.begin());
}

ReferenceTable LoadReferenceTable(const std::string& name) {
    std::ifstream in(std::string(LUNOVA_TEST_DATA_DIR) + "/" + name);
    if (!in) throw std::runtime_error("cannot read " + name);
    ReferenceTable table;
    std::string line;
    std::getline(in, line);
    table.header = SplitTabs(line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        table.rows.push_back(SplitTabs(line));
        if (table.rows.back().size() != table.header.size())
            throw std::runtime_error(name + ": ragged row " + line);
    }
    return table;
}

std::chrono::sys_days ParseIsoDay(const std::string& text) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char dash1 = 0;
    char dash2 = 0;
    std::istringstream in(text);
    in >> y >> dash1 >> m >> dash2 >> d;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // ok() rejects days the calendar lacks, such as 2013-02-30.
    if (!in || dash1 != '-' || dash2 != '-' || !ymd.ok()) throw std::runtime_error("bad day " + text);
    return std::chrono::sys_days{ymd};
}

std::chrono::sys_seconds ParseChinaTime(const std::string& text) {
    using namespace std::chrono;
    const sys_days day = ParseIsoDay(text.substr(0, 10));
    // Subtracting eight hours can cross midnight: 2013-01-01 05:00:00 becomes 2012-12-31 21:00:00
    // UTC.
    return day + hours{std::stoi(text.substr(11, 2))} + minutes{std::stoi(text.substr(14, 2))} +
           seconds{std::stoi(text.substr(17, 2))} - hours{8};
}

std::vector<std::string> SplitCell(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    // Unlike SplitTabs, drops empty parts, so repeated separators count as one.
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace lunova::testing
