// The result set as the grid shows it: the rows of the last query, read-only,
// with 公历 written as short date text and the current row marked in the row
// header. Every row is fetched when the query opens, so the grid's scroll bar
// and Ctrl+End reach the last of them.
#pragma once

#include <QSqlQueryModel>

namespace lunova::app {

class AlmanacResultModel : public QSqlQueryModel {
    Q_OBJECT

public:
    explicit AlmanacResultModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // The row whose header shows the current-row mark; -1 for none.
    void SetMarkedRow(int row);

private:
    int markedRow_ = -1;
};

}  // namespace lunova::app
