// What the tray tells of a day: the tip of its item, and the reminders due on
// it. Computed from the calendar core and the kept dates alone, never from the
// almanac's working copy.
#pragma once

#include "Holidays.h"
#include "KeptDate.h"

#include <QString>

#include <chrono>
#include <span>
#include <vector>

namespace lunova::tray {

// Today's Gregorian and lunar date, the first 宜 and 忌, the next festival and
// the next kept date with the days left, a line each.
QString TipOn(std::chrono::sys_days today, std::span<const calendar::KeptDate> kept,
              const calendar::HolidaySchedule& holidays);

// The lunar day as the icon draws it: 初一 … 三十; empty outside the calendar.
QString LunarDayOn(std::chrono::sys_days today);

struct Reminder {
    QString key;      // the same for the same reminder on the same day, to give it once
    QString summary;  // 奶奶生日 还有1天, 今天是奶奶生日
    QString body;     // the day's dates, and the age of a birthday
};

// Which days besides the kept dates the user wants reminded of, on the day:
// lunova.conf's [tray] remind_festivals, remind_terms, remind_holidays (the
// days off and working days), each false unless set.
struct RemindAlso {
    bool festivals = false;
    bool terms = false;
    bool holidays = false;
};

// The reminders due on `today`: each kept date its lead's days before it and
// on the day itself, then today's festivals, terms and holidays as chosen.
std::vector<Reminder> RemindersOn(std::chrono::sys_days today, std::span<const calendar::KeptDate> kept,
                                  const RemindAlso& also, const calendar::HolidaySchedule& holidays);

}  // namespace lunova::tray
