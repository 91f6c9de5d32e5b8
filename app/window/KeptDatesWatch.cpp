#include "KeptDatesWatch.h"

#include "KeptDates.h"

#include <QGuiApplication>

namespace lunova::app {

KeptDatesWatch& KeptDatesWatch::Instance() {
    static KeptDatesWatch watch;
    return watch;
}

// Coming back to the window, the user may have kept a date with `lunova
// dates` meanwhile; a file watcher would tell every write of the database's log.
KeptDatesWatch::KeptDatesWatch() {
    if (!qGuiApp) return;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) Reload();
    });
}

void KeptDatesWatch::Reload() {
    std::vector<calendar::KeptDate> dates;
    QString failure;
    try {
        dates = store::KeptDates(store::KeptDates::DefaultPath()).All();
    } catch (const store::KeptDatesFailure& e) {
        failure = QString::fromUtf8(e.what());
    }
    failure_ = failure;
    if (dates == dates_) return;
    dates_ = std::move(dates);
    emit changed();
}

void KeptDatesWatch::Kept(const QString& what) {
    Reload();
    emit kept(what);
}

}  // namespace lunova::app
