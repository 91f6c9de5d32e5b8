#include "TabledScript.h"

#include "Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace lunova::present {

namespace {

struct Match {
    std::string_view key;
    std::string_view value;
};

// The longest key the text starts with, as OpenCC's dictionaries match. The
// keys that start with a text stand together, before the text followed by
// 0xFF, a byte UTF-8 never has; a character more narrows them down.
std::optional<Match> LongestMatch(const TableDict& dict, std::string_view text) {
    const auto byKey = [&dict](const TableEntry& entry, std::string_view key) { return dict.Key(entry) < key; };
    std::optional<Match> match;
    auto begin = dict.entries.begin();
    auto end = dict.entries.end();
    std::string past;
    for (std::size_t length = 0; length < text.size() && length < dict.longestKey;) {
        length += calendar::Utf8LeadSize(static_cast<unsigned char>(text[length]));
        if (length > text.size()) break;
        const std::string_view prefix = text.substr(0, length);
        begin = std::lower_bound(begin, end, prefix, byKey);
        past.assign(prefix);
        past += '\xFF';
        end = std::lower_bound(begin, end, std::string_view(past), byKey);
        if (begin == end) break;
        if (dict.Key(*begin) == prefix) match = Match{prefix, dict.Value(*begin)};
    }
    return match;
}

// A group's match is its first dictionary's that has one.
std::optional<Match> GroupMatch(const TableStage& stage, std::string_view text) {
    for (const TableDict& dict : stage.group)
        if (const std::optional<Match> match = LongestMatch(dict, text)) return match;
    return std::nullopt;
}

// The text in longest matches, the characters between them kept together.
std::vector<std::string> Segments(const TableDict& dict, std::string_view text) {
    std::vector<std::string> segments;
    std::string unmatched;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<Match> match = LongestMatch(dict, text.substr(at))) {
            if (!unmatched.empty()) segments.push_back(std::move(unmatched));
            unmatched.clear();
            segments.emplace_back(match->key);
            at += match->key.size();
        } else {
            const std::size_t length = calendar::Utf8LeadSize(static_cast<unsigned char>(text[at]));
            unmatched += text.substr(at, length);
            at += length;
        }
    }
    if (!unmatched.empty()) segments.push_back(std::move(unmatched));
    return segments;
}

std::string Converted(const TableStage& stage, std::string_view segment) {
    std::string text;
    for (std::size_t at = 0; at < segment.size();) {
        if (const std::optional<Match> match = GroupMatch(stage, segment.substr(at))) {
            text += match->value;
            at += match->key.size();
        } else {
            const std::size_t length = calendar::Utf8LeadSize(static_cast<unsigned char>(segment[at]));
            text += segment.substr(at, length);
            at += length;
        }
    }
    return text;
}

}  // namespace

bool TablesCover(std::string_view text) {
    const std::span<const char32_t> covered = TabledCharacters();
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = calendar::Utf8LeadSize(lead);
        if (length > 1) {
            if (at + length > text.size()) return false;
            const char32_t point = calendar::Utf8CodePoint(text.substr(at, length));
            if (!std::binary_search(covered.begin(), covered.end(), point)) return false;
        } else if (lead >= 0x80) {
            return false;  // not UTF-8: OpenCC's to judge
        }
        at += length;
    }
    return true;
}

std::string TabledConversion(const ScriptTable& table, std::string_view text) {
    std::vector<std::string> segments = Segments(table.segmentation, text);
    for (const TableStage& stage : table.chain)
        for (std::string& segment : segments) segment = Converted(stage, segment);
    std::string converted;
    for (const std::string& segment : segments) converted += segment;
    return converted;
}

}  // namespace lunova::present
