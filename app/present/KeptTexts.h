// Short texts and what each was converted to, found again fast: an export
// converts the same thousand-odd names ten million times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lunova::present {

class KeptTexts {
public:
    struct Found {
        const std::string* converted;  // none when the text was not kept
        bool same;                     // converted as it was
    };

    // What `text` was kept as.
    Found Find(std::string_view text) const;
    // Keeps `text` as `converted`; past some tens of thousands of texts, all
    // that was kept is dropped and gathered anew.
    Found Keep(std::string_view text, std::string converted);

private:
    // A text's first and last eight bytes, which for sixteen bytes or fewer
    // (a name of five characters) are the whole text.
    struct Ends {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::size_t size = 0;
        bool operator==(const Ends&) const = default;
    };
    struct Slot {
        Ends ends;
        std::uint32_t text = 0;  // one past its place in texts_; 0 when free
        bool same = false;       // here, as most texts are: no look further
    };
    static constexpr std::size_t kFewestSlots = std::size_t{1} << 12;
    static constexpr std::size_t kMostSlots = std::size_t{1} << 16;

    static Ends EndsOf(std::string_view text);
    static std::size_t HashOf(const Ends& ends);
    // Where a search for the text begins, and the slot after `at`.
    std::size_t SlotOf(const Ends& ends) const { return HashOf(ends) & (slots_.size() - 1); }
    std::size_t After(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
    // Room for more texts: twice the slots, or none kept when there are the most.
    void MakeRoom();
    bool Holds(const Slot& slot, const Ends& ends, std::string_view text) const;

    std::vector<Slot> slots_;
    std::vector<std::pair<std::string, std::string>> texts_;  // each text and what it came to
};

inline KeptTexts::Ends KeptTexts::EndsOf(std::string_view text) {
    Ends ends;
    ends.size = text.size();
    const char* bytes = text.data();
    const std::size_t size = text.size();
    // Windows that overlap cover every byte, and with the size tell texts apart.
    if (size >= 8) {
        std::memcpy(&ends.first, bytes, 8);
        std::memcpy(&ends.last, bytes + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + size - 4, 4);
        ends.first = head | std::uint64_t{tail} << 32;
    } else if (size > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])}; };
        ends.first = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
    }
    return ends;
}

inline std::size_t KeptTexts::HashOf(const Ends& ends) {
    std::uint64_t hash = (ends.first ^ (ends.last * 0x9E3779B97F4A7C15u) ^ ends.size) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 29;
    return static_cast<std::size_t>(hash);
}

inline bool KeptTexts::Holds(const Slot& slot, const Ends& ends, std::string_view text) const {
    return slot.ends == ends && (text.size() <= 16 || texts_[slot.text - 1].first == text);
}

inline KeptTexts::Found KeptTexts::Find(std::string_view text) const {
    if (slots_.empty()) return {nullptr, false};
    const Ends ends = EndsOf(text);
    for (std::size_t at = SlotOf(ends);; at = After(at)) {
        const Slot& slot = slots_[at];
        if (slot.text == 0) return {nullptr, false};
        if (Holds(slot, ends, text)) return {&texts_[slot.text - 1].second, slot.same};
    }
}

}  // namespace lunova::present
