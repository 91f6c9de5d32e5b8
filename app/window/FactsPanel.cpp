#include "FactsPanel.h"

#include "FactsText.h"
#include "Fonts.h"
#include "KeptDatesWatch.h"
#include "ScriptedTexts.h"
#include "TermTips.h"
#include "Upcoming.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace lunova::app {

namespace {

constexpr int kGap = 3;  // above the strip of hours

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text); }

// Every line keeps the form's type, which the panel's width follows. Set on
// each label: within a scroll area under a style sheet, a font set on the
// panel does not reach them.
QLabel* FactLine(QWidget* content) {
    auto* label = new QLabel(content);
    label->setFont(WindowFont());
    return label;
}

// The style sheet colours the hours by this property, and reads it again only
// when the label is polished anew.
void ShowLuck(QLabel* hour, const QVariant& luck) {
    hour->setProperty("luck", luck);
    hour->style()->unpolish(hour);
    hour->style()->polish(hour);
}

}  // namespace

FactsPanel::FactsPanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("FactsPanel"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the wheel scrolls it; Tab passes it by, as before it scrolled
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("FactsPanel_Content"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(0);
    // One line each, unwrapped: a wrapping label asks its height of its width,
    // which the scrolling would have to follow.
    for (const present::PanelFact& fact : present::PanelFacts(nullptr)) {
        auto* label = FactLine(content);
        label->setObjectName(QStringLiteral("Label_") + Q(fact.name));
        // Its text, which starts with the caption, is what a screen reader reads.
        label->setAccessibleDescription(Q(fact.caption));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ExplainTermsOnHover(label);  // the day god, 黄道 or 黑道
        facts_ << label;
        layout->addWidget(label);
    }

    // No fact of the day but the user's own, a pixel smaller than the facts,
    // which keeps the panel within its height at the window's design size.
    nextKeptLabel = FactLine(content);
    nextKeptLabel->setFont(SongTiFont(WindowFontPixels() - 1));
    nextKeptLabel->setObjectName(QStringLiteral("Label_NextKept"));
    nextKeptLabel->setAccessibleDescription(QStringLiteral("纪念日"));
    nextKeptLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nextKeptLabel->hide();
    layout->addWidget(nextKeptLabel);
    connect(&KeptDatesWatch::Instance(), &KeptDatesWatch::changed, this, &FactsPanel::ShowNextKept);

    // A row of the twelve hours, 子 to 亥; the tip of each tells the hour in full.
    auto* strip = new QGridLayout;
    strip->setSpacing(1);
    for (int h = 0; h < 12; ++h) {
        auto* hour = FactLine(content);
        hour->setObjectName(QStringLiteral("Label_Hour%1").arg(h));
        hour->setAlignment(Qt::AlignCenter);
        hourLabels[static_cast<std::size_t>(h)] = hour;
        strip->addWidget(hour, 0, h);
    }
    // The gap above the strip is what the countdown's line takes when shown,
    // so that the facts still need no scrolling at the window's design size.
    gap_ = new QSpacerItem(0, kGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(gap_);
    layout->addLayout(strip);
    layout->addStretch(1);

    // The content fills the panel's width and its height, down to its natural
    // height; lower, the panel scrolls. Panel and content show what lies behind.
    setWidget(content);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

// Filled or styled while hidden, the lines change their heights unbeknown to
// the layout, which measured them empty when the panel was made.
void FactsPanel::showEvent(QShowEvent* event) {
    for (QLayout* layout : widget()->findChildren<QLayout*>()) layout->invalidate();
    QScrollArea::showEvent(event);
}

void FactsPanel::FitToFont() {
    for (QLabel* line : widget()->findChildren<QLabel*>()) line->setFont(WindowFont());
    nextKeptLabel->setFont(SongTiFont(WindowFontPixels() - 1));
}

QLabel* FactsPanel::FactLabel(QStringView name) const {
    const QString objectName = QStringLiteral("Label_") + name.toString();
    for (QLabel* label : facts_)
        if (label->objectName() == objectName) return label;
    return nullptr;
}

void FactsPanel::ShowDay(const present::DayRecord* day) {
    const calendar::DayFacts* facts = day ? day->Facts() : nullptr;
    day_ = facts ? std::optional(day->Day()) : std::nullopt;
    ShowNextKept();
    if (!facts) {
        for (QLabel* label : facts_) label->clear();
        for (QLabel* hour : hourLabels) {
            hour->clear();
            hour->setToolTip(QString());
            ShowLuck(hour, QVariant());
        }
        ShowTreeInScript(widget());
        return;
    }
    const auto texts = present::PanelFacts(facts);
    for (qsizetype i = 0; i < facts_.size(); ++i) facts_[i]->setText(Q(texts[static_cast<std::size_t>(i)].text));
    for (std::size_t h = 0; h < facts->hours.size(); ++h) {
        const calendar::HourFacts& hour = facts->hours[h];
        QLabel* label = hourLabels[h];
        label->setText(Q(calendar::BranchName(hour.branch)) + QLatin1Char('\n') +
                       (hour.lucky ? QStringLiteral("吉") : QStringLiteral("凶")));
        const QString line = Q(present::HourLine(hour));
        label->setToolTip(line);
        label->setAccessibleName(line);
        ShowLuck(label, hour.lucky ? QStringLiteral("good") : QStringLiteral("bad"));
    }
    ShowTreeInScript(widget());
}

// Counted from the day shown, as the next festival is.
void FactsPanel::ShowNextKept() {
    const auto next = day_ ? present::NextKeptDate(*day_, KeptDatesWatch::Instance().Dates()) : std::nullopt;
    SetShownText(nextKeptLabel, next ? Q(present::KeptCountdownText(*next)) : QString());
    if (nextKeptLabel->isVisibleTo(this) == next.has_value()) return;
    nextKeptLabel->setVisible(next.has_value());
    gap_->changeSize(0, next ? 0 : kGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    widget()->layout()->setContentsMargins(4, 2, 2, next ? 0 : 2);
    widget()->layout()->invalidate();
}

}  // namespace lunova::app
