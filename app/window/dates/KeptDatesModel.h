// The kept dates as the 纪念日 page lists them, by the next day each falls
// on: the name, the date as kept, that day, the days left, a birthday's age
// on it and the reminder's lead.
#pragma once

#include "KeptDate.h"

#include <QAbstractTableModel>

#include <chrono>
#include <optional>
#include <vector>

namespace lunova::app {

class KeptDatesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Kept, NextDay, DaysLeft, Age, Lead, ColumnCount };

    explicit KeptDatesModel(QObject* parent = nullptr);

    // Lists `dates` as they fall from `today` on: the soonest first, those
    // that fall no more (past the calendar) last, each by name within a day.
    void Show(std::vector<calendar::KeptDate> dates, std::chrono::sys_days today);

    const calendar::KeptDate& DateAt(int row) const { return rows_[static_cast<std::size_t>(row)].date; }
    // The row of the date of that name; -1 for none.
    int RowOf(const std::string& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        calendar::KeptDate date;
        std::optional<std::chrono::sys_days> next;
        std::optional<calendar::Age> age;
        int daysLeft = 0;
    };
    QString Text(const Row& row, int column) const;

    std::vector<Row> rows_;
};

}  // namespace lunova::app
