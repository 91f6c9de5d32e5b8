#include "AlmanacWriter.h"

#include "StoreFailure.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace lunova::store {

namespace {

[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
    store::Fail(what + QStringLiteral(": ") + error.text());
}

void Exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) Fail(sql, query.lastError());
}

}  // namespace

struct AlmanacWriter::Statement {
    QSqlQuery query;
};

AlmanacWriter::AlmanacWriter(const QString& path)
    : connectionName_(QStringLiteral("almanac-writer-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path);
    if (!db.open()) Fail(QStringLiteral("open ") + path, db.lastError());
    // A build product written in one go: nothing to recover if it is cut short.
    Exec(db, QStringLiteral("PRAGMA journal_mode = OFF"));
    Exec(db, QStringLiteral("PRAGMA synchronous = OFF"));
    for (const QString& statement : AlmanacSchemaStatements()) Exec(db, statement);
    if (!db.transaction()) Fail(QStringLiteral("begin"), db.lastError());

    QStringList places;
    for (int c = kDateColumn; c < kAlmanacColumnCount; ++c) places << QStringLiteral("?");
    insert_ = std::make_unique<Statement>(Statement{QSqlQuery(db)});
    // 编号 numbers the rows itself.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(kAlmanacTable, AlmanacColumnList(kDateColumn), places.join(','));
    if (!insert_->query.prepare(sql)) Fail(sql, insert_->query.lastError());
}

AlmanacWriter::~AlmanacWriter() {
    insert_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void AlmanacWriter::Add(const AlmanacRowTexts& texts) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) insert_->query.bindValue(i, texts[i]);
    if (!insert_->query.exec()) Fail(QStringLiteral("insert"), insert_->query.lastError());
}

void AlmanacWriter::Commit() {
    insert_->query.finish();
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.commit()) Fail(QStringLiteral("commit"), db.lastError());
}

}  // namespace lunova::store
