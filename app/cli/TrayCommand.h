// `lunova tray`: this process becomes the window's executable, which runs the
// tray (lunova-window --tray), so that the command line loads no graphics
// library of its own.
#pragma once

namespace lunova::cli {

// Returns only when the window's executable cannot be started: then it
// throws std::runtime_error with why.
[[noreturn]] void RunTray();

}  // namespace lunova::cli
