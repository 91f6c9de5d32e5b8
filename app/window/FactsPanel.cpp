#include "FactsPanel.h"

#include "FactsText.h"
#include "Fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace lunova::app {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Every line keeps the form's type, whatever the desktop's, so that it fits the
// panel's width. Set on each label: within a scroll area under a style sheet,
// a font set on the panel does not reach them.
QLabel* FactLine(QWidget* content) {
    auto* label = new QLabel(content);
    label->setFont(SongTiFont(13));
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

QLabel* FactsPanel::FactLabel(QWidget* content, const char* name, const QString& caption) {
    // One line each, unwrapped: a wrapping label asks its height of its width,
    // which the scrolling would have to follow.
    auto* label = FactLine(content);
    label->setObjectName(QLatin1String(name));
    // Its text, which starts with the caption, is what a screen reader reads.
    label->setAccessibleDescription(caption);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QList<QLabel*> FactsPanel::FactLabels() const {
    return {Label_Ganzhi,   Label_Zodiac,   Label_Term,     Label_NextTerm,   Label_Festivals,
            Label_DayGod,   Label_Mansion,  Label_FetalGod, Label_Directions, Label_Wealth};
}

FactsPanel::FactsPanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("FactsPanel"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the wheel scrolls it; Tab passes it by, as before it scrolled
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("FactsPanel_Content"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(0);
    Label_Ganzhi = FactLabel(content, "Label_Ganzhi", QStringLiteral("干支"));
    Label_Zodiac = FactLabel(content, "Label_Zodiac", QStringLiteral("生肖 星期"));
    Label_Term = FactLabel(content, "Label_Term", QStringLiteral("节气"));
    Label_NextTerm = FactLabel(content, "Label_NextTerm", QStringLiteral("下一节气"));
    Label_Festivals = FactLabel(content, "Label_Festivals", QStringLiteral("节日"));
    Label_DayGod = FactLabel(content, "Label_DayGod", QStringLiteral("值神"));
    Label_Mansion = FactLabel(content, "Label_Mansion", QStringLiteral("星宿"));
    Label_FetalGod = FactLabel(content, "Label_FetalGod", QStringLiteral("胎神"));
    Label_Directions = FactLabel(content, "Label_Directions", QStringLiteral("喜神 福神"));
    Label_Wealth = FactLabel(content, "Label_Wealth", QStringLiteral("财神"));
    for (QLabel* label : FactLabels()) layout->addWidget(label);

    // A row of the twelve hours, 子 to 亥; the tip of each tells the hour in full.
    auto* strip = new QGridLayout;
    strip->setSpacing(1);
    for (int h = 0; h < 12; ++h) {
        auto* hour = FactLine(content);
        hour->setObjectName(QStringLiteral("Label_Hour%1").arg(h));
        hour->setAlignment(Qt::AlignCenter);
        Label_Hours[static_cast<std::size_t>(h)] = hour;
        strip->addWidget(hour, 0, h);
    }
    layout->addSpacing(3);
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

void FactsPanel::ShowFacts(const std::optional<calendar::DayFacts>& facts) {
    if (!facts) {
        for (QLabel* label : FactLabels()) label->clear();
        for (QLabel* hour : Label_Hours) {
            hour->clear();
            hour->setToolTip(QString());
            ShowLuck(hour, QVariant());
        }
        return;
    }
    Label_Ganzhi->setText(Q(present::GanzhiText(*facts)));
    Label_Zodiac->setText(Q(present::ZodiacText(*facts)));
    Label_Term->setText(Q(present::TermText(*facts)));
    Label_NextTerm->setText(Q(present::NextTermText(*facts)));
    Label_Festivals->setText(Q(present::FestivalLine(*facts)));
    Label_DayGod->setText(Q(present::DayGodText(*facts)));
    Label_Mansion->setText(Q(present::MansionText(*facts)));
    Label_FetalGod->setText(Q(present::FetalGodText(*facts)));
    Label_Directions->setText(Q(present::JoyText(*facts) + ' ' + present::FortuneText(*facts)));
    Label_Wealth->setText(Q(present::WealthText(*facts)));
    for (std::size_t h = 0; h < facts->hours.size(); ++h) {
        const calendar::HourFacts& hour = facts->hours[h];
        QLabel* label = Label_Hours[h];
        label->setText(Q(calendar::BranchName(hour.branch)) + QLatin1Char('\n') +
                       (hour.lucky ? QStringLiteral("吉") : QStringLiteral("凶")));
        const QString line = Q(present::HourLine(hour));
        label->setToolTip(line);
        label->setAccessibleName(line);
        ShowLuck(label, hour.lucky ? QStringLiteral("good") : QStringLiteral("bad"));
    }
}

}  // namespace lunova::app
