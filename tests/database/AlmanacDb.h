// A read-only connection to the database the build wrote, and what its statements list.
#pragma once

#include "AlmanacQueries.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace lunova::testing {

// The full almanac database, opened read-only, one connection for the process.
sqlite3* AlmanacDb();

// Runs the statement on it and gives each row's 公历 text.
QStringList Dates(const store::AlmanacStatement& statement);

}  // namespace lunova::testing
