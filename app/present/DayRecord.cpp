#include "DayRecord.h"

#include "DateCn.h"
#include "UserHolidays.h"


namespace lunova::present {

using namespace std::chrono;

DayRecord::DayRecord(sys_days day) : day_(day) {}

DayRecord::DayRecord(sys_days day, const store::DayTexts& texts) : day_(day) { Assign(day, texts); }

void DayRecord::Assign(sys_days day, const store::DayTexts& texts) {
    day_ = day;
    for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields)
        entry_.Text(spec.field).assign(texts[store::ColumnOf(spec.field)]);
    entryRead_ = true;
    factsWorkedOut_ = false;
    facts_.reset();
    lunarWorkedOut_ = false;
    lunar_.reset();
}

void DayRecord::ReadEntry() const {
    entryRead_ = true;
    if (auto entry = calendar::EntryOfDay(day_)) entry_ = std::move(*entry);
}

std::string_view DayRecord::Text(calendar::EntryField field) const {
    if (!entryRead_) ReadEntry();
    return entry_.Text(field);
}

std::string_view DayRecord::Text(store::AlmanacColumn column) const {
    return store::IsEntryColumn(column) ? Text(store::FieldOf(column)) : std::string_view();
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
