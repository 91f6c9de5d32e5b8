#include "AlmanacResultModel.h"

#include "AlmanacSchema.h"
#include "DateCn.h"
#include "DayDetail.h"
#include "ShortDate.h"
#include "SolarTerms.h"

namespace lunova::app {

namespace {
const QString kCurrentRowMark = QStringLiteral("▶");
}

AlmanacResultModel::AlmanacResultModel(QObject* parent) : QSqlQueryModel(parent) {
    // A new result set has no current row until the grid gives it one.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { markedRow_ = -1; });
}

AlmanacResultModel::~AlmanacResultModel() = default;

void AlmanacResultModel::Open(const store::AlmanacStatement& statement, const QSqlDatabase& db) {
    auto rows = std::make_unique<LazyAlmanacRows>(statement, db);
    QSqlQueryModel::clear();
    beginResetModel();
    lazy_ = std::move(rows);
    endResetModel();
}

void AlmanacResultModel::clear() {
    lazy_.reset();
    QSqlQueryModel::clear();
}

// setQuery() puts its own query in place of Open()'s rows.
void AlmanacResultModel::queryChange() { lazy_.reset(); }

int AlmanacResultModel::rowCount(const QModelIndex& parent) const {
    if (lazy_) return parent.isValid() ? 0 : lazy_->Count();
    return QSqlQueryModel::rowCount(parent);
}

QSqlRecord AlmanacResultModel::record(int row) const {
    return lazy_ ? lazy_->Record(row) : QSqlQueryModel::record(row);
}

QVariant AlmanacResultModel::StoredData(const QModelIndex& item, int role) const {
    if (!lazy_) return QSqlQueryModel::data(item, role);
    if (!item.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return lazy_->Record(item.row()).value(item.column());
}

int AlmanacResultModel::columnCount(const QModelIndex& parent) const {
    if (lazy_) return parent.isValid() ? 0 : int{kResultColumnCount};
    const int stored = QSqlQueryModel::columnCount(parent);
    return stored == 0 ? 0 : stored + (int{kResultColumnCount} - int{store::kAlmanacColumnCount});
}

// The stored 公历 of the row, read as the grid reads its cell: without building
// the row's whole record, since the computed cells ask for it at every paint.
std::optional<std::chrono::sys_days> AlmanacResultModel::DayAt(int row) const {
    const QString stored = StoredData(index(row, store::kDateColumn), Qt::DisplayRole).toString();
    const auto date = calendar::ParseIsoDate(stored.toStdString());
    if (!date) return std::nullopt;
    return std::chrono::sys_days{*date};
}

std::optional<calendar::DayFacts> AlmanacResultModel::FactsAt(int row) const {
    const auto day = DayAt(row);
    return day ? calendar::FactsOf(*day) : std::nullopt;
}

int AlmanacResultModel::RowOf(std::chrono::sys_days day) const {
    // Every statement lists its days in date order, so halving finds it among
    // all 54,787 as quickly as among a month's.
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
    if (column == kLunarColumn) {
        const auto day = DayAt(row);
        return day ? QString::fromStdString(calendar::CustomaryLunarDateText(*day)) : QString();
    }
    const auto facts = FactsAt(row);
    if (!facts) return QString();
    QStringList season;
    if (facts->term) {
        const std::string_view term = calendar::SolarTermName(facts->term->index);
        season << QString::fromUtf8(term.data(), static_cast<qsizetype>(term.size()));
    }
    for (const std::string_view festival : facts->festivals)
        season << QString::fromUtf8(festival.data(), static_cast<qsizetype>(festival.size()));
    return season.join(QLatin1Char(' '));
}

QVariant AlmanacResultModel::data(const QModelIndex& item, int role) const {
    if (item.isValid() && item.column() >= store::kAlmanacColumnCount) {
        if (role != Qt::DisplayRole || item.row() >= rowCount()) return {};
        return ComputedData(item.row(), item.column());
    }
    const QVariant value = StoredData(item, role);
    if (item.column() == store::kDateColumn && role == Qt::DisplayRole)
        return present::ShortDateOfStored(value.toString());
    return value;
}

QVariant AlmanacResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= store::kAlmanacColumnCount) {
        if (role != Qt::DisplayRole) return {};
        return section == kLunarColumn ? QStringLiteral("农历") : QStringLiteral("节令");
    }
    if (lazy_ && orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole || section < 0 || section >= store::kAlmanacColumnCount) return {};
        return store::AlmanacColumnName(static_cast<store::AlmanacColumn>(section));
    }
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section == markedRow_ ? kCurrentRowMark : QString();
        if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    }
    return QSqlQueryModel::headerData(section, orientation, role);
}

Qt::ItemFlags AlmanacResultModel::flags(const QModelIndex& index) const {
    // The days are looked at, never edited: no editable flag, whatever the base does.
    return QSqlQueryModel::flags(index) & ~Qt::ItemIsEditable;
}

// The base fetches 255 rows at a time and the grid asks for more only as it
// scrolls, so the view's row count, and with it the scroll bar, would end at
// the rows fetched so far. setQuery() calls this inside its reset, so the
// whole result arrives with one reset.
void AlmanacResultModel::fetchMore(const QModelIndex& parent) {
    while (QSqlQueryModel::canFetchMore(parent)) {
        const int before = rowCount(parent);
        QSqlQueryModel::fetchMore(parent);
        if (rowCount(parent) == before) break;  // a result without columns never advances
    }
}

void AlmanacResultModel::SetMarkedRow(int row) {
    if (row == markedRow_) return;
    const int previous = markedRow_;
    markedRow_ = row;
    if (previous >= 0 && previous < rowCount()) emit headerDataChanged(Qt::Vertical, previous, previous);
    if (row >= 0 && row < rowCount()) emit headerDataChanged(Qt::Vertical, row, row);
}

}  // namespace lunova::app
