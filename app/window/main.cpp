// The window's entry: the application with its style and title, then the main
// window. `lunova` starts it when given no arguments, and to write the printed
// calendar as a PDF.
#include "ApplicationOnDisplay.h"
#include "CalendarPdf.h"
#include "DisplayNeeded.h"
#include "Identity.h"
#include "QtTranslation.h"
#include "TerminationSignals.h"
#include "Unit1.h"
#include "UserFolders.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QSettings>

namespace {

// Settings go where the XDG rules say, never below the current folder or at
// the root of the file system; with no such place they are not kept.
void PlaceSettings() {
    const QString config = lunova::store::ConfigHome();
    if (config.isEmpty()) return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

// Runs the window; gives the signal that ended it, 0 when the user closed it,
// or -1 when it had no display to open on.
int RunWindow(int argc, char* argv[]) {
    const auto application = lunova::app::ApplicationOnDisplay(argc, argv);
    if (!application) return -1;
    QApplication& app = *application;
    lunova::app::InstallQtChineseTranslation(app);
    lunova::app::ApplyStyle(QStringLiteral("Sky"));
    QApplication::setApplicationName(lunova::app::kApplicationTitle);
    // The installed desktop entry's name, by which Wayland finds the window's icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(lunova::kDesktopId));
    PlaceSettings();
    // Caught from before the window exists: one that comes during start-up
    // waits in the queue until the event loop runs.
    lunova::app::TerminationSignals endings;
    lunova::app::TForm1 Form1;
    // Closed the usual way, the window takes its working file with it; quitting
    // also ends a message box that may be open.
    QObject::connect(&endings, &lunova::app::TerminationSignals::received, &Form1, [&Form1] {
        Form1.close();
        QCoreApplication::quit();
    });
    Form1.show();
    app.exec();
    return endings.Received();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (lunova::app::AsksForCalendarPdf(argc, argv)) return lunova::app::WriteCalendarPdf(argc, argv);
    const int signal = RunWindow(argc, argv);
    if (signal < 0) return lunova::present::kNoWindowStatus;
    if (signal != 0) lunova::app::TerminationSignals::EndBy(signal);
    return 0;
}
