// Rows of table `data` as SQLite hands them over: UTF-8 texts read straight
// from the database, with no conversion on the way. The one way the command
// line and the window read the table.
#pragma once

#include "AlmanacQueries.h"
#include "AlmanacSchema.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

struct sqlite3;

namespace lunova::store {

// A day's texts in UTF-8, indexed by column.
using DayTexts = std::array<std::string_view, kAlmanacColumnCount>;

// The day a stored 公历 value (2013-01-05) names; nothing when it names none.
// The one place where the stored text becomes a date again: whatever reads a
// row takes its day from here, once.
std::optional<std::chrono::sys_days> DayOfStoredDate(std::string_view stored);

// One row; its texts are valid while the callback that receives it runs.
class AlmanacRow {
public:
    // The row of these texts, its day read from its 公历.
    explicit AlmanacRow(const DayTexts& texts) : texts_(texts), day_(DayOfStoredDate(texts[kDateColumn])) {}

    std::string_view Text(AlmanacColumn column) const { return texts_[column]; }
    const DayTexts& Texts() const { return texts_; }
    // The day of its 公历, read as the row arrives; nothing when it names no day.
    std::optional<std::chrono::sys_days> Day() const { return day_; }

private:
    DayTexts texts_;
    std::optional<std::chrono::sys_days> day_;
};

// Runs the statement on `connection`, an open SQLite connection, and hands each
// row to `each`, in the statement's order. The statement's columns are found by
// their names; a column it does not hold reads as the empty text, as does a
// NULL. Throws std::runtime_error when the statement cannot run.
void ForEachRow(sqlite3* connection, const AlmanacStatement& statement,
                const std::function<void(const AlmanacRow&)>& each);

}  // namespace lunova::store
