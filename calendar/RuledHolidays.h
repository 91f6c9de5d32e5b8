// Hong Kong's general holidays and Taiwan's national holidays, as their laws
// lay them down: fixed dates, lunar dates, the day of 清明, Easter, and each
// one's rule for a holiday that falls on a rest day. Days that an
// announcement alone decides (a bridging day, the Saturday worked for it)
// follow from no rule and are not here.
#pragma once

#include "HolidayRegion.h"
#include "Holidays.h"

#include <optional>
#include <vector>

namespace lunova::calendar {

// The first year the rules given here hold for: Hong Kong's list since 1999
// (with its substitution rules as amended in 2012), Taiwan's since 2015, when
// its holidays on a Saturday or a Sunday began to be made up. Nothing for the
// mainland, whose days come from announcements alone.
std::optional<int> FirstRuledYear(Region region);

// The holidays of the years from `first` to `last`, those before the first
// ruled year left out, every one a 休 day, in date order. A holiday on a rest
// day is there as well as the day that makes up for it.
std::vector<HolidayDay> RuledHolidays(Region region, int first, int last);

}  // namespace lunova::calendar
