#include "SolarTermTable.h"

#include "ChinaStandardTime.h"

#include <algorithm>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

sys_seconds InstantAt(int position) {
    return sys_seconds{seconds{kSolarTermInstants[static_cast<std::size_t>(position)]}};
}

TabulatedTerm TermAt(int position) {
    const sys_seconds instant = InstantAt(position);
    return {kFirstTabulatedTermYear + position / kSolarTermCount, position % kSolarTermCount, instant,
            ChinaStandardDay(instant)};
}

}  // namespace

std::optional<TabulatedTerm> FindTabulatedTerm(int year, int index) {
    // Counting terms from 小寒 of the first year folds the index into the year.
    const long position = (static_cast<long>(year) - kFirstTabulatedTermYear) * kSolarTermCount + index;
    if (position < 0 || position >= kTabulatedTermCount) return std::nullopt;
    return TermAt(static_cast<int>(position));
}

std::optional<TabulatedTerm> TermInProgress(sys_days day) {
    // A day's terms begin at its China midnight; a term that falls on the day
    // is in progress from that midnight on, so the search is for the first
    // term after the end of the day.
    const sys_seconds endOfDay = sys_seconds{day + days{1}} - kChinaStandardTime;
    const auto first = kSolarTermInstants.begin();
    const auto after = std::lower_bound(first, kSolarTermInstants.end(), endOfDay.time_since_epoch().count());
    if (after == first || after == kSolarTermInstants.end()) return std::nullopt;
    return TermAt(static_cast<int>(after - first) - 1);
}

}  // namespace lunova::calendar
