#include "KeptTexts.h"

namespace lunova::present {


const KeptTexts::Kept& KeptTexts::Keep(std::string_view text, std::string converted) {
    // Half full, a search still ends soon.
    if (slots_.empty() || texts_.size() >= kSlots / 2) {
        slots_.assign(kSlots, Slot{});
        texts_.clear();
    }
    const Ends ends = EndsOf(text);
    std::size_t at = SlotOf(ends);
    for (; slots_[at].text != 0; at = (at + 1) & (kSlots - 1))
        if (Holds(slots_[at], ends, text)) return texts_[slots_[at].text - 1];
    const bool same = converted == text;
    texts_.push_back(Kept{std::string(text), std::move(converted), same});
    slots_[at] = Slot{ends, static_cast<std::uint32_t>(texts_.size())};
    return texts_.back();
}

}  // namespace lunova::present
