// 农历纪念日… on a right-click over a day of a list or calendar: saves the days
// of that day's lunar date in the coming years as a calendar file, under the
// name the user gives them, for a lunar birthday or memorial day to recur in
// the calendar the user keeps. 记为纪念日… beside it keeps that lunar date among
// the user's own dates (store::KeptDates), to be counted down to and reminded of.
#pragma once

#include "UserOutlets.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace lunova::calendar {
struct LunarDate;
}

class QAbstractItemView;
class QModelIndex;
class QPoint;

namespace lunova::app {

// The days of the lunar date of `day` from today on: the first on or after
// today and those of the nine lunar years after it, as far as the almanac goes.
std::vector<std::chrono::sys_days> ComingAnniversaries(std::chrono::sys_days day);

class AnniversaryMenu : public QObject {
    Q_OBJECT

public:
    using DayOfCell = std::function<std::optional<std::chrono::sys_days>(const QModelIndex&)>;

    // Offers the menu over `view`'s cells, whose days `dayOf` tells.
    AnniversaryMenu(QAbstractItemView* view, DayOfCell dayOf, UserOutlets outlets);

    // What the menu's action does for the day: asks for the events' name (the
    // lunar date, 农历八月十五, unless the user types another) and where to
    // save, then writes.
    void SaveAnniversaries(std::chrono::sys_days day);

    // What the other action does: asks for a name (the lunar date offered)
    // and keeps the day's lunar month and day, a leap month's as such, with
    // a lead of a day. A name kept already, or a file that cannot be read or
    // written, is told and nothing changes; a date kept is told to
    // KeptDatesWatch, which reads the dates again.
    void KeepDate(std::chrono::sys_days day);

private:
    void ShowMenu(const QPoint& at);
    // The name the user gives the day's lunar date; nothing when cancelled.
    std::optional<QString> AskName(const calendar::LunarDate& lunar) const;

    QAbstractItemView* view_;
    DayOfCell dayOf_;
    UserOutlets outlets_;
};

}  // namespace lunova::app
