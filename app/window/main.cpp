// The window's entry: the application with its style and title, then the main
// window. `lunova` starts it when given no arguments, and to write the printed
// calendar as a PDF, and to run the tray.
#include "ApplicationOnDisplay.h"
#include "CalendarPdf.h"
#include "DisplayNeeded.h"
#include "Identity.h"
#include "QtTranslation.h"
#include "StartPage.h"
#include "TerminationSignals.h"
#include "Tray.h"
#include "MainWindow.h"
#include "UserFolders.h"
#include "VisualStyle.h"
#include "WindowOnBus.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>

namespace {

// Settings go where the XDG rules say, never below the current folder or at
// the root of the file system; with no such place they are not kept.
void PlaceSettings() {
    const QString config = lunova::store::ConfigHome();
    if (config.isEmpty()) return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

// Qt's temporary folder is TMPDIR's, unlooked-at: for one that names no folder
// it is empty, and Qt's runtime folder, without XDG_RUNTIME_DIR, goes at the
// root of the file system. Qt gets the folder that Lunova uses instead; with
// none at all, a name below which nothing can be made.
void PlaceTemporaryFolder() {
    const QString folder = lunova::store::TemporaryFolder();
    if (folder.isEmpty()) qputenv("TMPDIR", "/dev/null");
    else if (qEnvironmentVariableIsSet("TMPDIR") || folder != QLatin1String("/tmp"))
        qputenv("TMPDIR", QFile::encodeName(folder));
}

// Runs the window; gives 0 when the user closed it, or -1 when it had no
// display to open on. A signal that ends the session ends it in whatever state
// it is, the start-up message or another box or dialog open included: the
// window closes as it does for the user, taking its working file with it, and
// the process ends by that signal at once, without waiting for the boxes to
// go.
int RunWindow(int argc, char* argv[], const lunova::app::PageAsked& asked) {
    const auto application = lunova::app::ApplicationOnDisplay(argc, argv);
    if (!application) return -1;
    QApplication& app = *application;
    // A window already open in the session comes forward instead of a second one.
    if (lunova::app::AskWindowToShow(asked.name)) return 0;
    lunova::app::TerminationSignals endings;
    QObject::connect(&endings, &lunova::app::TerminationSignals::received, &app, [](int signal) {
        // The window is found among the top-level widgets from the moment it is
        // being built, so the start-up message inside its constructor is no exception.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<lunova::app::MainWindow*>(window)) form->Shutdown();
        lunova::app::TerminationSignals::EndBy(signal);
    });
    lunova::app::InstallQtChineseTranslation(app);
    lunova::app::ApplyStyle(QStringLiteral("Sky"));
    QApplication::setApplicationName(lunova::app::kApplicationTitle);
    // The installed desktop entry's name, by which Wayland finds the window's icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(lunova::kDesktopId));
    PlaceSettings();
    lunova::app::MainWindow window;
    if (asked.page) window.OpenPage(*asked.page);
    lunova::app::PutOnBus(window);
    window.show();
    app.exec();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    PlaceTemporaryFolder();
    if (lunova::app::AsksForCalendarPdf(argc, argv)) return lunova::app::WriteCalendarPdf(argc, argv);
    if (lunova::tray::AsksForTray(argc, argv)) return lunova::tray::RunTray(argc, argv);
    const auto asked = lunova::app::PageAskedBy(argc, argv);
    if (!asked.known) {
        std::fprintf(stderr, "lunova: no page \"%s\"; usage: lunova-window [--page=dates]\n", qPrintable(asked.name));
        return 2;
    }
    return RunWindow(argc, argv, asked) < 0 ? lunova::present::kNoWindowStatus : 0;
}
