#include "VisualStyle.h"

#include "SteadyPaletteStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>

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
    if (sheet.fileName().isEmpty() || !sheet.open(QIODevice::ReadOnly)) {
        showMessage(MessageKind::Error, QStringLiteral("找不到样式“%1”。").arg(name));
        return false;
    }
    // The sheet draws over the style in use when it is set; with a sheet set
    // already, that one is in place below it.
    if (qApp->styleSheet().isEmpty() && !qobject_cast<SteadyPaletteStyle*>(QApplication::style()))
        if (QStyle* platform = QStyleFactory::create(QApplication::style()->name()))
            QApplication::setStyle(new SteadyPaletteStyle(platform));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

}  // namespace lunova::app
