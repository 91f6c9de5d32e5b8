// The day's further facts beside its detail: a label for each fact of the
// table of facts (present::DayFactTable: the stem-branches and the animal, the
// solar term and festivals, the officer god, mansion and fetal god, the
// directions of the gods of joy, fortune and wealth), and the twelve double
// hours as a strip in which the 吉 hours stand out at a glance. Narrow, so that
// the detail beside it keeps its lines whole. Its lines keep their natural
// height: when the window is too low for them all, the panel scrolls.
#pragma once

#include "DayRecord.h"

#include <QList>
#include <QScrollArea>

#include <array>
#include <chrono>
#include <optional>

class QLabel;
class QSpacerItem;

namespace lunova::app {

class FactsPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit FactsPanel(QWidget* parent = nullptr);

    // The lines take the window's font anew, as when the desktop's has changed.
    void FitToFont();

    // Shows the day's facts, in the window's script; no day, or a day without facts, empties the panel
    // and takes the hours' colours away.
    void ShowDay(const present::DayRecord* day);

    // The label of a fact by its name in the table: Label_<name>, such as
    // Label_Ganzhi or Label_DayGod; nullptr for a name it does not hold.
    QLabel* FactLabel(QStringView name) const;

    std::array<QLabel*, 12> hourLabels;  // 子 first

    // The days to the next festival share the next term's label
    // (present::DayFactTable); the countdown to the next date the user keeps
    // (奶奶生日 还有12天), which is no fact of the day, has a label of its own
    // below the facts, read from KeptDatesWatch and shown again as it changes.
    // Hidden while no date is kept.
    QLabel* nextKeptLabel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowNextKept();

    QList<QLabel*> facts_;  // in the table's order
    std::optional<std::chrono::sys_days> day_;  // the day shown, when it has facts
    QSpacerItem* gap_;  // above the strip of hours
};

}  // namespace lunova::app
