// An activity as the user types it, in either script, read as the Simplified
// text the almanac's names are matched against.
#pragma once

#include <QString>

namespace lunova::app {

// Text that names an activity as it stands passes unconverted, so that one
// restored at start-up opens no converter; other text is read as Simplified.
QString TypedActivity(const QString& typed);

}  // namespace lunova::app
