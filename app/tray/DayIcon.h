// The tray's icon: today's lunar day (初一 … 三十) in white on a sky-blue
// disc, drawn at the sizes notification areas ask for.
#pragma once

#include <QIcon>
#include <QString>

namespace lunova::tray {

QIcon DayIcon(const QString& lunarDay);

}  // namespace lunova::tray
