#include "RuledHolidays.h"

#include "Easter.h"
#include "LunarDate.h"
#include "SolarTermTable.h"

#include <algorithm>
#include <set>
#include <string>

namespace lunova::calendar {

using namespace std::chrono;

namespace {

// Hong Kong's substitution rules were amended from 24 February 2012: the
// fourth day of the Lunar New Year, and the 17th of the eighth month, instead
// of the day before the New Year and the Mid-Autumn Festival itself.
constexpr int kHongKongAmendedYear = 2012;
constexpr int kFirstHongKongYear = 1999;  // the list with Labour Day and the Buddha's Birthday
constexpr int kFirstTaiwanYear = 2015;    // holidays on a Saturday or Sunday made up
// The holidays the law of 2025 added: three from that year, two from the next.
constexpr int kTaiwanAddedYear = 2025;
constexpr int kTaiwanAddedNextYear = 2026;

struct Listed {
    sys_days day;
    std::string name;
    bool newYearRun = false;  // a day of the Lunar New Year's run, whose making up has a rule of its own
};

sys_days Gregorian(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

std::optional<sys_days> Lunar(int y, int m, int d) { return DayOfLunarDate({y, m, false, d}); }

// The day of 清明, from the table of terms; nothing for a year past it.
std::optional<sys_days> QingMingDay(int y) {
    const std::optional<TabulatedTerm> term = FindTabulatedTerm(y, kQingMingTerm);
    if (!term) return std::nullopt;
    return term->day;
}

bool IsSunday(sys_days day) { return weekday{day} == Sunday; }
bool IsWeekend(sys_days day) { return weekday{day} == Saturday || weekday{day} == Sunday; }

class YearHolidays {
public:
    void Add(std::optional<sys_days> day, std::string name, bool newYearRun = false) {
        if (!day) return;
        listed_.push_back({*day, std::move(name), newYearRun});
        taken_.insert(*day);
    }
    const std::vector<Listed>& ListedDays() const { return listed_; }
    bool Taken(sys_days day) const { return taken_.contains(day); }
    // The day after `from` (or before it, `step` -1) that `free` allows and no holiday holds.
    template <class Free>
    sys_days Next(sys_days from, int step, Free free) const {
        sys_days day = from + days{step};
        while (!free(day) || Taken(day)) day += days{step};
        return day;
    }
    void Substitute(sys_days day, std::string name) {
        substitutes_.push_back({day, std::move(name), false});
        taken_.insert(day);
    }
    // Each day once, the first holiday named for it kept.
    void AppendTo(std::vector<HolidayDay>& out, Region region) const {
        std::vector<Listed> all = listed_;
        all.insert(all.end(), substitutes_.begin(), substitutes_.end());
        std::stable_sort(all.begin(), all.end(), [](const Listed& a, const Listed& b) { return a.day < b.day; });
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i == 0 || all[i].day != all[i - 1].day) out.push_back({all[i].day, Shift::Off, all[i].name, region});
    }

private:
    std::vector<Listed> listed_;
    std::vector<Listed> substitutes_;
    std::set<sys_days> taken_;
};

// The General Holidays Ordinance's list. A holiday on a Sunday, or on a day
// another holiday holds, gives the next day that is neither a Sunday nor a
// holiday; the Lunar New Year and the day following Mid-Autumn have rules of
// their own.
void AddHongKongYear(int y, std::vector<HolidayDay>& out) {
    const bool amended = y >= kHongKongAmendedYear;
    const auto newYear = Lunar(y, 1, 1);
    const auto afterMidAutumn = Lunar(y, 8, 16);
    const sys_days easter = EasterSunday(y);
    const sys_days christmas = Gregorian(y, 12, 25);
    sys_days boxing = christmas + days{1};
    if (IsSunday(boxing)) boxing += days{1};  // the first weekday after Christmas Day

    YearHolidays holidays;
    holidays.Add(Gregorian(y, 1, 1), "一月一日");
    if (newYear) {
        holidays.Add(*newYear, "农历年初一", true);
        holidays.Add(*newYear + days{1}, "农历年初二", true);
        holidays.Add(*newYear + days{2}, "农历年初三", true);
    }
    // Easter before 清明, which of the two on one day is the one moved (清明节翌日).
    holidays.Add(easter - days{2}, "耶稣受难节");
    holidays.Add(easter - days{1}, "耶稣受难节翌日");
    holidays.Add(easter + days{1}, "复活节星期一");
    holidays.Add(QingMingDay(y), "清明节");
    holidays.Add(Gregorian(y, 5, 1), "劳动节");
    holidays.Add(Lunar(y, 4, 8), "佛诞");
    holidays.Add(Lunar(y, 5, 5), "端午节");
    holidays.Add(Gregorian(y, 7, 1), "香港特别行政区成立纪念日");
    holidays.Add(afterMidAutumn, "中秋节翌日");
    holidays.Add(Gregorian(y, 10, 1), "国庆日");
    holidays.Add(Lunar(y, 9, 9), "重阳节");
    holidays.Add(christmas, "圣诞节");
    holidays.Add(boxing, "圣诞节后第一个周日");

    const auto weekday = [](sys_days day) { return !IsSunday(day); };
    if (newYear) {
        const bool onSunday = IsSunday(*newYear) || IsSunday(*newYear + days{1}) ||
                              IsSunday(*newYear + days{2});
        if (onSunday && amended) holidays.Substitute(holidays.Next(*newYear + days{2}, 1, weekday), "农历年初四");
        else if (onSunday) holidays.Substitute(*newYear - days{1}, "农历年初一的前一日");
    }
    // Of two on one day, the one listed later moves.
    std::set<sys_days> seen;
    const std::vector<Listed>& listed = holidays.ListedDays();
    for (const Listed& holiday : listed) {
        const bool shared = !seen.insert(holiday.day).second;
        if (holiday.newYearRun) continue;
        if (!shared && !IsSunday(holiday.day)) continue;
        if (afterMidAutumn && holiday.day == *afterMidAutumn && !shared) {
            if (amended) holidays.Substitute(holidays.Next(holiday.day, 1, weekday), "中秋节后第二日");
            else holidays.Substitute(holiday.day - days{1}, "中秋节");
            continue;
        }
        if (holiday.day == christmas && !shared) {
            holidays.Substitute(holidays.Next(boxing, 1, weekday), "圣诞节后第二个周日");
            continue;
        }
        holidays.Substitute(holidays.Next(holiday.day, 1, weekday), holiday.name + "翌日");
    }
    holidays.AppendTo(out, Region::HongKong);
}

// The national holidays. One on a Saturday is made up on the working day
// before it, one on a Sunday on the working day after; the days of 除夕 and
// 春节 on the working days after the run. 儿童节 on the day of 清明 moves to
// the day before, or after when that day is a Thursday.
void AddTaiwanYear(int y, std::vector<HolidayDay>& out) {
    const auto newYear = Lunar(y, 1, 1);
    const std::optional<sys_days> qingming = QingMingDay(y);
    sys_days children = Gregorian(y, 4, 4);
    if (children == qingming) children += days{weekday{children} == Thursday ? 1 : -1};

    YearHolidays holidays;
    holidays.Add(Gregorian(y, 1, 1), "开国纪念日");
    if (newYear) {
        if (y >= kTaiwanAddedNextYear) holidays.Add(*newYear - days{2}, "小年夜", true);
        holidays.Add(*newYear - days{1}, "农历除夕", true);
        for (int i = 0; i < 3; ++i) holidays.Add(*newYear + days{i}, "春节", true);
    }
    holidays.Add(Gregorian(y, 2, 28), "和平纪念日");
    holidays.Add(children, "儿童节");
    holidays.Add(qingming, "民族扫墓节");
    if (y >= kTaiwanAddedNextYear) holidays.Add(Gregorian(y, 5, 1), "劳动节");
    holidays.Add(Lunar(y, 5, 5), "端午节");
    holidays.Add(Lunar(y, 8, 15), "中秋节");
    if (y >= kTaiwanAddedYear) holidays.Add(Gregorian(y, 9, 28), "孔子诞辰纪念日");
    holidays.Add(Gregorian(y, 10, 10), "国庆日");
    if (y >= kTaiwanAddedYear) {
        holidays.Add(Gregorian(y, 10, 25), "台湾光复暨金门古宁头大捷纪念日");
        holidays.Add(Gregorian(y, 12, 25), "行宪纪念日");
    }

    const auto working = [](sys_days day) { return !IsWeekend(day); };
    const std::vector<Listed>& listed = holidays.ListedDays();
    for (const Listed& holiday : listed) {
        if (!IsWeekend(holiday.day)) continue;
        const int step = holiday.newYearRun || weekday{holiday.day} == Sunday ? 1 : -1;
        holidays.Substitute(holidays.Next(holiday.day, step, working), holiday.name + "补假");
    }
    holidays.AppendTo(out, Region::Taiwan);
}

}  // namespace

std::optional<int> FirstRuledYear(Region region) {
    switch (region) {
        case Region::HongKong: return kFirstHongKongYear;
        case Region::Taiwan: return kFirstTaiwanYear;
        case Region::Mainland: break;
    }
    return std::nullopt;
}

std::vector<HolidayDay> RuledHolidays(Region region, int first, int last) {
    std::vector<HolidayDay> out;
    const std::optional<int> ruled = FirstRuledYear(region);
    if (!ruled) return out;
    for (int y = std::max(first, *ruled); y <= last; ++y) {
        if (region == Region::HongKong) AddHongKongYear(y, out);
        else AddTaiwanYear(y, out);
    }
    // A day made up in the year before (31 December for 1 January) comes after that year's own.
    std::stable_sort(out.begin(), out.end(), [](const HolidayDay& a, const HolidayDay& b) { return a.day < b.day; });
    return out;
}

}  // namespace lunova::calendar
