// The printed list of chosen days: a heading that says what was asked for,
// then a table of the days with the 择日 page's columns and each day's 宜 and
// 忌 in full, running over as many pages as it needs; printed in the window's
// script.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

class QPagedPaintDevice;

namespace lunova::app {

// The document as HTML, in Simplified characters: `heading` a line each, then
// the table.
QString ChosenDaysHtml(const QStringList& heading, const std::vector<std::chrono::sys_days>& days);

void PrintChosenDays(QPagedPaintDevice& device, const QStringList& heading,
                     const std::vector<std::chrono::sys_days>& days);

}  // namespace lunova::app
