#include "TableFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace lunova::app {

namespace {

constexpr int kRowPadding = 4;  // two pixels above a line of text and two below

}  // namespace

TableFit::TableFit(QTableView* table, int designRowHeight, int rowsInView)
    : QObject(table), table_(table), designRowHeight_(designRowHeight), rowsInView_(rowsInView) {
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->installEventFilter(this);
    // The titles' height, part of the table's least height, comes with the
    // columns and the style.
    connect(table_->horizontalHeader(), &QHeaderView::geometriesChanged, this, &TableFit::FitRows);
    FitRows();
}

void TableFit::FitColumnsToContents(const QList<int>& designWidths) {
    designWidths_ = designWidths;
    FitColumns();
}

void TableFit::FitColumns() {
    for (int column = 0; column < designWidths_.size() && column < table_->model()->columnCount(); ++column) {
        table_->resizeColumnToContents(column);
        if (table_->columnWidth(column) < designWidths_[column]) table_->setColumnWidth(column, designWidths_[column]);
    }
}

bool TableFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::Polish || type == QEvent::StyleChange) FitRows();
    if (type == QEvent::FontChange) FitColumns();
    return false;
}

void TableFit::FitRows() {
    QHeaderView* rows = table_->verticalHeader();
    const int rowHeight = std::max(designRowHeight_, table_->fontMetrics().height() + kRowPadding);
    rows->setDefaultSectionSize(rowHeight);
    const QHeaderView* titles = table_->horizontalHeader();
    const int titlesHeight = titles->isHidden() ? 0 : titles->sizeHint().height();
    const int scrollBarHeight = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_->horizontalScrollBar());
    table_->setMinimumHeight(2 * table_->frameWidth() + titlesHeight + rowsInView_ * rowHeight + scrollBarHeight);
}

}  // namespace lunova::app
