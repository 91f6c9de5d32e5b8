#include "AlmanacResultModel.h"

#include "AlmanacRows.h"
#include "AlmanacSchema.h"
#include "ShortDate.h"
#include "SolarTerms.h"
#include "WindowScript.h"

namespace lunova::app {

namespace {
const QString kCurrentRowMark = QStringLiteral("▶");
}

AlmanacResultModel::AlmanacResultModel(QObject* parent) : QAbstractTableModel(parent) {
    // A new result set has no current row until the grid gives it one.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { markedRow_ = -1; });
    // Connected before any view's, so that the days are the new rows' by the time a view asks.
    connect(this, &QAbstractItemModel::modelReset, this, &AlmanacResultModel::ForgetDays);
    ShowModelInScript(this);
}

AlmanacResultModel::~AlmanacResultModel() = default;

void AlmanacResultModel::Open(const store::AlmanacStatement& statement, sqlite3* db) {
    auto rows = std::make_unique<LazyAlmanacRows>(statement, db);
    beginResetModel();
    lazy_ = std::move(rows);
    endResetModel();
}

void AlmanacResultModel::clear() {
    beginResetModel();
    lazy_.reset();
    endResetModel();
}

void AlmanacResultModel::ForgetDays() {
    days_.assign(static_cast<std::size_t>(rowCount()), kUnread);
    cellRow_ = -1;
    cellRecord_.reset();
}

int AlmanacResultModel::rowCount(const QModelIndex& parent) const {
    return lazy_ && !parent.isValid() ? lazy_->Count() : 0;
}

QVariant AlmanacResultModel::StoredData(const QModelIndex& item, int role) const {
    if (!lazy_ || !item.isValid() || item.column() >= store::kAlmanacColumnCount) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::fromUtf8(lazy_->Text(item.row(), static_cast<store::AlmanacColumn>(item.column())));
}

int AlmanacResultModel::columnCount(const QModelIndex& parent) const {
    return lazy_ && !parent.isValid() ? int{kResultColumnCount} : 0;
}

// The row's day, read from its stored 公历 the first time it is wanted: without
// building the row's whole record, since the computed cells ask at every paint.
std::optional<std::chrono::sys_days> AlmanacResultModel::DayAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= days_.size()) return std::nullopt;
    std::int32_t& day = days_[static_cast<std::size_t>(row)];
    if (day == kUnread) {
        const auto read = store::DayOfStoredDate(lazy_->Text(row, store::kDateColumn));
        day = read ? static_cast<std::int32_t>(read->time_since_epoch().count()) : kNoDay;
    }
    if (day == kNoDay) return std::nullopt;
    return std::chrono::sys_days{std::chrono::days{day}};
}

std::optional<present::DayRecord> AlmanacResultModel::RecordAt(int row) const {
    const auto day = DayAt(row);
    if (!day) return std::nullopt;
    present::DayRecord record(*day);
    if (!present::ReadRow(lazy_->Row(row), record)) return std::nullopt;
    return record;
}

// The computed cells need the day alone, not the row's texts.
const present::DayRecord* AlmanacResultModel::CellRecord(int row) const {
    if (row != cellRow_) {
        const auto day = DayAt(row);
        cellRecord_.reset();
        if (day) cellRecord_.emplace(*day);
        cellRow_ = row;
    }
    return cellRecord_ ? &*cellRecord_ : nullptr;
}

int AlmanacResultModel::RowOf(std::chrono::sys_days day) const {
    // Every statement lists its days in date order, so halving finds it among
    // all 73,414 as quickly as among a month's.
    int low = 0, high = rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const auto listed = DayAt(middle);
        if (!listed) return -1;
        if (*listed < day) low = middle + 1;
        else high = middle;
    }
    return low < rowCount() && DayAt(low) == day ? low : -1;
}

QVariant AlmanacResultModel::ComputedData(int row, int column) const {
    const present::DayRecord* day = CellRecord(row);
    if (!day) return QString();
    if (column == kLunarColumn) return QString::fromStdString(day->CustomaryLunarText());
    const calendar::DayFacts* facts = day->Facts();
    if (!facts) return QString();
    QStringList season;
    if (facts->term) {
        const std::string_view term = calendar::SolarTermName(facts->term->index);
        season << QString::fromUtf8(term);
    }
    for (const std::string_view festival : facts->festivals)
        season << QString::fromUtf8(festival);
    return season.join(QLatin1Char(' '));
}

// Every text in the window's script.
QVariant AlmanacResultModel::data(const QModelIndex& item, int role) const {
    const QVariant value = SimplifiedData(item, role);
    return role == Qt::DisplayRole && value.typeId() == QMetaType::QString ? Shown(value.toString()) : value;
}

QVariant AlmanacResultModel::SimplifiedData(const QModelIndex& item, int role) const {
    if (item.isValid() && item.column() >= store::kAlmanacColumnCount) {
        if (role != Qt::DisplayRole || item.row() >= rowCount()) return {};
        return ComputedData(item.row(), item.column());
    }
    if (item.column() == store::kDateColumn && role == Qt::DisplayRole) {
        if (const auto day = DayAt(item.row()))
            return QString::fromStdString(calendar::ShortDateText(std::chrono::year_month_day{*day}));
    }
    return StoredData(item, role);
}

QVariant AlmanacResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= store::kAlmanacColumnCount) {
        if (role != Qt::DisplayRole) return {};
        return Shown(section == kLunarColumn ? QStringLiteral("农历") : QStringLiteral("节令"));
    }
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole || section < 0 || section >= store::kAlmanacColumnCount) return {};
        return Shown(store::AlmanacColumnName(static_cast<store::AlmanacColumn>(section)));
    }
    if (role == Qt::DisplayRole) return section == markedRow_ ? kCurrentRowMark : QString();
    if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void AlmanacResultModel::SetMarkedRow(int row) {
    if (row == markedRow_) return;
    const int previous = markedRow_;
    markedRow_ = row;
    if (previous >= 0 && previous < rowCount()) emit headerDataChanged(Qt::Vertical, previous, previous);
    if (row >= 0 && row < rowCount()) emit headerDataChanged(Qt::Vertical, row, row);
}

}  // namespace lunova::app
