// The application's visual styles: Qt style sheets carried as resources under
// :/styles, applied by name.
#pragma once

#include "UserOutlets.h"

#include <QString>

namespace lunova::app {

// Applies the style of that name (matched without regard to case) to the
// whole application. An unknown name shows an error box and leaves the
// ordinary look; the result says whether the style was found.
bool ApplyStyle(const QString& name, const MessageShower& showMessage = ShowMessageBox);

}  // namespace lunova::app
