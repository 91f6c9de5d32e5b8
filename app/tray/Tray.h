// `lunova tray`, which lunova becomes as `lunova-window --tray`: today's
// lunar day in the desktop's notification area (StatusNotifierItem, through
// QSystemTrayIcon) and the kept dates' reminders through its notification
// service. It opens no almanac working copy: the core computes the day, and
// the kept dates come from their own file.
#pragma once

namespace lunova::tray {

bool AsksForTray(int argc, char* argv[]);

// Runs until quit from its menu or ended by a signal; 3 when the desktop has
// neither a notification area nor a notification service.
int RunTray(int argc, char* argv[]);

}  // namespace lunova::tray
