/*
 * Supplies the modal Qt dialogs and the browser call that stand as defaults in UserOutlets, and
 * two helpers that send text through whichever outlets a caller holds. The dialogs block in exec
 * until the user answers, and the two that ask for something return an empty path or nullopt on
 * cancel. ShowNotice and ReportError open nothing themselves, so a replaced showMessage receives
 * their text directly.
 */
#include "UserOutlets.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>

#include "MonthSheet.h"
#include "WindowScript.h"

namespace lunova::app {

void ShowMessageBox(MessageKind kind, const QString& text) {
    const auto icon = kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

void OpenInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

QString AskForCalendarFile(const QString& suggestedPath) {
    // Only the folder part sets where the dialog opens: /home/a for /home/a/x.ics, the current
    // folder for a bare x.ics.
    QFileDialog dialog(QApplication::activeWindow(), Shown(QStringLiteral("保存为日历")), QFileInfo(suggestedPath).path(),
                       QStringLiteral("iCalendar (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));  // a name typed without it still gets it
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

std::optional<QString> AskForText(const QString& prompt, const QString& suggested) {
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), kApplicationTitle, prompt,
                                               QLineEdit::Normal, suggested, &accepted);
    // The flag tells a cancel from an empty line that was accepted, which is returned as an empty
    // string.
    if (!accepted) return std::nullopt;
    return text;
}

void PreviewAndPrint(const QString& title, const std::function<void(QPrinter*)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    UseA4Landscape(printer);
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    // The preview emits this again whenever its pages must be redone, as after a change of
    // orientation, so paint can run several times and must draw the whole document each time.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    OpenAtReadableZoom(dialog);
    dialog.exec();
}

void OpenAtReadableZoom(QPrintPreviewDialog& dialog) {
    const QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : QGuiApplication::primaryScreen();
    // With 1920 by 1040 free on the screen, the dialog becomes 1632 by 884.
    if (screen) dialog.resize(screen->availableSize() * 0.85);
    // The dialog's own "fit width" button, so that its bar shows the zoom chosen.
    if (auto* fitWidth = dialog.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

void ShowNotice(const UserOutlets& outlets, const QString& text) { outlets.showMessage(MessageKind::Notice, text); }

void ReportError(const UserOutlets& outlets, const QString& text) {
    // "Disk full" goes out as "Disk full.", while a text already ending in a point is passed on
    // unchanged.
    outlets.showMessage(MessageKind::Error, text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.'));
}

}  // namespace lunova::app
