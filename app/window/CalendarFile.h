// The window's calendar files: days written as iCalendar, whole or not at all.
#pragma once

#include "DayStream.h"

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace lunova::app {

// Writes what `write` gives its sink to `path` as a calendar file, in the
// window's script, `userTexts` (names the user gave) converted but not
// mended; the file is replaced only once every byte is written. Empty when it
// was written, else the message to show.
QString WriteCalendarFile(const QString& path, std::vector<std::string> userTexts,
                          const std::function<void(const present::ByteSink& sink)>& write);

// Writes the days to `path` as an iCalendar file (present::IcsDays), in the
// window's script; the file is replaced only once every byte is written. Empty when it was written,
// else the message to show.
QString WriteDaysAsCalendar(const QString& path, const std::vector<std::chrono::sys_days>& days,
                            const present::SearchedFor& searched = {});

}  // namespace lunova::app
