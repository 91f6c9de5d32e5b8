// 登录时启动提醒: the XDG autostart entry that starts `lunova tray`, the
// companion that reminds of the kept dates, when the user logs in:
// $XDG_CONFIG_HOME/autostart/<desktop id>-tray.desktop. The box in the bottom
// row shows whether it is there and writes or removes it.
#pragma once

#include <QCheckBox>
#include <QString>

#include <functional>

namespace lunova::app {

// Where the entry lies; empty without a configuration folder.
QString AutostartEntryPath();

// The `lunova` this window belongs to, by its absolute path: beside the
// window's executable in the build, in the prefix's bin where it is installed
// (the window in libexec/lunova). The session that starts the entry need not
// have the prefix on its PATH, nor the same `lunova` first on it; plain
// `lunova` only when neither place has it.
QString LunovaExecutable();

// The entry's text, which starts `lunova` (a path) with the argument tray.
QString AutostartEntryText(const QString& lunova);

// Writes the entry whole, or removes it; empty when done, else why not, for
// the user to read.
QString WriteAutostartEntry(const QString& lunova);
QString RemoveAutostartEntry();

class AutostartBox : public QCheckBox {
    Q_OBJECT

public:
    // `tell` shows what went wrong when the entry could not be changed.
    AutostartBox(std::function<void(const QString&)> tell, QWidget* parent = nullptr);

    // Checks the box as the entry is there or not: when made, and whenever
    // the window is activated.
    void ShowEntry();

private:
    void Toggle(bool on);

    std::function<void(const QString&)> tell_;
};

}  // namespace lunova::app
