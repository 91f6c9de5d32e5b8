#include "DesktopNotifications.h"

#include "Identity.h"
#include "UserOutlets.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace lunova::tray {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

bool NotificationServiceOffered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusConnectionInterface* names = bus.interface();
    if (names->isServiceRegistered(kService)) return true;
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    return startable.isValid() && startable.value().contains(kService);
}

bool Notify(const QString& summary, const QString& body, QString* why) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                                       kService, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (the server's own).
    call << app::kApplicationTitle << 0U << QString::fromLatin1(kDesktopId) << summary << body
         << QStringList() << QVariantMap() << -1;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    *why = reply.errorMessage();
    return false;
}

}  // namespace lunova::tray
