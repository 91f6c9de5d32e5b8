#include "DisplayNeeded.h"

#include <cstdlib>

namespace lunova::present {

namespace {

constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const char* Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

bool DisplayNamed() {
    for (const char* name : kDisplayVariables)
        if (Set(name)) return true;
    return false;
}

std::string NoDisplayMessage() {
    std::string named;
    for (const char* name : kDisplayVariables)
        if (const char* value = Set(name)) named += std::string(named.empty() ? "" : " ") + name + '=' + value;
    return "lunova: the window needs a display, but " +
           (named.empty() ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set")
                          : "none could be opened (" + named + ')') +
           "; the commands need none (see 'lunova --help')\n";
}

}  // namespace lunova::present
