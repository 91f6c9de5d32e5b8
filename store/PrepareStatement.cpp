// Statements run through Qt's SQL driver, as the window runs them; kept apart
// from the statements themselves, which the command line runs on SQLite directly.
#include "AlmanacQueries.h"

#include "StoreFailure.h"

#include <QSqlError>

namespace lunova::store {

QSqlQuery PrepareStatement(const AlmanacStatement& statement, const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(false);
    if (!query.prepare(statement.sql))
        Fail(statement.sql + QStringLiteral(": ") + query.lastError().text());
    for (int i = 0; i < statement.values.size(); ++i) query.bindValue(i, statement.values[i]);
    return query;
}

}  // namespace lunova::store
