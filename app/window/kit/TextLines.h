// The height a text box needs to show a number of lines of its font.
#pragma once

class QPlainTextEdit;

namespace lunova::app {

int HeightOfLines(const QPlainTextEdit* box, int lines);

}  // namespace lunova::app
