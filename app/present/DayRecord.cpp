#include "DayRecord.h"

#include "Almanac.h"
#include "DateCn.h"
#include "UserHolidays.h"


namespace lunova::present {

using namespace std::chrono;

DayRecord::DayRecord(sys_days day) : day_(day) {}

DayRecord::DayRecord(sys_days day, const store::DayTexts& texts) : day_(day) { Assign(day, texts); }

void DayRecord::Assign(sys_days day, const store::DayTexts& texts) {
    day_ = day;
    for (int t = 0; t < kTextCount; ++t) texts_[static_cast<std::size_t>(t)].assign(texts[store::kFirstTextColumn + t]);
    entryRead_ = true;
    factsWorkedOut_ = false;
    facts_.reset();
    lunarWorkedOut_ = false;
    lunar_.reset();
}

// The engine's texts in the table's order of columns.
void DayRecord::ReadEntry() const {
    entryRead_ = true;
    auto entry = calendar::EntryOfDay(day_);
    if (!entry) return;
    std::string* const columns[kTextCount] = {&entry->wuxing, &entry->chong,  &entry->yi,       &entry->ji,
                                              &entry->pengzu, &entry->jishen, &entry->xiongshen};
    for (int t = 0; t < kTextCount; ++t) texts_[static_cast<std::size_t>(t)] = std::move(*columns[t]);
}

std::string_view DayRecord::Text(store::AlmanacColumn column) const {
    if (column < store::kFirstTextColumn || column >= store::kAlmanacColumnCount) return {};
    if (!entryRead_) ReadEntry();
    return texts_[static_cast<std::size_t>(column - store::kFirstTextColumn)];
}

const calendar::DayFacts* DayRecord::Facts() const {
    if (!factsWorkedOut_) {
        facts_ = calendar::FactsOf(day_, Holidays().schedule);
        factsWorkedOut_ = true;
    }
    return facts_ ? &*facts_ : nullptr;
}

const calendar::LunarDate* DayRecord::Lunar() const {
    if (factsWorkedOut_) return facts_ ? &facts_->lunar : nullptr;
    if (!lunarWorkedOut_) {
        lunar_ = calendar::LunarDateOf(day_);
        lunarWorkedOut_ = true;
    }
    return lunar_ ? &*lunar_ : nullptr;
}

std::string DayRecord::LunarText() const {
    const calendar::LunarDate* lunar = Lunar();
    return lunar ? calendar::LunarDateText(*lunar) : std::string();
}

std::string DayRecord::CustomaryLunarText() const {
    const calendar::LunarDate* lunar = Lunar();
    return lunar ? calendar::CustomaryLunarDateText(*lunar) : std::string();
}

}  // namespace lunova::present
