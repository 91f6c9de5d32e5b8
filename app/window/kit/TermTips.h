// Pointing at a word of the almanac (an activity, a god, an officer) in a
// day's text or facts shows what it means as a tip, from the glossary's explanations.
#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;
class QTextEdit;

namespace lunova::app {

void ExplainTermsOnHover(QPlainTextEdit* text);
void ExplainTermsOnHover(QTextEdit* text);
void ExplainTermsOnHover(QLabel* line);  // of one line

// The word of `line` that holds the character at `index`: the run between
// blanks, full-width blanks, colons and brackets; empty on a separator or past the end.
QString WordAt(const QString& line, int index);

// "嫁娶：结婚典礼、迎亲之日" in the window's script for a word shown in it;
// empty for a word the glossary does not explain.
QString TermTip(const QString& shownWord);

}  // namespace lunova::app
