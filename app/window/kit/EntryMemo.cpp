#include "EntryMemo.h"

#include "DayDetail.h"
#include "DayRecord.h"
#include "ScriptedTexts.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace lunova::app {

void ShowEntry(QPlainTextEdit* memo, const present::DayRecord* day) {
    QStringList lines;
    if (day)
        for (const std::string& line : present::DayDetailLines(*day)) lines << QString::fromStdString(line);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    ShowInScript(memo);
    memo->moveCursor(QTextCursor::Start);  // the day's first line in view, not its last
}

}  // namespace lunova::app
