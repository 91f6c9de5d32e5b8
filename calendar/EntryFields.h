// The fields of a day's almanac entry, each once: its label, its JSON key,
// how its text is written and the group it stands in. The engine fills them
// (Almanac.cpp), the store keeps them as the columns after 编号 and 公历, and
// the detail, the day card and every output walk this table in its order.
#pragma once

#include <cstddef>
#include <string_view>

namespace lunova::calendar {

// The fields in their stored order.
enum class EntryField { Wuxing, Chong, Yi, Ji, Pengzu, Jishen, Xiongshen };

// How a field's text is written.
enum class TextForm {
    Text,   // one text
    Names,  // names parted by spaces
};

// The groups the detail parts by rules, in its order.
enum class EntryGroup {
    Signs,       // the day's element and officer, and its clash
    Activities,  // what the day suits and what it forbids
    Gods,        // the taboos and the gods of the day
};

struct EntryFieldSpec {
    EntryField field;
    std::string_view label;  // its name, which is also its stored column's (UTF-8)
    std::string_view title;  // its name where it stands alone, as on the day card
    std::string_view key;    // its key in the JSON day object
    TextForm form;
    EntryGroup group;
};

inline constexpr EntryFieldSpec kEntryFields[] = {
    {EntryField::Wuxing, "五行", "五行", "wuxing", TextForm::Text, EntryGroup::Signs},
    {EntryField::Chong, "冲", "冲煞", "chong", TextForm::Text, EntryGroup::Signs},
    {EntryField::Yi, "宜", "宜", "yi", TextForm::Names, EntryGroup::Activities},
    {EntryField::Ji, "忌", "忌", "ji", TextForm::Names, EntryGroup::Activities},
    {EntryField::Pengzu, "彭祖百忌", "彭祖百忌", "pengzu", TextForm::Text, EntryGroup::Gods},
    {EntryField::Jishen, "吉神宜趋", "吉神宜趋", "jishen", TextForm::Names, EntryGroup::Gods},
    {EntryField::Xiongshen, "凶神宜忌", "凶神宜忌", "xiongshen", TextForm::Names, EntryGroup::Gods},
};

inline constexpr std::size_t kEntryFieldCount = std::size(kEntryFields);

constexpr std::size_t Index(EntryField field) { return static_cast<std::size_t>(field); }

// Every row stands at its field's place, and the groups come in their order.
constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < kEntryFieldCount; ++i) {
        if (Index(kEntryFields[i].field) != i) return false;
        if (i > 0 && kEntryFields[i].group < kEntryFields[i - 1].group) return false;
    }
    return true;
}
static_assert(InFieldOrder(), "kEntryFields lists the fields in their order, grouped");

}  // namespace lunova::calendar
