// One window per session. The window owns its desktop id's name on the
// session bus, with an object whose Show raises it, on a page when asked; a
// second start of the window, and the tray, ask it to show instead of opening
// another. Without a session bus each start opens a window of its own.
#pragma once

#include "StartPage.h"

#include <QDBusAbstractAdaptor>

namespace lunova::app {

class MainWindow;

inline constexpr char kWindowObjectPath[] = "/io/github/lunova/Window";
inline constexpr char kWindowInterface[] = "io.github.lunova.Window";

// Asks the window on the session bus to show, on `page` when not empty; false
// when there is no bus, no window on it, or it did not answer.
bool AskWindowToShow(const QString& page = QString());

// Puts `window` on the session bus, for as long as it lives; false, with the
// window left off the bus, when there is no bus or another window owns the name.
bool PutOnBus(MainWindow& window);

// The object on the bus.
class WindowAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.lunova.Window")
    // The page open, by the name --page takes; empty for the others.
    Q_PROPERTY(QString CurrentPage READ CurrentPage)

public:
    WindowAdaptor(QObject* holder, MainWindow& window);
    QString CurrentPage() const;

public slots:
    // Shows the window over the others, turned to `page` when it names one.
    void Show(const QString& page);

private:
    MainWindow& window_;
};

}  // namespace lunova::app
