#include "FactsPanel.h"

#include "FactsText.h"
#include "Fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace lunova::app {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

FactsPanel::FactsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FactsPanel"));
    setFont(SongTiFont(13));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // One line each, unwrapped: a wrapping label asks its height of its width,
    // and that would keep the whole page from giving way when the window is low.
    for (const present::PanelFact& fact : present::PanelFacts(nullptr)) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label_") + Q(fact.name));
        // Its text, which starts with the caption, is what a screen reader reads.
        label->setAccessibleDescription(Q(fact.caption));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts_ << label;
        layout->addWidget(label);
    }

    // A row of the twelve hours, 子 to 亥; the tip of each tells the hour in full.
    auto* strip = new QGridLayout;
    strip->setSpacing(1);
    for (int h = 0; h < 12; ++h) {
        auto* hour = new QLabel(this);
        hour->setObjectName(QStringLiteral("Label_Hour%1").arg(h));
        hour->setAlignment(Qt::AlignCenter);
        hour->setMinimumHeight(30);
        Label_Hours[static_cast<std::size_t>(h)] = hour;
        strip->addWidget(hour, 0, h);
    }
    layout->addSpacing(3);
    layout->addLayout(strip);
    layout->addStretch(1);
}

QLabel* FactsPanel::FactLabel(QStringView name) const {
    const QString objectName = QStringLiteral("Label_") + name.toString();
    for (QLabel* label : facts_)
        if (label->objectName() == objectName) return label;
    return nullptr;
}

void FactsPanel::ShowDay(const present::DayRecord* day) {
    const calendar::DayFacts* facts = day ? day->Facts() : nullptr;
    if (!facts) {
        for (QLabel* label : facts_) label->clear();
        for (QLabel* hour : Label_Hours) {
            hour->clear();
            hour->setToolTip(QString());
            hour->setProperty("luck", QVariant());
        }
        return;
    }
    const auto texts = present::PanelFacts(facts);
    for (qsizetype i = 0; i < facts_.size(); ++i) facts_[i]->setText(Q(texts[static_cast<std::size_t>(i)].text));
    for (std::size_t h = 0; h < facts->hours.size(); ++h) {
        const calendar::HourFacts& hour = facts->hours[h];
        QLabel* label = Label_Hours[h];
        label->setText(Q(calendar::BranchName(hour.branch)) + QLatin1Char('\n') +
                       (hour.lucky ? QStringLiteral("吉") : QStringLiteral("凶")));
        const QString line = Q(present::HourLine(hour));
        label->setToolTip(line);
        label->setAccessibleName(line);
        // The style sheet colours the hours by this property.
        label->setProperty("luck", hour.lucky ? QStringLiteral("good") : QStringLiteral("bad"));
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

}  // namespace lunova::app
