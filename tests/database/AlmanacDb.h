// Read-only connections to the database the build wrote, and small fixture databases.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <vector>

namespace lunova::testing {

// The full almanac database, opened read-only, one connection for the process.
QSqlDatabase AlmanacDb();

// Runs a prepared query and gives each row's 公历 text.
QStringList Dates(QSqlQuery& query);

}  // namespace lunova::testing
