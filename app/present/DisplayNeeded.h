// The window needs a display; the command line needs none. Whether the
// environment names one, and what lunova and its window say alike when there
// is none to open on.
#pragma once

#include <string>

namespace lunova::present {

// The exit status when the window cannot be had: no display to open on, or
// no executable to start.
inline constexpr int kNoWindowStatus = 3;

// Whether DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty:
// without any, Qt has nothing to open and aborts.
bool DisplayNamed();

// Whether the session offers Wayland alone (WAYLAND_DISPLAY set, DISPLAY not,
// QT_QPA_PLATFORM unset or naming Wayland) and Qt lacks its Wayland platform
// plugin, which it would then need. Asked before the application is made,
// since it reads Qt's plugin folders.
bool WaylandPluginMissing();

// One line for standard error, "lunova: " before it and a newline after: the
// window needs a display, what the environment names or that it names none,
// with `waylandPluginMissing` that Qt's Wayland plugin is missing and the
// package that holds it, and that the commands need none.
std::string NoDisplayMessage(bool waylandPluginMissing = false);

}  // namespace lunova::present
