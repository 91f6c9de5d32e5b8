// A tiny file system with no room left, for showing what a save does on a
// full disk: a tmpfs mounted at a fresh temporary folder, filled until not
// one more byte fits, and unmounted when its owner goes. Mounting needs root;
// elsewhere Unavailable() says why, for the test to skip.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace lunova::testing {

class FullFileSystem {
public:
    FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;
    ~FullFileSystem();

    // Why there is no such file system; empty when there is one.
    QString Unavailable() const { return unavailable_; }

    // The folder for the test's own files, on the file system, which holds
    // nothing else.
    QString Folder() const { return folder_; }
    QString FilePath(const QString& name) const { return folder_ + QLatin1Char('/') + name; }

    // Lays the file `name` in Folder() with `older` as its content (none
    // when empty), then takes up every byte still free; false when either
    // could not be done.
    bool FillAfter(const QString& name, const QByteArray& older);

    // Empty when Folder() holds just the file `name` with `older` as its
    // content (nothing at all when `older` is empty); else what it holds instead.
    QString ChangedFrom(const QString& name, const QByteArray& older) const;

private:
    QTemporaryDir mountPoint_;
    QString folder_;
    QString unavailable_;
    bool mounted_ = false;
};

}  // namespace lunova::testing
