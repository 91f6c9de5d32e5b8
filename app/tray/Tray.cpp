#include "Tray.h"

#include "DayIcon.h"
#include "DesktopNotifications.h"
#include "MidnightWake.h"
#include "RemindedToday.h"
#include "TrayDay.h"

#include "DisplayNeeded.h"
#include "Today.h"
#include "UserHolidays.h"
#include "UserOutlets.h"
#include "WindowOnBus.h"

#include "KeptDates.h"
#include "UserFolders.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstring>
#include <memory>

namespace lunova::tray {

namespace {

using namespace std::chrono;

void Say(const QString& message) { std::fprintf(stderr, "lunova: %s\n", qPrintable(message)); }

// The kept dates; none, told once on standard error, when their file cannot be read.
std::vector<calendar::KeptDate> KeptDatesRead(bool& told) {
    const QString path = store::KeptDates::DefaultPath();
    if (path.isEmpty()) return {};
    try {
        return store::KeptDates(path).All();
    } catch (const store::KeptDatesFailure& failure) {
        if (!told) Say(QString::fromUtf8(failure.what()) + QStringLiteral("; the file is left as it is"));
        told = true;
        return {};
    }
}

// What lunova.conf's [tray] section asks to be reminded of besides the kept
// dates; read at every wake, so that a change counts from the next day.
RemindAlso RemindAlsoChosen() {
    const QString config = store::ConfigHome();
    if (config.isEmpty()) return {};
    const QSettings settings(QDir(config).filePath(QStringLiteral("lunova/lunova.conf")), QSettings::IniFormat);
    const auto chosen = [&](const char* key) { return settings.value(QStringLiteral("tray/") + QLatin1String(key), false).toBool(); };
    return {chosen("remind_festivals"), chosen("remind_terms"), chosen("remind_holidays")};
}

// Whose holidays the tip and the reminders tell: the region the window was
// left showing, in the same file; else the locale's. Read at every wake, as
// the reminders' choices are.
calendar::Region RegionChosen() {
    const QString config = store::ConfigHome();
    const QString system = QLocale::system().name();
    if (config.isEmpty()) return present::RegionOfLocale(system.toStdString());
    const QSettings settings(QDir(config).filePath(QStringLiteral("lunova/lunova.conf")), QSettings::IniFormat);
    const auto region = calendar::RegionNamed(settings.value(QStringLiteral("window/region")).toString().toStdString());
    return region.value_or(present::RegionOfLocale(system.toStdString()));
}

// The window open in the session brought forward, on `page` when named; with
// none, one started apart from the tray.
void OpenWindow(const QString& page = QString()) {
    if (app::AskWindowToShow(page)) return;
    QStringList arguments;
    if (!page.isEmpty()) arguments << QStringLiteral("--page=") + page;
    QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

class Tray {
public:
    Tray(bool area, bool notifications) : notifications_(notifications) {
        if (area) {
            item_ = std::make_unique<QSystemTrayIcon>();
            QObject::connect(item_.get(), &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick) OpenWindow();
            });
            menu_.addAction(QStringLiteral("打开黄历"), [] { OpenWindow(); });
            menu_.addAction(QStringLiteral("纪念日"), [] { OpenWindow(app::NameOf(app::WindowPage::KeptDates)); });
            menu_.addSeparator();
            menu_.addAction(QStringLiteral("退出"), qApp, &QCoreApplication::quit);
            item_->setContextMenu(&menu_);
        }
        QObject::connect(&wake_, &MidnightWake::woken, [this] { Update(); });
        Update();
        if (item_) item_->show();
    }

private:
    // Tells today, gives its reminders not given yet, and sleeps to the next midnight.
    void Update() {
        const sys_days today{present::Today()};
        const auto kept = KeptDatesRead(toldUnreadable_);
        present::UseRegion(RegionChosen());
        if (notifications_) Remind(today, kept);
        if (item_) {
            item_->setIcon(DayIcon(LunarDayOn(today)));
            item_->setToolTip(TipOn(today, kept, present::Holidays().schedule));
        }
        wake_.ArmForNextMidnight();
    }

    void Remind(sys_days today, const std::vector<calendar::KeptDate>& kept) {
        RemindedToday given(RemindedToday::DefaultPath(), today);
        for (const Reminder& reminder : RemindersOn(today, kept, RemindAlsoChosen(), present::Holidays().schedule)) {
            if (given.Given(reminder.key)) continue;
            QString why;
            if (!Notify(reminder.summary, reminder.body, &why)) {
                Say(QStringLiteral("the reminder %1 could not be shown: %2").arg(reminder.summary, why));
                continue;
            }
            if (!given.Note(reminder.key, &why) && !toldUnwritable_) {
                Say(QStringLiteral("the reminders given are not kept (%1); they may come again").arg(why));
                toldUnwritable_ = true;
            }
        }
    }

    bool notifications_;
    std::unique_ptr<QSystemTrayIcon> item_;
    QMenu menu_;
    MidnightWake wake_;
    bool toldUnreadable_ = false;
    bool toldUnwritable_ = false;
};

}  // namespace

bool AsksForTray(int argc, char* argv[]) { return argc >= 2 && std::strcmp(argv[1], "--tray") == 0; }

int RunTray(int argc, char* argv[]) {
    // Without a display there is no notification area, but the reminders still go.
    if (!present::DisplayNamed()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's remarks on the platform it runs on are no concern of the user's.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) Say(message);
    });
    if (argc > 2) {
        Say(QStringLiteral("usage: --tray"));
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(app::kApplicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool area = QSystemTrayIcon::isSystemTrayAvailable();
    const bool notifications = NotificationServiceOffered();
    if (!area && !notifications) {
        Say(QStringLiteral("tray: the desktop has no notification area (org.kde.StatusNotifierWatcher) and no "
                           "notification service (org.freedesktop.Notifications) on the session bus"));
        return 3;
    }
    if (!area) Say(QStringLiteral("tray: the desktop has no notification area; reminding through notifications alone"));
    if (!notifications) Say(QStringLiteral("tray: the desktop has no notification service; the reminders are not shown"));
    Tray tray(area, notifications);
    return app.exec();
}

}  // namespace lunova::tray
