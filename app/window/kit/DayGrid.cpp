/*
 * Configures a table in one call and attaches two helpers, both children of the grid and deleted
 * with it.
 */
#include "DayGrid.h"

#include "CurrentRowInView.h"
#include "CutTextTips.h"

#include <QHeaderView>
#include <QTableView>

namespace lunova::app {

void SetUpDayGrid(QTableView* grid) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false);
    // The view does not own its delegate, hence the parent.
    grid->setItemDelegate(new CutTextTips(grid));
    // No pointer is kept: the object installs itself as a filter in its constructor.
    new CurrentRowInView(grid);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace lunova::app
