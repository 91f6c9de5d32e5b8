// The working copy of the almanac database: written from the resource, read
// only, one per running copy, removed at the end and after a crash.
#include "AlmanacResource.h"
#include "WorkingDatabase.h"
#include "res.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using lunova::store::ExtractRes;
using lunova::store::WorkingDatabase;

namespace {

QByteArray Sha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A path below a regular file: not even root can create it.
QString Unwritable(const QTemporaryDir& dir) {
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    if (!blocker.open(QIODevice::WriteOnly)) return {};
    return blocker.fileName() + QStringLiteral("/below");
}

qint64 CountDays(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM data")) || !query.next()) return -1;
    return query.value(0).toLongLong();
}

template <class Work>
bool Throws(Work work) {
    try {
        work();
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}

}  // namespace

class WorkingDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void extractResWritesTheResourceByteForByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.sqlite"));
        {
            QFile older(path);  // a longer file of that name is replaced, not overwritten in part
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write(QByteArray(30 << 20, 'x'));
        }
        ExtractRes(lunova::store::kAlmanacResourceName, lunova::store::kAlmanacResourceType, path);
        QCOMPARE(QFileInfo(path).size(), lunova::store::AlmanacResourceSize());
        QCOMPARE(Sha256(path), Sha256(QStringLiteral(LUNOVA_ALMANAC_DB)));
    }

    void extractResFailures() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy"));
        QVERIFY(Throws([&] { ExtractRes(QStringLiteral("missing"), QStringLiteral("almanac"), path); }));
        QVERIFY(!QFile::exists(path));
        QVERIFY(Throws([&] {
            ExtractRes(lunova::store::kAlmanacResourceName, lunova::store::kAlmanacResourceType, Unwritable(dir));
        }));
    }

    void deployGivesAReadOnlyCopyOfTheWholeDatabase() {
        QTemporaryDir dir;
        WorkingDatabase database(dir.path());
        QVERIFY(Throws([&] { database.Connection(); }));  // nothing deployed yet
        database.Deploy();
        QVERIFY(database.FilePath().startsWith(dir.path() + QLatin1Char('/')));
        QCOMPARE(Sha256(database.FilePath()), Sha256(QStringLiteral(LUNOVA_ALMANAC_DB)));
        const QSqlDatabase db = database.Connection();
        QCOMPARE(CountDays(db), 54787);
        QSqlQuery write(db);
        QVERIFY(!write.exec(QStringLiteral("DELETE FROM data")));
        QCOMPARE(CountDays(db), 54787);
    }

    void removeLeavesNothingBehind() {
        QTemporaryDir dir;
        WorkingDatabase database(dir.path());
        database.Deploy();
        database.Connection();
        QVERIFY(!FilesIn(dir.path()).isEmpty());
        database.Remove();
        QCOMPARE(FilesIn(dir.path()), QStringList{});
        QCOMPARE(database.FilePath(), QString());
        QVERIFY(Throws([&] { database.Connection(); }));
        database.Remove();  // twice is harmless

        {
            WorkingDatabase scoped(dir.path());
            scoped.Deploy();
        }
        QCOMPARE(FilesIn(dir.path()), QStringList{});
    }

    void copiesDoNotDisturbEachOther() {
        QTemporaryDir dir;
        WorkingDatabase first(dir.path());
        WorkingDatabase second(dir.path());
        first.Deploy();
        first.Connection();
        second.Deploy();  // must leave the first copy's live file alone
        QVERIFY(first.FilePath() != second.FilePath());
        QVERIFY(QFile::exists(first.FilePath()));
        QCOMPARE(CountDays(second.Connection()), 54787);
        first.Remove();
        QCOMPARE(CountDays(second.Connection()), 54787);
        QVERIFY(QFile::exists(second.FilePath()));
    }

    void leftoversOfACrashedRunAreRemoved() {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QStringLiteral(LUNOVA_HOLDER), {dir.path()});
        QVERIFY(holder.waitForReadyRead(20000));
        const QString crashedFile = QString::fromLocal8Bit(holder.readLine()).trimmed();
        QVERIFY(QFile::exists(crashedFile));

        // While the run is alive its file is left alone.
        {
            WorkingDatabase other(dir.path());
            other.Deploy();
            QVERIFY(QFile::exists(crashedFile));
        }

        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(QFile::exists(crashedFile));
        // A database that lost its lock file: nobody's either.
        const QString orphan = dir.filePath(QStringLiteral("almanac-orphan.sqlite"));
        QVERIFY(QFile::copy(crashedFile, orphan));

        WorkingDatabase next(dir.path());
        next.Deploy();
        QCOMPARE(FilesIn(dir.path()).size(), 2);  // the next run's own file and lock
        QVERIFY(!QFile::exists(crashedFile));
        QVERIFY(!QFile::exists(orphan));
    }

    void unwritableFolderFailsToDeploy() {
        QTemporaryDir dir;
        WorkingDatabase database(Unwritable(dir));
        QVERIFY(Throws([&] { database.Deploy(); }));
        QCOMPARE(database.FilePath(), QString());
        QVERIFY(Throws([&] { database.Connection(); }));
    }

    void defaultFolderIsPerUser() {
        const QString folder = WorkingDatabase::DefaultFolder();
        QVERIFY(folder.startsWith(QDir::homePath()) || folder.startsWith(QDir::tempPath()));
        QVERIFY(folder.endsWith(QStringLiteral("/lunova")));
    }
};

QTEST_GUILESS_MAIN(WorkingDatabaseTest)
#include "WorkingDatabaseTest.moc"
