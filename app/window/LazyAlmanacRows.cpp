#include "LazyAlmanacRows.h"

#include "AlmanacSchema.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace lunova::app {

LazyAlmanacRows::LazyAlmanacRows(const store::AlmanacStatement& statement, const QSqlDatabase& db) : db_(db) {
    QSqlQuery query = store::PrepareStatement(store::NumbersStatement(statement), db_);
    query.setForwardOnly(true);
    if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
    while (query.next()) numbers_.push_back(query.value(0).toLongLong());
}

QSqlRecord LazyAlmanacRows::Record(int row) const {
    if (row < 0 || row >= Count()) return {};
    if (row / kPageRows != page_) ReadPage(row / kPageRows);
    return pageRows_[static_cast<std::size_t>(row % kPageRows)];
}

void LazyAlmanacRows::ReadPage(int page) const {
    const auto first = numbers_.begin() + static_cast<std::ptrdiff_t>(page) * kPageRows;
    const auto last = numbers_.begin() + std::min<std::ptrdiff_t>(Count(), (page + 1) * std::ptrdiff_t{kPageRows});
    const QList<qint64> wanted(first, last);
    QHash<qint64, QSqlRecord> read;
    QSqlQuery query = store::PrepareStatement(store::NumberedRowsStatement(wanted), db_);
    query.setForwardOnly(true);
    if (query.exec())
        while (query.next()) read.insert(query.value(store::kNumberColumn).toLongLong(), query.record());
    pageRows_.clear();
    for (const qint64 number : wanted) pageRows_.push_back(read.value(number));
    page_ = page;
}

}  // namespace lunova::app
