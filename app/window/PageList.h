// The window's pages, listed once in the order of their tabs: the window
// loops over this list to make the tabs, build each page when it is first
// needed, and tell the page's keys. A new page is its class and one row here.
#pragma once

#include "StartPage.h"
#include "UserOutlets.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace lunova::store {
class WorkingDatabase;
}

namespace lunova::app {

class Page;

// What a page is built with: the window's outlets, its working file of the
// almanac, and the way to the other pages, built on the way if they are not yet.
struct PageContext {
    UserOutlets outlets;
    const store::WorkingDatabase& database;
    std::function<Page*(const QString& objectName)> page;
    std::function<Page*(const QString& objectName)> open;  // the page brought to the front too
};

struct PageRow {
    const char* objectName;  // by which the settings remember the page last used
    const char* caption;     // of its tab
    const char* keys;        // its own keys, told in the status bar while it shows; empty for none
    std::optional<WindowPage> asked;  // the page `--page` and the bus's Show ask for by name
    Page* (*make)(const PageContext& context);
};

std::span<const PageRow> PageRows();

// The row of the page of that object name; null for none.
const PageRow* PageRowNamed(const QString& objectName);

// The object names of the pages the window itself turns to: the query page,
// which it opens on and builds at once, and the About page, whose version its links carry.
inline constexpr char kQueryPageName[] = "TabSheet1";
inline constexpr char kAboutPageName[] = "TabSheet2";

}  // namespace lunova::app
