#include "TrayCommand.h"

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

}  // namespace lunova::cli
