// The day's further facts beside its detail: the stem-branches and the animal,
// the solar term and festivals, the officer god, mansion and fetal god, the
// directions of the gods of joy, fortune and wealth, and the twelve double
// hours as a strip in which the 吉 hours stand out at a glance. Narrow, so that
// the detail beside it keeps its lines whole. Its lines keep their natural
// height: when the window is too low for them all, the panel scrolls.
#pragma once

#include "DayFacts.h"

#include <QScrollArea>

#include <array>
#include <optional>

class QLabel;

namespace lunova::app {

class FactsPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit FactsPanel(QWidget* parent = nullptr);

    // Shows the day's facts; nothing empties the panel and takes the hours' colours away.
    void ShowFacts(const std::optional<calendar::DayFacts>& facts);

    QLabel* Label_Ganzhi;      // the stem-branches of year, month and day
    QLabel* Label_Zodiac;      // the animal and the weekday
    QLabel* Label_Term;        // the term of the day, or the one it lies in
    QLabel* Label_NextTerm;    // the days to the next
    QLabel* Label_Festivals;
    QLabel* Label_DayGod;      // 值神, 黄道 or 黑道
    QLabel* Label_Mansion;
    QLabel* Label_FetalGod;
    QLabel* Label_Directions;  // 喜神 and 福神
    QLabel* Label_Wealth;      // 财神
    std::array<QLabel*, 12> Label_Hours;  // 子 first

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* FactLabel(QWidget* content, const char* name, const QString& caption);
    QList<QLabel*> FactLabels() const;
};

}  // namespace lunova::app
