#include "DayFacts.h"

#include "Almanac.h"
#include "ChinaStandardTime.h"
#include "DayGods.h"
#include "Festivals.h"
#include "Mansions.h"
#include "OfficerGods.h"
#include "SolarMonth.h"
#include "SolarTermTable.h"

#include <cstdio>

namespace lunova::calendar {

using namespace std::chrono;

std::optional<DayFacts> FactsOf(sys_days day, const HolidaySchedule& holidays) {
    if (!InAlmanacRange(day)) return std::nullopt;
    const auto lunar = LunarDateOf(day);
    const auto month = SolarMonthOf(day);
    const auto term = TermInProgress(day);
    if (!lunar || !month || !term) return std::nullopt;
    const auto next = FindTabulatedTerm(term->year, term->index + 1);
    if (!next) return std::nullopt;

    DayFacts facts;
    facts.day = day;
    facts.weekday = static_cast<int>(weekday{day}.iso_encoding());
    facts.lunar = *lunar;
    // The year's stem-branch and animal turn with the lunar year, on 正月初一.
    facts.year = YearStemBranch(lunar->year);
    facts.zodiac = ZodiacAnimal(facts.year.Branch());
    facts.month = month->stemBranch;
    facts.dayCycle = DayStemBranch(day);
    if (term->day == day) facts.term = TermOnDay{term->index, term->instant};
    facts.termInProgress = term->index;
    facts.daysSinceTerm = static_cast<int>((day - term->day).count());
    facts.nextTerm = next->index;
    facts.daysToNextTerm = static_cast<int>((next->day - day).count());
    facts.festivals = FestivalsOn(day, *lunar, facts.term ? std::optional<int>(term->index) : std::nullopt);
    facts.nextFestival = NextFestivalAfter(day, *lunar);
    const HolidaySchedule::Entry holiday = holidays.Of(day);
    facts.holiday = holiday.holiday;
    facts.shift = holiday.shift;
    facts.holidayRegion = holidays.ForRegion();
    const OfficerGod god = OfficerGodOn(month->branch, facts.dayCycle.Branch());
    facts.dayGod = god.name;
    facts.huangdao = god.huangdao;
    const Mansion mansion = MansionOf(day);
    facts.mansion = mansion.name;
    facts.mansionLucky = mansion.lucky;
    facts.fetalGod = FetalGod(facts.dayCycle);
    facts.joyDirection = JoyDirection(facts.dayCycle.Stem());
    facts.fortuneDirection = FortuneDirection(facts.dayCycle.Stem());
    facts.wealthDirection = WealthDirection(facts.dayCycle.Stem());
    facts.hours = DoubleHoursOf(facts.dayCycle);
    return facts;
}

std::string ChinaStandardTimeText(sys_seconds instant) {
    const sys_seconds local = instant + kChinaStandardTime;
    const sys_days day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{local - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d+08:00", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace lunova::calendar
