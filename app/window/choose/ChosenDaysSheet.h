// The printed list of chosen days: a heading that says what was asked for,
// then a table of the days with the 择日 page's columns and each day's 宜 and
// 忌 in full, running over as many pages as it needs; printed in the window's
// script. The pages are laid out one after the other as they are printed, so
// that a list of any length prints: each day's row stands whole on one page,
// its date with it, under the column titles that head every page, and each
// page carries its number.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

class QPagedPaintDevice;

namespace lunova::app {

// `heading` a line each, the first in bold, on the first page. False when the
// device cannot be painted on or takes no further page.
bool PrintChosenDays(QPagedPaintDevice& device, const QStringList& heading,
                     const std::vector<std::chrono::sys_days>& days);

}  // namespace lunova::app
