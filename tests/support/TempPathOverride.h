// Points QDir::tempPath() at another folder while it lives, and with it every
// folder that Lunova makes under the temporary directory.
#pragma once

#include "EnvironmentSetting.h"

namespace lunova::testing {

class TempPathOverride : public EnvironmentSetting {
public:
    explicit TempPathOverride(const QString& path) : EnvironmentSetting("TMPDIR", path) {}
};

}  // namespace lunova::testing
