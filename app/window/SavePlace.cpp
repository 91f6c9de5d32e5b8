#include "SavePlace.h"

#include "UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lunova::app {

// Qt names the documents folder whether or not it was ever made; a dialog
// opened on a missing folder would offer a path that cannot be written.
QString FolderToSaveIn() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    const QString home = store::HomeFolder();
    return QFileInfo(home).isDir() ? home : QString();
}

QString WhyNotWritten(const QString& path, const QString& systemReason) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists()) return QStringLiteral("文件夹%1不存在").arg(folderName);
    if (!folder.isDir()) return QStringLiteral("%1不是文件夹").arg(folderName);
    if (file.isDir()) return QStringLiteral("%1是文件夹，不是文件").arg(QDir::toNativeSeparators(file.filePath()));
    if (!folder.isWritable()) return QStringLiteral("没有在文件夹%1中写文件的权限").arg(folderName);
    return systemReason;
}

}  // namespace lunova::app
