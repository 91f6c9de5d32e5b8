// Stand-ins for the desktop's services on a private session bus, for the
// tray's tests: org.freedesktop.Notifications, which records every Notify
// call, and org.kde.StatusNotifierWatcher, which records every item that
// registers. The watcher declares its properties, since Qt reads them from
// the introspection data before it shows an item.
//
//   tray_bus_doubles RECORD [--notifications] [--watcher]
//
// RECORD gets a line for each call: "notify<TAB>app<TAB>summary<TAB>body"
// (line breaks in the texts written as \n) or "item<TAB>service".
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

class Record {
public:
    explicit Record(const QString& path) : file_(path) { file_.open(QIODevice::Append | QIODevice::Text); }
    void Line(const QStringList& fields) {
        QStringList escaped;
        for (QString field : fields) escaped << field.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        file_.write((escaped.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
        file_.flush();
    }

private:
    QFile file_;
};

class Notifications : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    Notifications(QObject* parent, Record& record) : QDBusAbstractAdaptor(parent), record_(record) {}

public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        record_.Line({QStringLiteral("notify"), app, summary, body});
        return ++last_;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint) {}

private:
    Record& record_;
    uint last_ = 0;
};

class Watcher : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
public:
    Watcher(QObject* parent, Record& record) : QDBusAbstractAdaptor(parent), record_(record) {}
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList RegisteredStatusNotifierItems() const { return items_; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        items_ << service;
        record_.Line({QStringLiteral("item"), service});
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    Record& record_;
    QStringList items_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tray_bus_doubles RECORD [--notifications] [--watcher]\n");
        return 2;
    }
    Record record(args[1]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    QObject notifications;
    QObject watcher;
    if (args.contains(QStringLiteral("--notifications"))) {
        new Notifications(&notifications, record);
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications) ||
            !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
            return 3;
    }
    if (args.contains(QStringLiteral("--watcher"))) {
        new Watcher(&watcher, record);
        if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher) ||
            !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
            return 3;
    }
    return app.exec();
}

#include "BusDoubles.moc"
