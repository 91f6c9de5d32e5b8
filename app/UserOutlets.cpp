#include "UserOutlets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace lunova::app {

void ShowMessageBox(MessageKind kind, const QString& text) {
    const auto icon = kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

void OpenInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

QString AskForCalendarFile(const QString& suggestedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("保存为日历"), folder,
                       QStringLiteral("iCalendar (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));  // a name typed without it still gets it
    dialog.selectFile(QDir(folder).filePath(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace lunova::app
