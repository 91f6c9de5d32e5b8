#include "KeptTexts.h"

#include <algorithm>

namespace lunova::present {

KeptTexts::Found KeptTexts::Keep(std::string_view text, std::string converted) {
    // Half full, a search still ends soon.
    if (texts_.size() >= slots_.size() / 2) MakeRoom();
    const Ends ends = EndsOf(text);
    std::size_t at = SlotOf(ends);
    for (; slots_[at].text != 0; at = After(at))
        if (Holds(slots_[at], ends, text)) return {&texts_[slots_[at].text - 1].second, slots_[at].same};
    const bool same = converted == text;
    texts_.emplace_back(std::string(text), std::move(converted));
    slots_[at] = Slot{ends, static_cast<std::uint32_t>(texts_.size()), same};
    return {&texts_.back().second, same};
}

void KeptTexts::MakeRoom() {
    if (slots_.size() >= kMostSlots) {
        slots_.assign(kFewestSlots, Slot{});
        texts_.clear();
        return;
    }
    std::vector<Slot> kept(std::max(kFewestSlots, slots_.size() * 2));
    slots_.swap(kept);
    for (const Slot& slot : kept) {
        if (slot.text == 0) continue;
        std::size_t at = SlotOf(slot.ends);
        while (slots_[at].text != 0) at = After(at);
        slots_[at] = slot;
    }
}

}  // namespace lunova::present
