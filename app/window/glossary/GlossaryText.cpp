/*
 * Builds the glossary page's text by walking the sections in order and keeping the entries that
 * match the search.
 */
#include "GlossaryText.h"

#include "EverydayWords.h"
#include "Glossary.h"
#include "TypedActivity.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace lunova::app {

namespace {

// A string_view need not end in a zero byte, so the length is passed along.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString GlossaryText(const QString& search) {
    const std::string sought = TypedActivity(search).toStdString();
    const std::vector<std::string_view> meant = calendar::ActivitiesMeant(sought);
    const auto found = [&](const calendar::GlossaryEntry& entry) {
        // An empty sought text is found at position 0 of any term, so nothing is filtered out
        // then. The names in meant must equal the term whole.
        return entry.term.find(sought) != std::string_view::npos || entry.meaning.find(sought) != std::string_view::npos ||
               std::find(meant.begin(), meant.end(), entry.term) != meant.end();
    };
    QStringList lines = {QStringLiteral("黄历名词解释：")};
    bool any = false;
    for (const calendar::GlossarySection& section : calendar::Glossary()) {
        QStringList entries;
        for (const calendar::GlossaryEntry& entry : section.entries)
            if (found(entry)) entries << Text(entry.term) + QStringLiteral("：") + Text(entry.meaning);
        // A group with no match is left out together with its heading.
        if (entries.isEmpty()) continue;
        any = true;
        // A section without a heading follows the line before it directly, with no empty line
        // between.
        if (!section.heading.empty()) lines << QString() << Text(section.heading) + QStringLiteral("：");
        lines << entries;
    }
    if (!any) lines << QStringLiteral("没有找到“%1”的解释。").arg(search.trimmed());
    // The empty last item makes the joined text end in a line break.
    lines << QString();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lunova::app
