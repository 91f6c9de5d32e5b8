#include "KeptTexts.h"

namespace lunova::present {


KeptTexts::Found KeptTexts::Keep(std::string_view text, std::string converted) {
    // Half full, a search still ends soon.
    if (slots_.empty() || texts_.size() >= kSlots / 2) {
        slots_.assign(kSlots, Slot{});
        texts_.clear();
    }
    const Ends ends = EndsOf(text);
    std::size_t at = SlotOf(ends);
    for (; slots_[at].text != 0; at = (at + 1) & (kSlots - 1))
        if (Holds(slots_[at], ends, text)) return {&texts_[slots_[at].text - 1].second, slots_[at].same};
    const bool same = converted == text;
    texts_.emplace_back(std::string(text), std::move(converted));
    slots_[at] = Slot{ends, static_cast<std::uint32_t>(texts_.size()), same};
    return {&texts_.back().second, same};
}

}  // namespace lunova::present
