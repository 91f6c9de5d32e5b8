// The version text that the About page shows and the command line prints.
#pragma once

#include <QString>

namespace lunova {

inline const QString kVersionText = QStringLiteral("1.04.20160112");

}  // namespace lunova
