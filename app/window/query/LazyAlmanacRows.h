// The rows of a statement over the working database, read as they are asked
// for: only each row's 编号 is held, and the rows near the last one read, so
// listing all 73,414 days costs little more memory than listing a month.
#pragma once

#include "AlmanacQueries.h"
#include "AlmanacRows.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lunova::app {

class LazyAlmanacRows {
public:
    // Runs the statement on `db` for its rows' numbers; throws std::runtime_error
    // when it fails. `db` must outlive these rows.
    LazyAlmanacRows(const store::AlmanacStatement& statement, sqlite3* db);

    int Count() const { return static_cast<int>(numbers_.size()); }
    // One text of the row, valid until another row is asked for; empty when
    // the row cannot be read.
    std::string_view Text(int row, store::AlmanacColumn column) const;
    // The row with the columns of table `data`, valid as Text() is.
    store::AlmanacRow Row(int row) const;

private:
    static constexpr int kPageRows = 64;
    using HeldTexts = std::array<std::string, store::kAlmanacColumnCount>;
    const HeldTexts* Held(int row) const;
    void ReadPage(int page) const;

    sqlite3* db_;
    std::vector<qint64> numbers_;
    mutable int page_ = -1;  // the page whose rows are held
    mutable std::vector<HeldTexts> pageRows_;
};

}  // namespace lunova::app
