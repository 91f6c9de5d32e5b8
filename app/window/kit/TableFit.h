// Keeps a table readable in whatever font it is given: each row as tall as a
// line of its font needs, never lower than designed; the table never lower
// than its header and a few rows; and, when asked, its columns as wide as
// their contents, never narrower than designed. It fits the table again
// whenever the table's font changes, as when the desktop's font does.
#pragma once

#include <QList>
#include <QObject>

class QTableView;

namespace lunova::app {

class TableFit : public QObject {
    Q_OBJECT

public:
    TableFit(QTableView* table, int designRowHeight, int rowsInView);

    // From now on the columns before the last (which stretches) take the width
    // of their contents and titles, at least their width in `designWidths`.
    void FitColumnsToContents(const QList<int>& designWidths);
    // Fits the columns again, after the table's contents changed.
    void FitColumns();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitRows();

    QTableView* table_;
    int designRowHeight_;
    int rowsInView_;
    QList<int> designWidths_;  // empty: the columns keep the widths they are given
};

}  // namespace lunova::app
