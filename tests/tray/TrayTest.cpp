// `lunova tray` on a private session bus (the test runs under
// dbus-run-session) with stand-ins for the desktop's notification service and
// its notification area, on an X server of its own (Xvfb), since Qt offers
// the notification area to the xcb platform only. The tray runs at a fixed
// clock, in a home of its own.
#include "Identity.h"
#include "KeptDates.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <signal.h>

namespace {

using lunova::calendar::KeptDate;

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// Waits up to ten seconds for `done`, letting the bus's replies in.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

bool Owned(const QString& name) { return QDBusConnection::sessionBus().interface()->isServiceRegistered(name); }

void End(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// An X server for the whole suite, on the first free display, which it tells.
class Display {
public:
    Display() {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted()) return;
        WaitFor([this] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; });
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) name_ = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~Display() { End(server_); }
    const QString& Name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

Display& TheDisplay() {
    static Display display;
    return display;
}

struct Notice {
    QString app, summary, body;
};

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        ASSERT_FALSE(TheDisplay().Name().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(home_.isValid());
        record_ = home_.filePath(QStringLiteral("record"));
        QDir(home_.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home_.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        End(tray_);
        End(doubles_);
        WaitFor([] { return !Owned(kNotifications) && !Owned(kWatcher); });
    }

    void Offer(bool notifications, bool area) {
        QStringList args{record_};
        if (notifications) args << QStringLiteral("--notifications");
        if (area) args << QStringLiteral("--watcher");
        doubles_.start(QStringLiteral(LUNOVA_BUS_DOUBLES), args);
        ASSERT_TRUE(doubles_.waitForStarted());
        ASSERT_TRUE(WaitFor([&] { return (!notifications || Owned(kNotifications)) && (!area || Owned(kWatcher)); }));
    }

    void Keep(const KeptDate& date) {
        lunova::store::KeptDates dates(home_.filePath(QStringLiteral("data/lunova/dates.sqlite")));
        ASSERT_TRUE(dates.Add(date));
    }

    // The environment the tray and the window run in, at `instant` (UTC), in
    // China's time; a clock that `runs` goes on from there.
    QProcessEnvironment Environment(const char* instant, bool runs = false) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"})
            env.remove(QString::fromLatin1(variable));
        env.insert(QStringLiteral("DISPLAY"), TheDisplay().Name());
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home_.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LUNOVA_FIXED_CLOCK));
        env.insert(QStringLiteral("LUNOVA_TEST_CLOCK"),
                   QString::number(QDateTime::fromString(QString::fromLatin1(instant), Qt::ISODate).toSecsSinceEpoch()));
        env.insert(QStringLiteral("TZ"), QStringLiteral("CST-8"));
        if (runs) env.insert(QStringLiteral("LUNOVA_TEST_CLOCK_RUNS"), QStringLiteral("1"));
        const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (sanitizer.isEmpty() ? QString() : sanitizer + ':') + QStringLiteral("verify_asan_link_order=0"));
        return env;
    }

    // Starts `lunova tray` at `instant`.
    void StartTray(const char* instant, bool runs = false) {
        tray_.setProcessEnvironment(Environment(instant, runs));
        tray_.start(QStringLiteral(LUNOVA_EXECUTABLE), {QStringLiteral("tray")});
        ASSERT_TRUE(tray_.waitForStarted());
    }

    void StopTray() {
        End(tray_);
        errors_ += QString::fromUtf8(tray_.readAllStandardError());
    }

    QList<QStringList> Lines(const QString& kind) const {
        QFile file(record_);
        QList<QStringList> lines;
        if (!file.open(QIODevice::ReadOnly)) return lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
            if (fields.first() == kind) lines << fields.mid(1);
        }
        return lines;
    }
    QList<Notice> Notices() const {
        QList<Notice> notices;
        for (const QStringList& fields : Lines(QStringLiteral("notify")))
            notices.push_back({fields.value(0), fields.value(1), fields.value(2)});
        return notices;
    }
    QStringList Items() const {
        QStringList items;
        for (const QStringList& fields : Lines(QStringLiteral("item"))) items << fields.value(0);
        return items;
    }

    // The registered item's tip, as a notification area reads it over the bus.
    static QString TipOf(const QString& service) {
        QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
        if (reply.type() != QDBusMessage::ReplyMessage) return QStringLiteral("error: ") + reply.errorMessage();
        const QDBusArgument tip = reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        // (icon name, [(width, height, pixels)], title, text)
        QString icon, title, text;
        tip.beginStructure();
        tip >> icon;
        tip.beginArray();
        while (!tip.atEnd()) {
            int width = 0, height = 0;
            QByteArray pixels;
            tip.beginStructure();
            tip >> width >> height >> pixels;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title + QLatin1Char('\n') + text;
    }

    QTemporaryDir home_;
    QString record_;
    QProcess doubles_;
    QProcess tray_;
    QString errors_;
};

const QString kWindow = QString::fromLatin1(lunova::kDesktopId);

// The window on the bus, as a second start and the tray find it, in the
// suite's own home; one that the tray started is ended as well.
class WindowTest : public TrayTest {
protected:
    void TearDown() override {
        End(window_);
        if (const uint started = OwnerProcess()) ::kill(pid_t(started), SIGTERM);
        WaitFor([] { return !Owned(kWindow); });
        TrayTest::TearDown();
    }

    void StartWindow(QProcess& window, const QStringList& arguments = {}) {
        window.setProcessEnvironment(Environment("2024-09-11T04:00:00Z"));
        window.start(QStringLiteral(LUNOVA_WINDOW_EXECUTABLE), arguments);
        ASSERT_TRUE(window.waitForStarted());
    }

    // The process that owns the window's name; 0 for none.
    static uint OwnerProcess() {
        const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(kWindow);
        return pid.isValid() ? pid.value() : 0;
    }

    // The page the window is on, by the name --page takes, read over the bus.
    static QString CurrentPage() {
        QDBusMessage get = QDBusMessage::createMethodCall(kWindow, QStringLiteral("/io/github/lunova/Window"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("io.github.lunova.Window") << QStringLiteral("CurrentPage");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
        if (reply.type() != QDBusMessage::ReplyMessage) return QStringLiteral("error: ") + reply.errorMessage();
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    // Chooses `label` in the menu of the tray's item, as a notification area
    // does over the bus (com.canonical.dbusmenu); false when it has none such.
    static bool Choose(const QString& service, const QString& label) {
        const QString path = QStringLiteral("/MenuBar");
        const QString menu = QStringLiteral("com.canonical.dbusmenu");
        QDBusMessage layout = QDBusMessage::createMethodCall(service, path, menu, QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList{QStringLiteral("label")};
        const QDBusMessage reply = QDBusConnection::sessionBus().call(layout);
        if (reply.type() != QDBusMessage::ReplyMessage) return false;
        // (revision, (id, {property: value}, [children as (id, properties, children)]))
        const QDBusArgument root = reply.arguments().value(1).value<QDBusArgument>();
        int rootId = 0;
        QVariantMap properties;
        root.beginStructure();
        root >> rootId >> properties;
        root.beginArray();
        int chosen = -1;
        while (!root.atEnd()) {
            QDBusVariant child;
            root >> child;
            const QDBusArgument item = child.variant().value<QDBusArgument>();
            int id = 0;
            QVariantMap itemProperties;
            item.beginStructure();
            item >> id >> itemProperties;
            item.beginArray();
            while (!item.atEnd()) {
                QDBusVariant grandchild;
                item >> grandchild;
            }
            item.endArray();
            item.endStructure();
            if (itemProperties.value(QStringLiteral("label")).toString() == label) chosen = id;
        }
        root.endArray();
        root.endStructure();
        if (chosen < 0) return false;
        QDBusMessage event = QDBusMessage::createMethodCall(service, path, menu, QStringLiteral("Event"));
        event << chosen << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << 0u;
        return QDBusConnection::sessionBus().call(event).type() == QDBusMessage::ReplyMessage;
    }

    QProcess window_;
};

TEST_F(WindowTest, ASecondStartShowsTheFirstWindowOnThePageAsked) {
    StartWindow(window_);
    ASSERT_TRUE(WaitFor([] { return Owned(kWindow); })) << window_.readAllStandardError().toStdString();
    EXPECT_EQ(CurrentPage(), QString());
    QProcess second;
    StartWindow(second, {QStringLiteral("--page=dates")});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(CurrentPage(), QStringLiteral("dates"));
    EXPECT_EQ(window_.state(), QProcess::Running);
    EXPECT_EQ(OwnerProcess(), uint(window_.processId()));
}

// 纪念日 in the tray's menu turns the open window to that page, and opens
// the window on it when none is open.
TEST_F(WindowTest, TheTraysKeptDatesShowsThePageInTheWindowOrOpensOne) {
    Offer(true, true);
    StartTray("2024-09-11T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; }));
    ASSERT_TRUE(Choose(Items()[0], QStringLiteral("纪念日")));
    ASSERT_TRUE(WaitFor([] { return Owned(kWindow); }));
    EXPECT_EQ(CurrentPage(), QStringLiteral("dates"));
    const uint opened = OwnerProcess();
    ::kill(pid_t(opened), SIGTERM);
    ASSERT_TRUE(WaitFor([] { return !Owned(kWindow); }));

    // Opened again, the window would come back to the page it closed on.
    ASSERT_TRUE(QDir(home_.filePath(QStringLiteral("config"))).removeRecursively());
    StartWindow(window_);
    ASSERT_TRUE(WaitFor([] { return Owned(kWindow); }));
    EXPECT_EQ(CurrentPage(), QString());
    ASSERT_TRUE(Choose(Items()[0], QStringLiteral("纪念日")));
    EXPECT_TRUE(WaitFor([] { return CurrentPage() == QStringLiteral("dates"); })) << CurrentPage().toStdString();
    EXPECT_EQ(OwnerProcess(), uint(window_.processId()));
}

// 奶奶's lunar birthday, 八月十五, reminded a day before: in 2024 on 17 September.
const KeptDate kGrandmother{"奶奶生日", KeptDate::Calendar::Lunar, 8, false, 15, 1944, 1};

TEST_F(TrayTest, TheDayBeforeRemindsOnceAlsoWhenStartedAgain) {
    Offer(true, true);
    Keep(kGrandmother);
    StartTray("2024-09-16T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; })) << errors_.toStdString();
    StopTray();
    StartTray("2024-09-16T09:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 2; })) << errors_.toStdString();
    StopTray();
    const QList<Notice> notices = Notices();
    ASSERT_EQ(notices.size(), 1) << errors_.toStdString();
    EXPECT_EQ(notices[0].app, QStringLiteral("Lunova"));
    EXPECT_EQ(notices[0].summary, QStringLiteral("奶奶生日 (80周岁, 虚岁81) 还有1天"));
    EXPECT_TRUE(notices[0].body.contains(QStringLiteral("2024年9月17日"))) << notices[0].body.toStdString();
    EXPECT_TRUE(notices[0].body.contains(QStringLiteral("农历八月十五"))) << notices[0].body.toStdString();
}

TEST_F(TrayTest, OnTheDayTellsItIsToday) {
    Offer(true, true);
    Keep(kGrandmother);
    StartTray("2024-09-17T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Notices().size() == 1; }));
    EXPECT_EQ(Notices()[0].summary, QStringLiteral("今天是奶奶生日 (80周岁, 虚岁81)"));
}

// Started two days before, a second before midnight: nothing to remind, until
// the day turns and the tray wakes by itself to the day before.
TEST_F(TrayTest, AtMidnightItWakesToTheNewDaysReminders) {
    Offer(true, true);
    Keep(kGrandmother);
    StartTray("2024-09-15T15:59:59Z", true);
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; }));
    EXPECT_TRUE(Notices().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Notices().size() == 1; }));
    EXPECT_EQ(Notices()[0].summary, QStringLiteral("奶奶生日 (80周岁, 虚岁81) 还有1天"));
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(Notices().size(), 1);
}

// lunova.conf's [tray] choices of what else is reminded on the day.
TEST_F(TrayTest, FestivalsTermsAndDaysOffAreRemindedWhereChosen) {
    const struct {
        const char* settings;
        QStringList summaries;
    } cases[] = {
        {"", {QStringLiteral("今天是奶奶生日 (80周岁, 虚岁81)")}},
        {"remind_festivals=true\nremind_terms=true\n",
         {QStringLiteral("今天是奶奶生日 (80周岁, 虚岁81)"), QStringLiteral("今天是中秋节")}},
        {"remind_holidays=true\n", {QStringLiteral("今天是奶奶生日 (80周岁, 虚岁81)"), QStringLiteral("今天是中秋 休")}},
    };
    Offer(true, true);
    Keep(kGrandmother);
    ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("config/lunova"))));
    for (const auto& each : cases) {
        // Each run a day of its own, as far as the reminders given go.
        QDir(home_.filePath(QStringLiteral("state"))).removeRecursively();
        QFile config(home_.filePath(QStringLiteral("config/lunova/lunova.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(QByteArray("[tray]\n") + each.settings);
        config.close();
        const qsizetype given = Notices().size();
        const qsizetype items = Items().size();
        StartTray("2024-09-17T04:00:00Z");
        ASSERT_TRUE(WaitFor([&] { return Items().size() == items + 1; })) << each.settings;
        StopTray();
        QStringList summaries;
        for (const Notice& notice : Notices().mid(given)) summaries << notice.summary;
        EXPECT_EQ(summaries, each.summaries) << each.settings;
    }
}

TEST_F(TrayTest, TheItemsTipTellsTodayAndTheNextKeptDate) {
    Offer(true, true);
    Keep(kGrandmother);
    StartTray("2024-09-11T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; }));
    const QString tip = TipOf(Items()[0]);
    for (const char* part : {"2024年9月11日 星期三", "农历八月初九", "宜:开光  忌:嫁娶", "距中秋节还有6天",
                             "奶奶生日 (80周岁, 虚岁81) 还有6天"})
        EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << part << " not in: " << tip.toStdString();
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(TrayTest, WithoutANotificationAreaItStillReminds) {
    Offer(true, false);
    Keep(kGrandmother);
    StartTray("2024-09-16T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Notices().size() == 1; }));
    StopTray();
    EXPECT_EQ(errors_.count(QStringLiteral("no notification area")), 1) << errors_.toStdString();
}

TEST_F(TrayTest, WithoutANotificationServiceItStillShowsTheDay) {
    Offer(false, true);
    Keep(kGrandmother);
    StartTray("2024-09-16T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; }));
    StopTray();
    EXPECT_EQ(errors_.count(QStringLiteral("no notification service")), 1) << errors_.toStdString();
}

TEST_F(TrayTest, ADamagedFileOfDatesIsToldOnceAndLeftAsItIs) {
    Offer(true, true);
    const QString path = home_.filePath(QStringLiteral("data/lunova/dates.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray damaged(4096, 'x');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(damaged), damaged.size());
    }
    StartTray("2024-09-11T04:00:00Z");
    ASSERT_TRUE(WaitFor([&] { return Items().size() == 1; }));
    const QString tip = TipOf(Items()[0]);
    StopTray();
    EXPECT_TRUE(tip.contains(QStringLiteral("距中秋节还有6天"))) << tip.toStdString();
    EXPECT_EQ(errors_.count(path), 1) << errors_.toStdString();
    EXPECT_TRUE(errors_.contains(QStringLiteral("left as it is"))) << errors_.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(TrayTest, WithNeitherItEndsWithTheReason) {
    Keep(kGrandmother);
    StartTray("2024-09-16T04:00:00Z");
    ASSERT_TRUE(tray_.waitForFinished(10000));
    EXPECT_EQ(tray_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tray_.exitCode(), 3);
    const QString errors = QString::fromUtf8(tray_.readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("no notification area"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("no notification service"))) << errors.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
