// A list of days as both pages show it: read-only, a whole row a day, a cut
// cell's whole text as its tip, the current row kept in sight as the list is
// resized, and Tab leaving the list for the next control while the arrows
// move within it.
#pragma once

class QTableView;

namespace lunova::app {

void SetUpDayGrid(QTableView* grid);

}  // namespace lunova::app
