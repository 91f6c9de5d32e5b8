#include "DayCard.h"

#include "DayRecord.h"
#include "EntryFields.h"
#include "FactsText.h"
#include "KeptDatesWatch.h"
#include "ScriptedTexts.h"
#include "TermTips.h"
#include "Upcoming.h"
#include "WindowScript.h"

#include <chrono>

namespace lunova::app {

using namespace std::chrono;

namespace {

QString Html(std::string_view text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

QString Line(const QString& label, const QString& text) {
    return QStringLiteral("<p><b>%1</b>　%2</p>").arg(label.toHtmlEscaped(), text);
}

// The lines of a group of the entry's fields, each under its title, the names parted wide.
QString GroupLines(const present::DayRecord& record, calendar::EntryGroup group) {
    QString html;
    for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields)
        if (spec.group == group)
            html += Line(QString::fromUtf8(spec.title),
                         Html(record.Text(spec.field)).replace(QLatin1Char(' '), QStringLiteral("　")));
    return html;
}

}  // namespace

DayCard::DayCard(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFocusPolicy(Qt::TabFocus);
    ExplainTermsOnHover(this);
    connect(&WindowScript::Instance(), &WindowScript::changed, this, &DayCard::Render);
    connect(&KeptDatesWatch::Instance(), &KeptDatesWatch::changed, this, &DayCard::Compose);
}

void DayCard::ShowDay(const present::DayRecord& record) {
    record_.emplace(record);
    Compose();
}

void DayCard::Compose() {
    if (!record_) return;
    html_ = DayCardHtml(*record_, KeptDatesWatch::Instance().Dates());
    Render();
}

// What a screen reader reads is the card's text, set in Simplified as every
// text is and shown in the script with the rest.
void DayCard::Render() {
    setHtml(html_);
    setAccessibleDescription(toPlainText());
    const QString shown = Shown(html_);
    if (shown != html_) setHtml(shown);
    ShowInScript(this);
}

QString DayCardHtml(const present::DayRecord& record, std::span<const calendar::KeptDate> kept) {
    const year_month_day ymd{record.Day()};
    const calendar::DayFacts* facts = record.Facts();
    QString html = QStringLiteral("<p style='font-size:x-large'><b>%1年%2月%3日</b> %4</p>")
                       .arg(static_cast<int>(ymd.year()))
                       .arg(static_cast<unsigned>(ymd.month()))
                       .arg(static_cast<unsigned>(ymd.day()))
                       .arg(facts ? Html(present::WeekdayText(facts->weekday)) : QString());
    if (!facts) return html;
    html += QStringLiteral("<p>农历%1　%2年 %3月 %4日　属%5</p>")
                .arg(Html(record.CustomaryLunarText()), Html(present::StemBranchText(facts->year)),
                     Html(present::StemBranchText(facts->month)), Html(present::StemBranchText(facts->dayCycle)),
                     Html(facts->zodiac));
    // What the day suits and forbids comes first on the card.
    html += GroupLines(record, calendar::EntryGroup::Activities);
    html += GroupLines(record, calendar::EntryGroup::Signs);
    for (const present::PanelFact& fact : present::PanelFacts(facts)) {
        const QString caption = QString::fromStdString(fact.caption);
        QString value = QString::fromStdString(fact.text);
        // The caption names them already: 喜神 福神  东北 正北.
        for (const QString& label : caption.split(QLatin1Char(' ')))
            value.replace(label + QLatin1Char(':'), QString());
        // 节日 and 假日 stay out when the day has none.
        if (value.isEmpty()) continue;
        html += Line(caption, value.toHtmlEscaped());
    }
    // The countdown to the next date the user keeps, from the day as the
    // next festival's is; no fact of the day, it comes from the kept dates.
    if (const auto next = present::NextKeptDate(record.Day(), kept))
        html += Line(QStringLiteral("纪念日"), Html(present::KeptCountdownText(*next)));
    html += GroupLines(record, calendar::EntryGroup::Gods);
    QString hours;
    for (const calendar::HourFacts& hour : facts->hours) hours += Html(present::HourLine(hour)) + QStringLiteral("<br>");
    html += QStringLiteral("<p><b>时辰</b><br>%1</p>").arg(hours);
    return html;
}

}  // namespace lunova::app
