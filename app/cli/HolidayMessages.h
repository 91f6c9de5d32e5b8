// What standard error is told of the holiday schedule: the lines of the
// user's holiday file that were skipped, and the years that --days-off can
// only count by the week.
#pragma once

#include "DayChooser.h"

namespace lunova::cli {

void TellSkippedHolidayLines();

// Once, for the years of the choice's range that the schedule says nothing of.
void TellUnannouncedYears(const calendar::DayChoice& choice);

}  // namespace lunova::cli
