#include "ApplicationOnDisplay.h"

#include "DisplayNeeded.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lunova::app {

namespace {

// A message Qt gave while the application was being made, kept until it is
// known whether the display opened.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;
// Whether Qt will find no Wayland plugin where the session offers nothing else,
// known before the application is made.
bool waylandPluginMissing = false;

void WriteNoDisplay() {
    const std::string message = present::NoDisplayMessage(waylandPluginMissing);
    std::fwrite(message.data(), 1, message.size(), stderr);
}

// Qt's fatal message while the application is made is its platform failing:
// Qt would abort after this returns, so the process ends here.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        WriteNoDisplay();
        std::_Exit(present::kNoWindowStatus);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> ApplicationOnDisplay(int& argc, char* argv[]) {
    if (!present::DisplayNamed()) {
        WriteNoDisplay();
        return nullptr;
    }
    waylandPluginMissing = present::WaylandPluginMissing();
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    if (previous)
        for (const HeldMessage& message : held) {
            const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                             message.category.constData());
            previous(message.type, context, message.text);
        }
    held.clear();
    return application;
}

}  // namespace lunova::app
