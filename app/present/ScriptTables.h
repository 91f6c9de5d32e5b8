// OpenCC's dictionaries cut down, at build time, to the entries that text
// written in Lunova's own characters can meet: every character found in its
// sources and data (the almanac's names, labels, messages) and every character
// OpenCC turns them into. Text made only of those characters converts through
// these tables exactly as through OpenCC, and opens no dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lunova::present {

// Where an entry's key and value stand in its dictionary's text: offsets,
// which ask nothing of the loader, where pointers would be relocated at every start.
struct TableEntry {
    std::uint32_t keyAt;
    std::uint32_t valueAt;  // OpenCC's first choice
    std::uint16_t keySize;
    std::uint16_t valueSize;
};

// One dictionary, its entries sorted by key bytes.
struct TableDict {
    std::span<const TableEntry> entries;
    std::size_t longestKey;  // in bytes
    const char* text;        // the keys and values

    std::string_view Key(const TableEntry& entry) const { return {text + entry.keyAt, entry.keySize}; }
    std::string_view Value(const TableEntry& entry) const { return {text + entry.valueAt, entry.valueSize}; }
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
