// An activity as the user types it, in either script, read as the Simplified
// text the almanac's names are matched against.
#pragma once

#include <QString>

namespace lunova::app {

// Blanks around are dropped; see present::SimplifiedActivity, by which one
// restored at start-up opens no converter.
QString TypedActivity(const QString& typed);

}  // namespace lunova::app
