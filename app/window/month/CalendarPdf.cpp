#include "CalendarPdf.h"

#include "MonthSheet.h"
#include "WindowScript.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

#include <cstdio>
#include <cstring>
#include <string>

namespace lunova::app {

using namespace std::chrono;

bool AsksForCalendarPdf(int argc, char* argv[]) { return argc >= 2 && std::strcmp(argv[1], "--calendar-pdf") == 0; }

int WriteCalendarPdf(int argc, char* argv[]) {
    const auto usage = [] {
        std::fprintf(stderr, "lunova: usage: --calendar-pdf OUTPUT YEAR MONTH [--sunday] [--script NAME]\n");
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
        } else {
            return usage();
        }
    }
    const int y = std::atoi(argv[3]);
    const int m = std::atoi(argv[4]);
    if (y < 1901 || y > 2050 || m < 0 || m > 12) {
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
    QFile out;
    const bool toStandardOutput = std::strcmp(argv[2], "-") == 0;
    const bool opened = toStandardOutput ? out.open(stdout, QIODevice::WriteOnly)
                                         : (out.setFileName(QString::fromLocal8Bit(argv[2])), out.open(QIODevice::WriteOnly));
    if (!opened) {
        std::fprintf(stderr, "lunova: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 4;
    }
    bool written = false;
    {
        QPdfWriter pdf(&out);
        pdf.setCreator(QStringLiteral("Lunova"));
        pdf.setTitle(Shown(QStringLiteral("月历 %1").arg(y)));
        pdf.setResolution(300);
        UseA4Landscape(pdf);
        written = PrintMonths(pdf, months, start);
    }
    written = written && out.flush() && out.error() == QFileDevice::NoError;
    out.close();
    if (!written) {
        std::fprintf(stderr, "lunova: cannot write the PDF: %s\n", qPrintable(out.errorString()));
        return 4;
    }
    return 0;
}

}  // namespace lunova::app
