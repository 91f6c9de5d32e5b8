#include "EntryMemo.h"

#include "DayDetail.h"
#include "DayRecord.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace lunova::app {

void ShowEntry(QPlainTextEdit* memo, const present::DayRecord* day) {
    memo->clear();
    if (!day) return;
    for (const std::string& line : present::DayDetailLines(*day)) memo->appendPlainText(QString::fromStdString(line));
    memo->moveCursor(QTextCursor::Start);  // the day's first line in view, not its last
}

}  // namespace lunova::app
