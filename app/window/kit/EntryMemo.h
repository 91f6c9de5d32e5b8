// A day's whole entry in a text box, as both pages show the current day.
#pragma once

class QPlainTextEdit;

namespace lunova::present {
class DayRecord;
}

namespace lunova::app {

// Shows the day's detail lines in the window's script, its first line in
// view; no day empties the box.
void ShowEntry(QPlainTextEdit* memo, const present::DayRecord* day);

}  // namespace lunova::app
