#include "AlmanacWriter.h"

#include "StoreFailure.h"

#include <QFile>

#include <sqlite3.h>

namespace lunova::store {

AlmanacWriter::AlmanacWriter(const QString& path) {
    QFile::remove(path);
    int status = SQLITE_OK;
    db_ = OpenSqlite(QFile::encodeName(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, status);
    if (status != SQLITE_OK) Fail(QStringLiteral("open %1: %2").arg(path, SqliteFailureText(db_.get(), status)));
    // A build product written in one go: nothing to recover if it is cut short.
    Exec(db_.get(), QStringLiteral("PRAGMA journal_mode = OFF"));
    Exec(db_.get(), QStringLiteral("PRAGMA synchronous = OFF"));
    for (const QString& statement : AlmanacSchemaStatements()) Exec(db_.get(), statement);
    Exec(db_.get(), QStringLiteral("BEGIN"));

    QStringList places;
    for (int c = kDateColumn; c < kAlmanacColumnCount; ++c) places << QStringLiteral("?");
    // 编号 numbers the rows itself.
    insert_ = Prepare(db_.get(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(kAlmanacTable, AlmanacColumnList(kDateColumn), places.join(',')));
}

AlmanacWriter::~AlmanacWriter() {
    insert_.reset();
    if (db_ && !sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void AlmanacWriter::Add(const AlmanacRowTexts& texts) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) Bind(db_.get(), insert_.get(), i + 1, texts[i]);
    if (sqlite3_step(insert_.get()) != SQLITE_DONE) FailOn(db_.get(), QStringLiteral("insert"));
    sqlite3_reset(insert_.get());
}

void AlmanacWriter::Commit() {
    insert_.reset();
    Exec(db_.get(), QStringLiteral("COMMIT"));
}

}  // namespace lunova::store
