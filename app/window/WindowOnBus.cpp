#include "WindowOnBus.h"

#include "Identity.h"
#include "Unit1.h"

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
    return bus.call(show, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

bool PutOnBus(TForm1& form) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object is the form's child, and leaves the bus with it.
    auto* holder = new QObject(&form);
    new WindowAdaptor(holder, form);
    if (!bus.registerObject(QString::fromLatin1(kWindowObjectPath), holder)) {
        delete holder;
        return false;
    }
    if (!bus.registerService(ServiceName())) {
        bus.unregisterObject(QString::fromLatin1(kWindowObjectPath));
        delete holder;
        return false;
    }
    return true;
}

WindowAdaptor::WindowAdaptor(QObject* holder, TForm1& form) : QDBusAbstractAdaptor(holder), form_(form) {}

QString WindowAdaptor::CurrentPage() const {
    if (const auto page = form_.CurrentPage()) return NameOf(*page);
    return {};
}

void WindowAdaptor::Show(const QString& page) {
    if (const auto asked = PageNamed(page)) form_.OpenPage(*asked);
    // Minimized, it comes back as it was before, maximized or not.
    form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    form_.show();
    form_.raise();
    form_.activateWindow();
}

}  // namespace lunova::app
