// OpenCC's configuration for each Traditional script, for the converter that
// runs and for the generator that tabulates the almanac's characters ahead.
#pragma once

#include "ScriptText.h"

namespace lunova::present {

// The three scripts a converter is needed for.
inline constexpr Script kTraditionalScripts[] = {Script::Traditional, Script::HongKong, Script::Taiwan};

// Taiwan's is s2twp, which also writes Taiwan's words (軟體, 線上, 資料庫).
inline const char* OpenCCConfigOf(Script script) {
    switch (script) {
        case Script::Traditional: return "s2t.json";
        case Script::HongKong: return "s2hk.json";
        case Script::Taiwan: return "s2twp.json";
        case Script::Simplified: break;
    }
    return nullptr;
}

}  // namespace lunova::present
