#include "TrayCommand.h"

#include "CommandArguments.h"
#include "Commands.h"
#include "HelpText.h"
#include "UsageError.h"

#include "WindowExecutable.h"

#include <QByteArray>
#include <QCoreApplication>

#include <stdexcept>

namespace lunova::cli {

void RunTray() {
    QByteArray self = QCoreApplication::arguments().value(0, QStringLiteral("lunova")).toLocal8Bit();
    QByteArray option("--tray");
    char* const argv[] = {self.data(), option.data(), nullptr};
    throw std::runtime_error(BecomeWindow(argv));
}

namespace {

std::size_t Tray(const QCommandLineParser&, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    RunTray();
}

QStringList Closing() {
    // It writes no output, so it never ends with 4.
    return HelpLines(
        "Exit status:\n"
        "  0  quit from its menu\n"
        "  2  bad input: an unknown option or an argument\n"
        "  3  the desktop offers neither a notification area nor a notification\n"
        "     service, or the window's executable, which runs the tray, could not\n"
        "     be started");
}

const char kManual[] = R"roff(.TP
.B tray
Put today's lunar day in the desktop's notification area, through the
StatusNotifierItem protocol: the icon draws the lunar day (初一 to 三十);
its tip gives today's Gregorian and lunar date, the first activity suitable
(宜) and the first to be avoided (忌), and the next festival and the next
kept date with the days left.
A click opens the window, or brings the open one forward; its menu does the
same (打开黄历), or on the 纪念日 page (纪念日), or quits (退出).
It reminds of the dates kept
.RB ( "lunova dates" )
through the desktop's notification service (org.freedesktop.Notifications):
each date its lead's days before it (奶奶生日 还有1天) and on the day
(今天是奶奶生日), a birthday with the age; and on their day the festivals,
the solar terms and the public holidays' days off and working days where
lunova.conf's
.B [tray]
section sets
.BR remind_festivals ,
.B remind_terms
or
.B remind_holidays
to true.
Each reminder is given once a day, also when the tray is started again.
It wakes only at the next local midnight, when the wall clock is set, when
the system's time zone is set, and after a resume from suspend past midnight; it reads the kept dates again
each time.
Without a notification area it still reminds, and without a notification
service it still shows the day, each said once on standard error; with
neither it ends with status 3 and the reason.
It runs in the window's executable, and without a display it only reminds.
)roff";

}  // namespace

Command TrayCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("tray"),
        .usage = {{QStringLiteral("")}},
        .summary =
            QStringLiteral("today's lunar date in the desktop's notification area, and reminders of your kept dates"),
        .options = {},
        .formats = {},
        .description =
            "Puts today's lunar day in the desktop's notification area (StatusNotifierItem):\n"
            "its tip tells today's Gregorian and lunar date, the first activity suitable\n"
            "(宜) and to be avoided (忌), and the next festival and kept date with the days\n"
            "left; a click opens the window. It reminds of the dates you keep ('lunova\n"
            "dates') through the desktop's notifications, each its lead's days before and\n"
            "on the day, once a day even when started again. It wakes only when the day\n"
            "turns or the clock is set, and runs until quit from its menu.\n"
            "Without a notification area it still reminds; without a notification service\n"
            "it still shows the day; it says so on standard error.",
        .closing = Closing,
        .manual = kManual,
        .run = Tray,
    };
}

}  // namespace lunova::cli
