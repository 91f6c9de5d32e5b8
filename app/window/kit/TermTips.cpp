#include "TermTips.h"

#include "Glossary.h"
#include "TypedActivity.h"
#include "WindowScript.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>

#include <functional>

namespace lunova::app {

namespace {

// Blanks and colons part the words, and brackets: 玄武(黑道) names two.
bool IsSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char(':') || c == QChar(0xFF1A) ||  // ：
           c == QLatin1Char('(') || c == QLatin1Char(')') || c == QChar(0xFF08) || c == QChar(0xFF09);  // （）
}

// The character under the pointer: its line, its place in the line and where
// it stands; no line off the text.
struct CharacterUnder {
    QString line;
    int index = -1;
    QRect rect;
};

// Watches a control for tip requests and tells the meaning of the word under
// the pointer. The kinds of control that show a day's words share no base
// that finds a place in their text, so each hands over its own way.
class TermTipWatch : public QObject {
public:
    using CharacterAt = std::function<CharacterUnder(const QPoint&)>;

    TermTipWatch(QWidget* watched, CharacterAt characterAt) : QObject(watched), characterAt_(std::move(characterAt)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const CharacterUnder under = characterAt_(help->pos());
        const QString tip = under.rect.contains(help->pos()) ? TermTip(WordAt(under.line, under.index)) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, static_cast<QWidget*>(watched), under.rect);
        }
        return true;
    }

private:
    CharacterAt characterAt_;
};

// In a text box, from the place in its text nearest the pointer.
template <class TextBox>
void Explain(TextBox* text) {
    new TermTipWatch(text->viewport(), [text](const QPoint& pos) {
        const QTextCursor cursor = text->cursorForPosition(pos);
        const QTextBlock block = cursor.block();
        // The character under the pointer: the one after the nearest place,
        // or the one before it when the pointer is left of that place.
        int index = cursor.positionInBlock();
        if (pos.x() < text->cursorRect(cursor).left()) --index;
        if (index < 0 || index >= block.length() - 1) return CharacterUnder{};
        QTextCursor at(block);
        at.setPosition(block.position() + index);
        const QRect before = text->cursorRect(at);
        at.setPosition(block.position() + index + 1);
        const QRect after = text->cursorRect(at);
        // A character at the end of a wrapped line: its right edge is not on the next line.
        const QRect rect = after.top() != before.top()
                               ? before
                               : QRect(QPoint(before.left(), before.top()), QPoint(after.left(), before.bottom()));
        return CharacterUnder{block.text(), index, rect};
    });
}

}  // namespace

void ExplainTermsOnHover(QPlainTextEdit* text) { Explain(text); }
void ExplainTermsOnHover(QTextEdit* text) { Explain(text); }

// A label of one line, unwrapped, drawn from the left of its contents and
// centred in their height, as the facts' are.
void ExplainTermsOnHover(QLabel* label) {
    new TermTipWatch(label, [label](const QPoint& pos) {
        const QString line = label->text();
        const QFontMetrics metrics = label->fontMetrics();
        const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int top = contents.top() + (contents.height() - metrics.height()) / 2;
        int left = contents.left();
        for (int index = 0; index < line.size(); ++index) {
            const int right = contents.left() + metrics.horizontalAdvance(line.left(index + 1));
            if (pos.x() < right) return CharacterUnder{line, index, QRect(left, top, right - left, metrics.height())};
            left = right;
        }
        return CharacterUnder{};
    });
}

QString WordAt(const QString& line, int index) {
    if (index < 0 || index >= line.size() || IsSeparator(line[index])) return {};
    qsizetype first = index;
    while (first > 0 && !IsSeparator(line[first - 1])) --first;
    qsizetype end = index + 1;
    while (end < line.size() && !IsSeparator(line[end])) ++end;
    return line.mid(first, end - first);
}

QString TermTip(const QString& shownWord) {
    if (shownWord.isEmpty()) return {};
    // Shown in Simplified, the word is the almanac's as it stands: no converter is opened for it.
    const QString simplified =
        WindowScript::Instance().Current() == present::Script::Simplified ? shownWord : TypedActivity(shownWord);
    const std::string term = simplified.toStdString();
    const std::string_view meaning = calendar::MeaningOf(term);
    if (meaning.empty()) return {};
    return Shown(simplified + QStringLiteral("：") + QString::fromUtf8(meaning.data(), static_cast<qsizetype>(meaning.size())));
}

}  // namespace lunova::app
