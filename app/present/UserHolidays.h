// The holiday schedule every view reads: the carried years, overridden day by
// day by the user's own file, <data home>/lunova/holidays.tsv, in the same
// three columns, and a fourth for a line of Hong Kong's or Taiwan's. The file
// is read once, when first needed, and written only when the user adds a
// notice's days (HolidayFileAddition.h); one that is not a regular file, or
// far larger than a schedule, is not read. The views present the holidays of
// one region, the one in use.
#pragma once

#include "HolidayRegion.h"
#include "Holidays.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

struct UserHolidays {
    calendar::HolidaySchedule schedule;
    QString path;                                   // the user's file; empty without a data folder
    std::vector<calendar::HolidayLineError> errors; // the first of its lines that were skipped
    std::size_t linesNotTaken = 0;                  // all of them
    QString failure;                                // why an existing file could not be read
    // The holiday names in the file that Lunova does not carry: the user's
    // own words, which the almanac's mends of Traditional text pass by.
    std::vector<std::string> ownNames;
};

// The region in use's holidays.
const UserHolidays& Holidays();

// The region whose holidays the views present: the mainland's until another is chosen.
void UseRegion(calendar::Region region);
calendar::Region RegionInUse();

// The region of a locale's name, as LC_ALL or LANG give it: zh_TW is Taiwan,
// zh_HK and zh_MO Hong Kong, anything else the mainland.
calendar::Region RegionOfLocale(std::string_view locale);

// Reads the file again, after the window added to it; what Holidays() gave
// stays where it was, now telling the file as it is, for every region.
void ReadHolidaysAgain();

// <data home>/lunova/holidays.tsv; empty without a data folder.
QString HolidayFilePath();

// The file's text; or, when it cannot be read or is no schedule at all, why,
// in `failure`. A file that is not there is no failure: it gives no text.
std::string ReadHolidayFile(const QString& path, QString& failure);

// "<path>:<line>: <why>; the line is skipped", one for each of the first
// skipped lines, then how many more there are; or why the file could not be
// read, if it could not: for standard error.
std::vector<std::string> HolidayFileMessages(const UserHolidays& holidays);

}  // namespace lunova::present
