// The day detail: a day's whole entry as the eleven lines that the window's
// detail panel, the command line and the calendar export all show.
#pragma once

#include "AlmanacRows.h"
#include "DateCn.h"

#include <QSqlRecord>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lunova::present {

// What names the lunar date in the first line: the detail's own names
// (calendar::LunarDateText) where the detail shows, the customary ones where
// its lines are carried elsewhere, as in a calendar event's description.
using LunarDateNamer = std::string (*)(std::chrono::sys_days);

// The eleven lines, in UTF-8; nothing when its 公历 is not a date.
std::optional<std::vector<std::string>> DayDetailLines(const store::DayTexts& texts);
// The same into `lines`, whose strings keep their room from call to call;
// false, and `lines` empty, when its 公历 is not a date.
bool DayDetailLines(const store::DayTexts& texts, std::vector<std::string>& lines,
                    LunarDateNamer lunarDate = calendar::LunarDateText);

// The rule that parts the detail's groups: 76 equals signs.
inline constexpr std::string_view kDetailSeparator =
    "============================================================================";

// Whether a line is one of the rules that part the detail's three groups.
bool IsDetailSeparator(std::string_view line);

// The same for a row of the result set, whose fields are read by their place
// in table `data`; a NULL reads as the empty text.
std::optional<QStringList> DayDetailLines(const QSqlRecord& row);

// The short date text (2013/1/5) of a stored 公历 value (2013-01-05); the
// value itself when it is not a stored date.
QString ShortDateOfStored(const QString& stored);

// What the window and the command line say when a query finds no day.
inline const QString kNotFoundMessage = QStringLiteral("对不起没有找到相关信息！");

}  // namespace lunova::present
