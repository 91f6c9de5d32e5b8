#include "ChosenDayColumns.h"

#include "FactsText.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

using namespace std::chrono;

// Appends what the facts say, or nothing for a day without them.
template <std::string (*Text)(const calendar::DayFacts&)>
void FromFacts(std::string& out, const DayRecord& day, DateForm) {
    if (const calendar::DayFacts* facts = day.Facts()) out += Text(*facts);
}

std::string Weekday(const calendar::DayFacts& facts) { return WeekdayText(facts.weekday); }

const ChosenDayColumn kColumns[] = {
    {"公历",
     [](std::string& out, const DayRecord& day, DateForm form) {
         const year_month_day date{day.Day()};
         out += form == DateForm::Iso ? calendar::IsoDateText(date) : calendar::ShortDateText(date);
     }},
    {"星期", FromFacts<Weekday>},
    {"农历", [](std::string& out, const DayRecord& day, DateForm) { out += day.CustomaryLunarText(); }},
    {"值神", FromFacts<DayGodAndKind>},
    {"节日", FromFacts<FestivalsText>},
    {"吉时",
     [](std::string& out, const DayRecord& day, DateForm) {
         if (const calendar::DayFacts* facts = day.Facts()) AppendLuckyHours(out, *facts);
     }},
};

}  // namespace

std::span<const ChosenDayColumn> ChosenDayColumns() { return kColumns; }

}  // namespace lunova::present
