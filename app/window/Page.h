// A page of the window, behind one of its tabs. The window builds a page when
// it is first shown or first needed (PageList), hands it the window's font,
// settings and region, and otherwise leaves it to itself: a page sets its own
// tab order and its own names for screen readers.
#pragma once

#include <QWidget>

#include <chrono>

class QSettings;

namespace lunova::app {

class Page : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Its lengths anew for the window's font, as when the desktop's has changed.
    virtual void FitToFont() {}
    // What it remembers between runs, under keys of its own.
    virtual void RestoreSettings(const QSettings& settings) { Q_UNUSED(settings); }
    virtual void SaveSettings(QSettings& settings) const { Q_UNUSED(settings); }
    // What it shows of a day's public holiday anew, for the region now in use.
    virtual void ShowHolidaysAnew() {}
    // Shows the day, where the page shows days; a day outside the almanac is passed by.
    virtual void ShowDay(std::chrono::sys_days day) { Q_UNUSED(day); }
};

}  // namespace lunova::app
