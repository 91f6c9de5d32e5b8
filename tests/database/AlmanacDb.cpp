#include "AlmanacDb.h"

#include <QSqlError>
#include <QSqlRecord>

#include <stdexcept>

namespace lunova::testing {

QSqlDatabase AlmanacDb() {
    const QString name = QStringLiteral("almanac-under-test");
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QStringLiteral(LUNOVA_ALMANAC_DB));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}

QStringList Dates(QSqlQuery& query) {
    if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
    QStringList dates;
    while (query.next()) dates << query.value(1).toString();
    return dates;
}

}  // namespace lunova::testing
