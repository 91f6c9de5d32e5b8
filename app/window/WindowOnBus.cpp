/*
 * Lets a starting process find a window already on the session bus and hand it the page to open.
 * AskWindowToShow is the calling side; PutOnBus registers the object and then the name, and
 * WindowAdaptor turns the incoming call into actions on MainWindow. Both sides build the name from
 * kDesktopId, so they meet only while they agree on it.
 */
#include "WindowOnBus.h"

#include "Identity.h"
#include "MainWindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTabWidget>

namespace lunova::app {

namespace {

QString ServiceName() { return QString::fromLatin1(kDesktopId); }

}  // namespace

bool AskWindowToShow(const QString& page) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(ServiceName())) return false;
    QDBusMessage show = QDBusMessage::createMethodCall(ServiceName(), QString::fromLatin1(kWindowObjectPath),
                                                       QString::fromLatin1(kWindowInterface), QStringLiteral("Show"));
    show << page;
    // Waits at most five seconds; an error reply or a timeout is not a ReplyMessage and gives
    // false.
    return bus.call(show, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

bool PutOnBus(MainWindow& window) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object is the window's child, and leaves the bus with it.
    auto* holder = new QObject(&window);
    // Owned by the holder, so deleting the holder on a failure below removes the adaptor too.
    new WindowAdaptor(holder, window);
    if (!bus.registerObject(QString::fromLatin1(kWindowObjectPath), holder)) {
        delete holder;
        return false;
    }
    // The name comes last, so whoever sees it registered can already call the object.
    if (!bus.registerService(ServiceName())) {
        bus.unregisterObject(QString::fromLatin1(kWindowObjectPath));
        delete holder;
        return false;
    }
    return true;
}

WindowAdaptor::WindowAdaptor(QObject* holder, MainWindow& window) : QDBusAbstractAdaptor(holder), window_(window) {}

QString WindowAdaptor::CurrentPage() const {
    if (const auto page = window_.CurrentPage()) return NameOf(*page);
    return {};
}

void WindowAdaptor::Show(const QString& page) {
    // A name that PageNamed does not know leaves the open page as it is, and the window is still
    // raised.
    if (const auto asked = PageNamed(page)) window_.OpenPage(*asked);
    // Minimized, it comes back as it was before, maximized or not.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

}  // namespace lunova::app
