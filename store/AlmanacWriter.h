// Writes an almanac database file: table `data` and its rows.
#pragma once

#include "AlmanacSchema.h"
#include "SqliteConnection.h"

#include <QString>

#include <array>

namespace lunova::store {

// The stored texts of a day after its number, each at its column's place less one: 公历 (ISO) and the entry's texts.
using AlmanacRowTexts = std::array<QString, kAlmanacColumnCount - 1>;

// Creates a new database file (replacing any file of that name) and adds rows
// to it inside one transaction, which Commit() ends. Every step reports its
// failure by throwing std::runtime_error.
class AlmanacWriter {
public:
    explicit AlmanacWriter(const QString& path);
    ~AlmanacWriter();
    AlmanacWriter(const AlmanacWriter&) = delete;
    AlmanacWriter& operator=(const AlmanacWriter&) = delete;

    void Add(const AlmanacRowTexts& texts);  // numbered in the order added, from 1
    void Commit();

private:
    SqliteConnection db_;
    SqliteStatement insert_;
};

}  // namespace lunova::store
