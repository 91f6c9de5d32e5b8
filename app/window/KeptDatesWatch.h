// The dates the user keeps (store::KeptDates), as the window shows them: read
// once, and again whenever the window changes them or is activated, since a
// command or the companion may have changed the file meanwhile. Those that show
// a countdown follow changed(); whatever changes the file calls Reload().
#pragma once

#include "KeptDate.h"

#include <QObject>
#include <QString>

#include <vector>

namespace lunova::app {

class KeptDatesWatch : public QObject {
    Q_OBJECT

public:
    // The window's: a process shows one window.
    static KeptDatesWatch& Instance();

    // The dates as last read; none while the file could not be read.
    const std::vector<calendar::KeptDate>& Dates() const { return dates_; }
    // Why the file could not be read last; empty when it could.
    const QString& Failure() const { return failure_; }

    // Reads the file at KeptDates::DefaultPath() again; changed() when the
    // dates differ from those read before.
    void Reload();
    // Reads the dates again after the window kept one, and tells kept(what).
    void Kept(const QString& what);

signals:
    void changed();
    // A date was kept from the window; `what` tells it for the status bar.
    void kept(const QString& what);

private:
    KeptDatesWatch();

    std::vector<calendar::KeptDate> dates_;
    QString failure_;
};

}  // namespace lunova::app
