// The window's calendar files: days written as iCalendar, whole or not at all.
#pragma once

#include "DayStream.h"

#include <QString>

#include <chrono>
#include <vector>

namespace lunova::app {

// Writes the days to `path` as an iCalendar file (present::IcsDays), in the
// window's script; the file is replaced only once every byte is written. Empty when it was written,
// else the message to show.
QString WriteDaysAsCalendar(const QString& path, const std::vector<std::chrono::sys_days>& days,
                            const present::SearchedFor& searched = {});

}  // namespace lunova::app
