// The program entry: the command line when given arguments; otherwise the
// application with its style and title, then the main window.
#include "CommandLine.h"
#include "QtTranslation.h"
#include "Unit1.h"
#include "VisualStyle.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Any argument asks for the command line, which needs no display.
    if (argc > 1) return lunova::cli::RunCommandLine(argc, argv);
    QApplication app(argc, argv);
    lunova::app::InstallQtChineseTranslation(app);
    lunova::app::ApplyStyle(QStringLiteral("Sky"));
    QApplication::setApplicationName(lunova::app::kApplicationTitle);
    // The installed desktop entry's name, by which Wayland finds the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lunova.Lunova"));
    lunova::app::TForm1 Form1;
    Form1.show();
    return app.exec();
}
