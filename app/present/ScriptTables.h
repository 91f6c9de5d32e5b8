// OpenCC's dictionaries cut down, at build time, to the entries that text
// written in Lunova's own characters can meet: every character found in its
// sources and data (the almanac's names, labels, messages) and every character
// OpenCC turns them into. Text made only of those characters converts through
// these tables exactly as through OpenCC, and opens no dictionary.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace lunova::present {

struct TableEntry {
    std::string_view key;
    std::string_view value;  // OpenCC's first choice
};

// One dictionary, its entries sorted by key bytes.
struct TableDict {
    std::span<const TableEntry> entries;
    std::size_t longestKey;  // in bytes
};

// A step of OpenCC's conversion chain: a group of dictionaries, where the first
// that matches a text's start decides.
struct TableStage {
    std::span<const TableDict> group;
};

struct ScriptTable {
    std::string_view config;  // OpenCC's configuration it stands for, s2t.json say
    TableDict segmentation;
    std::span<const TableStage> chain;
};

// The characters the tables cover besides ASCII, as code points in order.
std::span<const char32_t> TabledCharacters();

// The ASCII characters found in some dictionary's key (the U of U盤); no key
// is ASCII alone. Text parted by any other ASCII character converts part by part.
std::string_view AsciiInKeys();

// The table of an OpenCC configuration; none for one not tabulated.
const ScriptTable* TableOf(std::string_view config);

}  // namespace lunova::present
