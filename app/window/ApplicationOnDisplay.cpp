#include "ApplicationOnDisplay.h"

#include "DisplayNeeded.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

// What the platform's own libraries write to standard error while the
// application is made (Wayland's client library, for one, writes there
// itself), held the same way: in a file in memory that stands in for
// standard error until it is known whether the display opened.
class HeldStandardError {
public:
    void Hold() {
        std::fflush(stderr);
        held_ = memfd_create("lunova-held-stderr", MFD_CLOEXEC);
        if (held_ < 0) return;
        saved_ = dup(STDERR_FILENO);
        if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) Release(false);
    }

    // Standard error is itself again; what was held is written to it, or dropped.
    void Release(bool write) {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        if (held_ < 0) return;
        if (write) {
            char buffer[4096];
            for (off_t at = 0;;) {
                const ssize_t read = pread(held_, buffer, sizeof buffer, at);
                if (read <= 0) break;
                if (::write(STDERR_FILENO, buffer, static_cast<std::size_t>(read)) != read) break;
                at += read;
            }
        }
        close(held_);
        held_ = -1;
    }

private:
    int saved_ = -1;
    int held_ = -1;
};

HeldStandardError heldStandardError;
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
        heldStandardError.Release(false);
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
    heldStandardError.Hold();
    auto application = std::make_unique<QApplication>(argc, argv);
    heldStandardError.Release(true);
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
