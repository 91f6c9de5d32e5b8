// Keeps a table readable in whatever font it is given: each row as tall as a
// line of its font needs, never lower than designed, and the table never lower
// than its header and a few rows. It fits the table again whenever the table's
// font changes, as when the desktop's font does.
#pragma once

#include <QObject>

class QTableView;

namespace lunova::app {

class TableFit : public QObject {
    Q_OBJECT

public:
    TableFit(QTableView* table, int designRowHeight, int rowsInView);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitRows();

    QTableView* table_;
    int designRowHeight_;
    int rowsInView_;
};

}  // namespace lunova::app
