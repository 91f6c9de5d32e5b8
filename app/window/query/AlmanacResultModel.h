// The result set as the grid shows it: the rows of the last query, read-only,
// with 公历 written as short date text and the current row marked in the row
// header. After the nine columns of table `data` come two that the calendar
// computes for each day: its lunar date, and the solar term or festivals that
// fall on it. The grid's scroll bar and Ctrl+End reach the last row from the
// start: a statement opened with Open() knows its row count and reads rows as
// they are asked for. A row's day is read from its 公历 once, when it is first
// wanted; the computed cells, the detail and the facts read that day's record.
#pragma once

#include "AlmanacQueries.h"
#include "AlmanacSchema.h"
#include "DayRecord.h"
#include "LazyAlmanacRows.h"

#include <QAbstractTableModel>

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace lunova::app {

// The computed columns, after those of table `data`.
enum ComputedColumn {
    kLunarColumn = store::kAlmanacColumnCount,  // 农历
    kSeasonColumn,                              // 节令: the term or festivals of the day
    kResultColumnCount
};

class AlmanacResultModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit AlmanacResultModel(QObject* parent = nullptr);
    ~AlmanacResultModel() override;

    // Lists the statement's rows from `db`, which must stay open until the
    // next Open() or clear(). Throws std::runtime_error when it fails.
    void Open(const store::AlmanacStatement& statement, sqlite3* db);
    // Lists nothing.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row whose header shows the current-row mark; -1 for none.
    void SetMarkedRow(int row);

    // The record of the row's day, its texts as the row holds them; nothing when its 公历 names no day.
    std::optional<present::DayRecord> RecordAt(int row) const;

    // The row's day; nothing when its 公历 names none.
    std::optional<std::chrono::sys_days> DayAt(int row) const;

    // The row of `day`, found among the rows in date order; -1 when it is not listed.
    int RowOf(std::chrono::sys_days day) const;

private:
    void ForgetDays();
    const present::DayRecord* CellRecord(int row) const;
    QVariant StoredData(const QModelIndex& item, int role) const;
    QVariant SimplifiedData(const QModelIndex& item, int role) const;
    QVariant ComputedData(int row, int column) const;

    int markedRow_ = -1;
    std::unique_ptr<LazyAlmanacRows> lazy_;  // the rows of Open()'s statement; none after clear()
    // Each row's day as days since 1970, read when first wanted: kUnread until then, kNoDay when it names none.
    static constexpr std::int32_t kUnread = INT32_MIN;
    static constexpr std::int32_t kNoDay = INT32_MIN + 1;
    mutable std::vector<std::int32_t> days_;
    // The record of the row whose computed cells were last asked for: a row's
    // cells are painted one after the other, and share its facts.
    mutable int cellRow_ = -1;
    mutable std::optional<present::DayRecord> cellRecord_;
};

}  // namespace lunova::app
