#include "CalendarPdf.h"

#include "Almanac.h"
#include "MonthSheet.h"
#include "WholeFile.h"
#include "UserHolidays.h"
#include "WindowScript.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

namespace lunova::app {

using namespace std::chrono;

bool AsksForCalendarPdf(int argc, char* argv[]) { return argc >= 2 && std::strcmp(argv[1], "--calendar-pdf") == 0; }

int WriteCalendarPdf(int argc, char* argv[]) {
    const auto usage = [] {
        std::fprintf(stderr, "lunova: usage: --calendar-pdf OUTPUT YEAR MONTH [--sunday] [--script NAME] [--region NAME]\n");
        return 2;
    };
    if (argc < 5) return usage();
    present::WeekStart start = present::WeekStart::Monday;
    present::Script script = present::Script::Simplified;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sunday") == 0) {
            start = present::WeekStart::Sunday;
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc && present::ScriptNamed(argv[i + 1])) {
            script = *present::ScriptNamed(argv[++i]);
        } else if (std::strcmp(argv[i], "--region") == 0 && i + 1 < argc && calendar::RegionNamed(argv[i + 1])) {
            present::UseRegion(*calendar::RegionNamed(argv[++i]));
        } else {
            return usage();
        }
    }
    const int y = std::atoi(argv[3]);
    const int m = std::atoi(argv[4]);
    if (y < calendar::kFirstAlmanacYear || y > calendar::kLastAlmanacYear || m < 0 || m > 12) {
        std::fprintf(stderr, "lunova: no such month for the PDF: %s %s\n", argv[3], argv[4]);
        return 2;
    }
    std::vector<year_month> months;
    for (int each = m == 0 ? 1 : m; each <= (m == 0 ? 12 : m); ++each)
        months.push_back(year{y} / month{static_cast<unsigned>(each)});

    // Fonts and painting need a GUI application, never a display; Qt's
    // remarks on the platform it runs on are no concern of a command's user.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "lunova: %s\n", qPrintable(message));
    });
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        WindowScript::Instance().Choose(script);
    } catch (const present::ScriptUnavailable& failure) {
        std::fprintf(stderr, "lunova: %s\n", failure.why.c_str());
        return 3;
    }
    // The whole document is drawn before a byte goes out: a file named is
    // then replaced in one step, or left as it was.
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Lunova"));
        pdf.setTitle(Shown(QStringLiteral("月历 %1").arg(y)));
        pdf.setResolution(300);
        UseA4Landscape(pdf);
        if (!PrintMonths(pdf, months, start)) {
            std::fprintf(stderr, "lunova: cannot draw the PDF\n");
            return 4;
        }
    }
    const std::string_view bytes(document.constData(), static_cast<std::size_t>(document.size()));
    if (std::strcmp(argv[2], "-") == 0) {
        errno = 0;
        // Some file systems report a failed write only when the file is closed.
        if (!store::WriteEvery(STDOUT_FILENO, bytes) || ::close(STDOUT_FILENO) != 0) {
            std::fprintf(stderr, "lunova: cannot write the PDF: %s\n", std::strerror(errno != 0 ? errno : EIO));
            return 4;
        }
        return 0;
    }
    store::WholeFile file(argv[2]);
    if (!file.Write(bytes) || !file.Finish()) {
        std::fprintf(stderr, "lunova: cannot write %s: %s\n", argv[2], file.Reason().c_str());
        return 4;
    }
    return 0;
}

}  // namespace lunova::app
