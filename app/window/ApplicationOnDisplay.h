// The window's application, made only where it has a display to open on. Qt
// aborts when its platform cannot be opened (no display named, one that
// cannot be reached, an unknown QT_QPA_PLATFORM); lunova tells that in one
// line instead and ends with present::kNoWindowStatus.
#pragma once

#include <QApplication>

#include <memory>

namespace lunova::app {

// The application on the display the environment names. Nothing, once the
// message is written, when the environment names none; when the one it names
// cannot be opened, the process ends with the message. What Qt says while it
// opens the display goes out only when it succeeds. `argc` must outlive the
// application.
std::unique_ptr<QApplication> ApplicationOnDisplay(int& argc, char* argv[]);

}  // namespace lunova::app
