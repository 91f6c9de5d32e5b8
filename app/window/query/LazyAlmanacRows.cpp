#include "LazyAlmanacRows.h"

#include <QHash>

#include <algorithm>
#include <charconv>

namespace lunova::app {

namespace {

qint64 NumberOf(const store::AlmanacRow& row) {
    const std::string_view text = row.Text(store::kNumberColumn);
    qint64 number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

LazyAlmanacRows::LazyAlmanacRows(const store::AlmanacStatement& statement, sqlite3* db) : db_(db) {
    store::ForEachRow(db_, store::NumbersStatement(statement),
                      [this](const store::AlmanacRow& row) { numbers_.push_back(NumberOf(row)); });
}

const LazyAlmanacRows::HeldTexts* LazyAlmanacRows::Held(int row) const {
    if (row < 0 || row >= Count()) return nullptr;
    if (row / kPageRows != page_) ReadPage(row / kPageRows);
    return &pageRows_[static_cast<std::size_t>(row % kPageRows)];
}

std::string_view LazyAlmanacRows::Text(int row, store::AlmanacColumn column) const {
    const HeldTexts* held = Held(row);
    return held ? std::string_view((*held)[column]) : std::string_view();
}

store::AlmanacRow LazyAlmanacRows::Row(int row) const {
    store::DayTexts texts;
    if (const HeldTexts* held = Held(row))
        for (int c = 0; c < store::kAlmanacColumnCount; ++c) texts[c] = (*held)[c];
    return store::AlmanacRow(texts);
}

void LazyAlmanacRows::ReadPage(int page) const {
    const auto first = numbers_.begin() + static_cast<std::ptrdiff_t>(page) * kPageRows;
    const auto last = numbers_.begin() + std::min<std::ptrdiff_t>(Count(), (page + 1) * std::ptrdiff_t{kPageRows});
    const QList<qint64> wanted(first, last);
    QHash<qint64, int> places;
    for (int i = 0; i < wanted.size(); ++i) places.insert(wanted[i], i);
    pageRows_.assign(static_cast<std::size_t>(wanted.size()), HeldTexts{});
    page_ = page;
    try {
        store::ForEachRow(db_, store::NumberedRowsStatement(wanted), [&](const store::AlmanacRow& row) {
            const auto place = places.constFind(NumberOf(row));
            if (place == places.constEnd()) return;
            HeldTexts& held = pageRows_[static_cast<std::size_t>(*place)];
            for (int c = 0; c < store::kAlmanacColumnCount; ++c) held[c] = row.Texts()[c];
        });
    } catch (const std::runtime_error&) {
        // A page that cannot be read shows as empty rows.
    }
}

}  // namespace lunova::app
