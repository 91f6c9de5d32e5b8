/*
 * Finds a style by scanning the resource folder for a matching name, then replaces the
 * application's whole style sheet with that file's text.
 */
#include "VisualStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lunova::app {

namespace {

QString StylePath(const QString& name) {
    const QDir styles(QStringLiteral(":/styles"));
    for (const QFileInfo& file : styles.entryInfoList({QStringLiteral("*.qss")}, QDir::Files)) {
        if (file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return file.filePath();
    }
    return {};
}

}  // namespace

bool ApplyStyle(const QString& name, const MessageShower& showMessage) {
    QFile sheet(StylePath(name));
    // An unmatched name arrives here as an empty file name. Returning before setStyleSheet keeps
    // whatever sheet was already in force.
    if (sheet.fileName().isEmpty() || !sheet.open(QIODevice::ReadOnly)) {
        showMessage(MessageKind::Error, QStringLiteral("找不到样式“%1”。").arg(name));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

}  // namespace lunova::app
