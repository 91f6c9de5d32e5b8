#include "TextLines.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>

namespace lunova::app {

int HeightOfLines(const QPlainTextEdit* box, int lines) {
    const double margins = 2 * box->document()->documentMargin();
    return lines * box->fontMetrics().lineSpacing() + static_cast<int>(std::ceil(margins)) + 2 * box->frameWidth();
}

}  // namespace lunova::app
