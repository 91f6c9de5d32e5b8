#include "MonthCalendar.h"

#include "DateCn.h"
#include "FactsText.h"
#include "Festivals.h"
#include "SolarTerms.h"

namespace lunova::present {

using namespace std::chrono;

sys_days FirstDayShown(year_month month, WeekStart start) {
    const sys_days first{month / day{1}};
    const weekday opening = start == WeekStart::Monday ? Monday : Sunday;
    return first - (weekday{first} - opening);
}

int WeeksOf(year_month month, WeekStart start) {
    const sys_days final{month / std::chrono::last};
    return static_cast<int>((final - FirstDayShown(month, start)).count()) / 7 + 1;
}

namespace {

bool IsGregorianFestival(std::string_view name) {
    const calendar::Festival* festival = calendar::FestivalNamed(name);
    return festival && festival->rule == calendar::FestivalRule::Gregorian;
}

}  // namespace

MonthCellText CellTextOf(const calendar::DayFacts& facts) {
    using Kind = MonthCellText::Kind;
    // Hong Kong's and Taiwan's holidays (国庆日 on 10 October) are none of the almanac's festivals,
    // whose Gregorian ones are the mainland's (建党节 on 1 July): on their day off the region's
    // holiday names the day before those, the lunar festivals (春节, 中秋节) still first.
    if (facts.holidayRegion != calendar::Region::Mainland && facts.shift == calendar::Shift::Off &&
        !facts.holiday.empty()) {
        for (const std::string_view festival : facts.festivals)
            if (!IsGregorianFestival(festival)) return {std::string(festival), Kind::Festival};
        return {std::string(facts.holiday), Kind::Festival};
    }
    if (!facts.festivals.empty()) return {std::string(facts.festivals.front()), Kind::Festival};
    if (facts.term) return {std::string(calendar::SolarTermName(facts.term->index)), Kind::Term};
    if (facts.lunar.day == 1) return {calendar::CustomaryMonthText(facts.lunar), Kind::LunarMonth};
    return {calendar::LunarDayText(facts.lunar.day), Kind::LunarDay};
}

std::string MonthHeading(year_month month, HeadingDetail detail) {
    const sys_days first{month / day{1}};
    const sys_days final{month / std::chrono::last};
    std::string heading = std::to_string(static_cast<int>(month.year())) + "年" +
                          std::to_string(static_cast<unsigned>(month.month())) + "月";
    const auto a = calendar::FactsOf(first);
    const auto b = calendar::FactsOf(final);
    if (!a || !b) return heading;
    // A terminal may draw the em dash, of ambiguous width, one column wide or
    // two; the full-width tilde is two wide in every one.
    const std::string between = detail == HeadingDetail::Brief ? "～" : "—";
    const auto span = [&](std::string from, std::string to) { return from == to ? from : from + between + to; };
    heading += "　农历" + span(calendar::CustomaryMonthText(a->lunar), calendar::CustomaryMonthText(b->lunar));
    heading += "　" + span(StemBranchText(a->year) + "年", StemBranchText(b->year) + "年");
    if (detail == HeadingDetail::Full)
        heading += "　" + span(StemBranchText(a->month) + "月", StemBranchText(b->month) + "月");
    return heading;
}

std::string CellSentence(const calendar::DayFacts& facts) {
    const year_month_day ymd{facts.day};
    std::string sentence = "公历" + std::to_string(static_cast<int>(ymd.year())) + "年" +
                           std::to_string(static_cast<unsigned>(ymd.month())) + "月" +
                           std::to_string(static_cast<unsigned>(ymd.day())) + "日 " + WeekdayText(facts.weekday) +
                           " 农历" + calendar::CustomaryLunarDateText(facts.lunar);
    for (const std::string_view festival : facts.festivals) (sentence += ' ') += festival;
    if (facts.term) (sentence += ' ') += calendar::SolarTermName(facts.term->index);
    // 春节 names its holiday already; 国庆节 on 3 October, or 清明 beside 清明节, does not.
    bool named = facts.holiday.empty();
    for (const std::string_view festival : facts.festivals) named = named || festival.starts_with(facts.holiday);
    if (!named) (sentence += ' ') += facts.holiday;
    if (facts.shift != calendar::Shift::None) (sentence += ' ') += calendar::ShiftName(facts.shift);
    return sentence;
}

}  // namespace lunova::present
