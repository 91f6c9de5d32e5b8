// The desktop's notification service, org.freedesktop.Notifications on the
// session bus, through which the tray gives its reminders.
#pragma once

#include <QString>

namespace lunova::tray {

// Whether the session bus has the service running, or can start it.
bool NotificationServiceOffered();

// Shows a notification; false, with the service's error as `why`, when it
// did not take it.
bool Notify(const QString& summary, const QString& body, QString* why);

}  // namespace lunova::tray
