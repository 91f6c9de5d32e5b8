// The day detail: a day's whole entry as the lines that the window's detail
// panel, the command line and the calendar export all show: the date, then
// the entry's fields in their groups, each group under a rule.
#pragma once

#include "DayRecord.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

// How the first line names the lunar date: with the detail's own names
// (一月初一) where the detail shows, the customary ones (正月初一) where its
// lines are carried elsewhere, as in a calendar event's description.
enum class LunarNames { Detail, Customary };

// The lines, in UTF-8.
std::vector<std::string> DayDetailLines(const DayRecord& day);
// The same into `lines`, whose strings keep their room from call to call.
void DayDetailLines(const DayRecord& day, std::vector<std::string>& lines, LunarNames names = LunarNames::Detail);

// The rule that parts the detail's groups: 76 equals signs.
inline constexpr std::string_view kDetailSeparator =
    "============================================================================";

// Whether a line is one of the rules that part the detail's groups.
bool IsDetailSeparator(std::string_view line);

// What the window and the command line say when a query finds no day.
inline const QString kNotFoundMessage = QStringLiteral("对不起没有找到相关信息！");

}  // namespace lunova::present
