// The 月历 page's card of the selected day: its date and weekday large, its
// lunar date with the stem-branches and the animal, its festival, term and
// holiday, its 宜 and 忌 in full, the rest of its entry and facts, and its
// twelve hours; wrapped to the card's width, never cut.
#pragma once

#include "DayRecord.h"

#include <QTextBrowser>

#include <optional>
#include <span>

namespace lunova::calendar {
struct KeptDate;
}

namespace lunova::app {

class DayCard : public QTextBrowser {
    Q_OBJECT

public:
    explicit DayCard(QWidget* parent = nullptr);
    // Shows the day in the window's script, and again when the script or
    // the kept dates (KeptDatesWatch) change.
    void ShowDay(const present::DayRecord& record);

private:
    void Compose();
    void Render();

    std::optional<present::DayRecord> record_;
    QString html_;  // in Simplified
};

// The card's text, as HTML, in Simplified; after the facts, the countdown to
// the first of the `kept` dates on or after the day.
QString DayCardHtml(const present::DayRecord& record, std::span<const calendar::KeptDate> kept = {});

}  // namespace lunova::app
