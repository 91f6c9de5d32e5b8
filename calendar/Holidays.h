// The public holidays of mainland China and the weekend days that are working
// days instead (调休), as the State Council announces them, a year at a time,
// late in the year before. The program carries the years announced when it was
// built; a later year, or a correction, comes as lines of the same three
// columns that override the carried ones day by day. Hong Kong's and Taiwan's
// holidays follow from their rules (RuledHolidays.h); a line with a fourth
// column, hk or tw, corrects theirs.
#pragma once

#include "HolidayRegion.h"

#include <chrono>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::calendar {

// What the schedule makes of a day.
enum class Shift {
    None,  // the day follows the week
    Off,   // 休: a day off that a holiday gives
    Work,  // 班: a Saturday or Sunday that is a working day instead
};

std::string_view ShiftName(Shift shift);  // "休", "班", ""

struct HolidayDay {
    std::chrono::sys_days day;
    Shift shift = Shift::None;
    std::string holiday;  // 春节, 国庆节, …
    Region region = Region::Mainland;  // whose holiday it is
};

// A line of a holiday file that was not taken, and why.
struct HolidayLineError {
    int line;  // counted from 1
    std::string why;
};

// How many of the lines not taken are told one by one; the rest are counted.
// A schedule has a few at most: a file of many is something else altogether.
inline constexpr std::size_t kHolidayLineErrorsTold = 5;

struct HolidayLines {
    std::vector<HolidayDay> days;
    std::vector<HolidayLineError> errors;  // the first kHolidayLineErrorsTold lines not taken
    std::size_t linesNotTaken = 0;         // all of them
};

// Reads the tab-separated lines 公历 (YYYY-MM-DD), 休班 (休 or 班) and 假日 (a
// name), and, for a line that is not the mainland's, 地区 (hk or tw; cn or
// nothing is the mainland). A byte order mark opening the text, blank lines, lines opening with
// '#' and the header line are passed by; any other line that does not read,
// or whose name is not printable UTF-8, is an error, and the rest are kept.
HolidayLines ReadHolidayLines(std::string_view text);

// The day's line as ReadHolidayLines reads it, with its line break:
// "2027-02-06\t休\t春节\n", and the region after another tab for Hong Kong's or Taiwan's.
std::string HolidayLineText(const HolidayDay& day);

class HolidaySchedule {
public:
    // The carried years: the mainland's as announced, Hong Kong's and
    // Taiwan's as their rules give them from FirstRuledYear to the almanac's end.
    static const HolidaySchedule& BuiltIn(Region region = Region::Mainland);

    HolidaySchedule() = default;
    explicit HolidaySchedule(std::vector<HolidayDay> days, Region region = Region::Mainland);

    // Whose holidays it holds.
    Region ForRegion() const { return region_; }

    // A copy in which each of `days` replaces whatever this schedule said of its day.
    HolidaySchedule OverriddenBy(std::vector<HolidayDay> days) const;

    struct Entry {
        Shift shift = Shift::None;
        std::string_view holiday;  // empty for none
    };
    Entry Of(std::chrono::sys_days day) const;

    // Whether the schedule says anything of the year: a year without a word
    // may yet have holidays that were not announced or not added.
    bool Announced(std::chrono::year year) const;

    // Whether people are off work: a 休 day, or a Saturday or Sunday that is not 班.
    bool DayOff(std::chrono::sys_days day) const;

    // Every day the schedule names, in date order.
    std::span<const HolidayDay> Days() const { return days_; }

private:
    std::vector<HolidayDay> days_;  // in date order, one a day
    std::set<int> years_;
    Region region_ = Region::Mainland;
};

// The names of the holidays the schedule holds, each once; they view the
// schedule's own texts, and last as long as it does.
std::set<std::string_view> HolidayNames(const HolidaySchedule& schedule);

}  // namespace lunova::calendar
