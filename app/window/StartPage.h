// The page the window is asked to open on: by `--page=NAME` (or `--page NAME`)
// among its arguments, and by the running window's Show over the session bus.
#pragma once

#include <QString>

#include <optional>

namespace lunova::app {

// The pages that can be asked for, by name.
enum class WindowPage { KeptDates };  // "dates": 纪念日

std::optional<WindowPage> PageNamed(const QString& name);
QString NameOf(WindowPage page);

// What the window's arguments ask: `page` the page named, if any; `known`
// false when the option names no page known. Qt's own options and anything
// else are left to Qt, as before the option was.
struct PageAsked {
    bool known = true;
    std::optional<WindowPage> page;
    QString name;  // as given, for Show over the bus
};
PageAsked PageAskedBy(int argc, char* argv[]);

}  // namespace lunova::app
