#include "UserOutlets.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace lunova::app {

void ShowMessageBox(MessageKind kind, const QString& text) {
    const auto icon = kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

void OpenInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace lunova::app
