// The working copy of the almanac database: written from the shared file, read
// only, one per running copy, only ever into a private folder and never through
// a link, removed at the end and after a crash.
#include "PrivateFolder.h"
#include "SharedAlmanac.h"
#include "SqlResult.h"
#include "TempPathOverride.h"
#include "WorkingDatabase.h"
#include "res.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

using lunova::store::ExtractRes;
using lunova::store::MakePrivateFolder;
using lunova::store::SharedAlmanacBytes;
using lunova::store::WorkingDatabase;
using lunova::store::WriteNewFile;
using lunova::testing::TempPathOverride;

namespace {

const QString kFileId = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kOtherFileId = QStringLiteral("fedcba9876543210fedcba9876543210");
constexpr uid_t kNobody = 65534;

QString DatabaseName(const QString& id) { return QStringLiteral("almanac-%1.sqlite").arg(id); }
QString LockName(const QString& id) { return QStringLiteral("almanac-%1.lock").arg(id); }

QByteArray Sha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A path below a regular file: not even root can create it.
QString Unwritable(const QTemporaryDir& dir) {
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    if (!blocker.open(QIODevice::WriteOnly)) return {};
    return blocker.fileName() + QStringLiteral("/below");
}

qint64 CountDays(sqlite3* db) {
    try {
        return lunova::testing::RunSql(db, QStringLiteral("SELECT COUNT(*) FROM data")).rows.value(0).value(0).toLongLong();
    } catch (const std::runtime_error&) {
        return -1;
    }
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

struct stat LinkStatus(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

bool IsPrivateFolder(const QString& path) {
    const struct stat status = LinkStatus(path);
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

// What a folder is like before a deploy.
enum class Folder {
    Missing,        // not there yet
    Private,        // the user's own, mode 0700
    BelowAFile,     // cannot be created
    NotAFolder,     // a regular file is at its name
    OpenToAll,      // the user's own, mode 0777
    OpenToGroup,    // the user's own, mode 0770
    AnotherUsers,   // mode 0700, owned by nobody
    LinkToPrivate,  // a link to a private folder of the user's
};

// Puts `path` in that state. Missing and BelowAFile need nothing done: the
// caller chose a path that is missing or lies below a file.
bool Prepare(const QString& path, Folder state) {
    const QByteArray native = QFile::encodeName(path);
    switch (state) {
    case Folder::Missing:
    case Folder::BelowAFile:
        return true;
    case Folder::Private:
        return ::mkdir(native.constData(), 0700) == 0;
    case Folder::NotAFolder:
        return Write(path, "a file");
    case Folder::OpenToAll:
        return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0777) == 0;
    case Folder::OpenToGroup:
        return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0770) == 0;
    case Folder::AnotherUsers:
        return ::mkdir(native.constData(), 0700) == 0 && ::chown(native.constData(), kNobody, kNobody) == 0;
    case Folder::LinkToPrivate: {
        const QByteArray target = native + "-target";
        return ::mkdir(target.constData(), 0700) == 0 && ::symlink(target.constData(), native.constData()) == 0;
    }
    }
    return false;
}

enum class Place { Folder, Fallback, Nowhere };

bool MakeFolder(const QString& path, mode_t mode) {
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

// A small SQLite database with a table `data` of one row, as someone who
// wants Lunova to show their words would make it.
bool WriteForgedAlmanac(const QString& path) {
    sqlite3* db = nullptr;
    const bool written = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, "CREATE TABLE data (宜 TEXT); INSERT INTO data VALUES ('ATTACKER-WAS-HERE')",
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

}  // namespace

Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(Place)

class WorkingDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void writeNewFileWritesTheAlmanacByteForByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.sqlite"));
        WriteNewFile(SharedAlmanacBytes(), path);
        QCOMPARE(QFileInfo(path).size(), SharedAlmanacBytes().size());
        QCOMPARE(Sha256(path), Sha256(QStringLiteral(LUNOVA_ALMANAC_DB)));
        QCOMPARE(LinkStatus(path).st_mode & 0777, 0600u);
    }

    void extractResAndWriteNewFileFailures() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy"));
        QVERIFY(Throws([&] { ExtractRes(QStringLiteral("missing"), QStringLiteral("almanac"), path); }));
        QVERIFY(!QFile::exists(path));
        QVERIFY(Throws([&] { WriteNewFile(SharedAlmanacBytes(), Unwritable(dir)); }));
    }

    void writeNewFileNeverWritesThroughWhatIsAtTheName_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a link to a file") << QStringLiteral("link");
        QTest::newRow("a link to nothing yet") << QStringLiteral("dangling link");
    }
    void writeNewFileNeverWritesThroughWhatIsAtTheName() {
        QFETCH(QString, planted);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("the-users-file"));
        const QString path = dir.filePath(QStringLiteral("copy.sqlite"));
        const QByteArray original("the user's own words\n");
        if (planted == QLatin1String("file")) {
            QVERIFY(Write(path, original));
        } else {
            if (planted == QLatin1String("link")) QVERIFY(Write(target, original));
            QVERIFY(QFile::link(target, path));
        }

        QVERIFY(Throws([&] { WriteNewFile(SharedAlmanacBytes(), path); }));
        if (planted == QLatin1String("file")) {
            QCOMPARE(Contents(path), original);
        } else {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(QFile::exists(target), planted == QLatin1String("link"));
            if (QFile::exists(target)) QCOMPARE(Contents(target), original);
        }
    }

    void deployGivesAReadOnlyCopyOfTheWholeDatabase() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("cache/lunova"));
        WorkingDatabase database(folder);
        QVERIFY(Throws([&] { database.Connection(); }));  // nothing deployed yet
        database.Deploy();
        QVERIFY(IsPrivateFolder(folder));
        QCOMPARE(QFileInfo(database.FilePath()).path(), folder);
        QCOMPARE(Sha256(database.FilePath()), Sha256(QStringLiteral(LUNOVA_ALMANAC_DB)));
        sqlite3* const db = database.Connection();
        QCOMPARE(CountDays(db), 73414);
        QVERIFY(Throws([&] { lunova::testing::RunSql(db, QStringLiteral("DELETE FROM data")); }));
        QCOMPARE(CountDays(db), 73414);
    }

    // The folder must be the user's own and closed to others; otherwise the
    // private folder under the temporary directory takes the file, and when
    // that is no good either, nothing is deployed.
    void deploysOnlyIntoAPrivateFolder_data() {
        QTest::addColumn<Folder>("folderState");
        QTest::addColumn<Folder>("fallbackState");
        QTest::addColumn<Place>("place");
        QTest::newRow("private folder") << Folder::Private << Folder::Missing << Place::Folder;
        QTest::newRow("folder still missing") << Folder::Missing << Folder::Missing << Place::Folder;
        QTest::newRow("folder cannot be created") << Folder::BelowAFile << Folder::Missing << Place::Fallback;
        QTest::newRow("a file at the folder's name") << Folder::NotAFolder << Folder::Missing << Place::Fallback;
        QTest::newRow("anyone may write") << Folder::OpenToAll << Folder::Missing << Place::Fallback;
        QTest::newRow("the group may write") << Folder::OpenToGroup << Folder::Missing << Place::Fallback;
        QTest::newRow("another user's folder") << Folder::AnotherUsers << Folder::Missing << Place::Fallback;
        QTest::newRow("a link to a folder") << Folder::LinkToPrivate << Folder::Missing << Place::Fallback;
        QTest::newRow("fallback already there") << Folder::OpenToAll << Folder::Private << Place::Fallback;
        QTest::newRow("TMPDIR names no folder: /tmp") << Folder::BelowAFile << Folder::BelowAFile << Place::Fallback;
        QTest::newRow("fallback open to all") << Folder::OpenToAll << Folder::OpenToAll << Place::Nowhere;
        QTest::newRow("fallback another user's") << Folder::OpenToAll << Folder::AnotherUsers << Place::Nowhere;
        QTest::newRow("fallback a link") << Folder::OpenToAll << Folder::LinkToPrivate << Place::Nowhere;
    }
    void deploysOnlyIntoAPrivateFolder() {
        QFETCH(Folder, folderState);
        QFETCH(Folder, fallbackState);
        QFETCH(Place, place);
        if ((folderState == Folder::AnotherUsers || fallbackState == Folder::AnotherUsers) && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");

        QTemporaryDir root;
        const QString folder =
            folderState == Folder::BelowAFile ? Unwritable(root) : root.filePath(QStringLiteral("cache"));
        QVERIFY(Prepare(folder, folderState));
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("tmp"))));
        const TempPathOverride temporary(fallbackState == Folder::BelowAFile ? Unwritable(root)
                                                                             : root.filePath(QStringLiteral("tmp")));
        const QString fallback = WorkingDatabase::FallbackFolder();
        if (fallbackState == Folder::BelowAFile)
            QCOMPARE(fallback, QStringLiteral("/tmp/lunova-%1").arg(::geteuid()));
        else
            QVERIFY(Prepare(fallback, fallbackState));

        WorkingDatabase database(folder);
        if (place == Place::Nowhere) {
            QVERIFY(Throws([&] { database.Deploy(); }));
            QCOMPARE(database.FilePath(), QString());
            QVERIFY(Throws([&] { database.Connection(); }));
        } else {
            database.Deploy();
            const QString used = place == Place::Folder ? folder : fallback;
            QCOMPARE(QFileInfo(database.FilePath()).path(), used);
            QVERIFY(IsPrivateFolder(used));
            QCOMPARE(CountDays(database.Connection()), 73414);
        }
        // A refused folder gets nothing.
        if (place != Place::Folder && QFileInfo(folder).isDir()) QCOMPARE(FilesIn(folder), QStringList{});
        if (place == Place::Nowhere && QFileInfo(fallback).isDir()) QCOMPARE(FilesIn(fallback), QStringList{});
    }

    // Someone who read the working file's name off its lock file puts a link to
    // a file of the user's there before the file is written.
    void plantedLinkIsNeverWrittenThrough_data() {
        QTest::addColumn<bool>("inEveryPlace");
        QTest::newRow("in the folder") << false;
        QTest::newRow("in the folder and the fallback") << true;
    }
    void plantedLinkIsNeverWrittenThrough() {
        QFETCH(bool, inEveryPlace);
        QTemporaryDir root;
        const QString victim = root.filePath(QStringLiteral("the-users-file"));
        const QByteArray original("the user's own words\n");
        QVERIFY(Write(victim, original));
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("tmp"))));
        const TempPathOverride temporary(root.filePath(QStringLiteral("tmp")));
        const QStringList places{root.filePath(QStringLiteral("cache")), WorkingDatabase::FallbackFolder()};

        QStringList links;
        WorkingDatabase database(places[0], [&] {
            if (links.isEmpty() || inEveryPlace) {
                links << QDir(places[links.size()]).filePath(DatabaseName(kFileId));
                QFile::link(victim, links.last());
            }
            return kFileId;
        });
        if (inEveryPlace) {
            QVERIFY(Throws([&] { database.Deploy(); }));
            QCOMPARE(database.FilePath(), QString());
        } else {
            database.Deploy();
            QCOMPARE(database.FilePath(), QDir(places[1]).filePath(DatabaseName(kFileId)));
            QCOMPARE(CountDays(database.Connection()), 73414);
        }
        QCOMPARE(links.size(), inEveryPlace ? 2 : 1);
        for (const QString& link : links) QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Contents(victim), original);
    }

    // Someone who may write to a folder above can move the working folder away
    // and put theirs in its place; a sticky bit stops them, as in /tmp, and so
    // does the user's own home, above which nothing is asked.
    void foldersAboveMustBeClosedToOthers_data() {
        QTest::addColumn<int>("grandparentMode");
        QTest::addColumn<int>("parentMode");
        QTest::addColumn<bool>("parentIsAnotherUsers");
        QTest::addColumn<bool>("throughALink");  // reached through a link in the grandparent
        QTest::addColumn<bool>("homeIsTheParent");
        QTest::addColumn<bool>("taken");
        QTest::newRow("closed to others") << 0755 << 0755 << false << false << false << true;
        QTest::newRow("parent open to all") << 0755 << 0777 << false << false << false << false;
        QTest::newRow("parent open to its group") << 0755 << 0775 << false << false << false << false;
        QTest::newRow("parent open to all, sticky") << 0755 << 01777 << false << false << false << true;
        QTest::newRow("grandparent open to all") << 0777 << 0755 << false << false << false << false;
        QTest::newRow("parent another user's") << 0755 << 0755 << true << false << false << false;
        QTest::newRow("a link in a folder open to all") << 0777 << 0755 << false << true << false << false;
        QTest::newRow("a link in a closed folder") << 0755 << 0755 << false << true << false << true;
        QTest::newRow("open to all above the home") << 0777 << 0755 << false << false << true << true;
    }
    void foldersAboveMustBeClosedToOthers() {
        QFETCH(int, grandparentMode);
        QFETCH(int, parentMode);
        QFETCH(bool, parentIsAnotherUsers);
        QFETCH(bool, throughALink);
        QFETCH(bool, homeIsTheParent);
        QFETCH(bool, taken);
        if (parentIsAnotherUsers && ::geteuid() != 0) QSKIP("only root can give a folder to another user");

        QTemporaryDir root;
        const QString grandparent = root.filePath(QStringLiteral("grandparent"));
        QVERIFY(MakeFolder(grandparent, grandparentMode));
        QString parent = grandparent + QStringLiteral("/parent");
        if (throughALink) {
            parent = root.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QFile::link(parent, grandparent + QStringLiteral("/link")));
        }
        QVERIFY(MakeFolder(parent, parentMode));
        if (parentIsAnotherUsers) QVERIFY(::chown(QFile::encodeName(parent).constData(), kNobody, kNobody) == 0);
        const QString asked = throughALink ? grandparent + QStringLiteral("/link/lunova") : parent + QStringLiteral("/lunova");

        const bool made = !Throws([&] { MakePrivateFolder(asked, homeIsTheParent ? parent : QString()); });
        QCOMPARE(made, taken);
        QCOMPARE(IsPrivateFolder(parent + QStringLiteral("/lunova")), taken);
    }

    // Someone keeps exchanging the working folder with a link to a folder of
    // theirs while Lunova deploys, and puts a database of their own under
    // every working file's name they see. Lunova either reads its own file or
    // refuses; it never writes into their folder nor reads from it.
    void swappedFolderNeverServesAnotherFile() {
        QTemporaryDir root;
        const QString parent = root.filePath(QStringLiteral("cache"));
        const QString theirs = root.filePath(QStringLiteral("theirs"));
        const QString forged = root.filePath(QStringLiteral("forged.sqlite"));
        QVERIFY(QDir().mkdir(parent) && QDir().mkdir(theirs) && QDir().mkdir(root.filePath(QStringLiteral("tmp"))));
        QVERIFY(WriteForgedAlmanac(forged));
        const QString folder = parent + QStringLiteral("/lunova");
        const QString decoy = parent + QStringLiteral("/decoy");
        QVERIFY(MakeFolder(folder, 0700));
        QVERIFY(QFile::link(theirs, decoy));
        const TempPathOverride temporary(root.filePath(QStringLiteral("tmp")));

        std::atomic<bool> stop{false};
        std::thread attacker([&] {
            const QByteArray a = QFile::encodeName(folder), b = QFile::encodeName(decoy);
            while (!stop) {
                ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
                for (const QString& seen : {folder, decoy})
                    for (const QString& name : QDir(seen).entryList({QStringLiteral("*.sqlite")}, QDir::Files))
                        QFile::link(forged, QDir(theirs).filePath(name));
            }
        });
        int genuine = 0, forgedReads = 0, refused = 0;
        for (int run = 0; run < 40; ++run) {
            WorkingDatabase database(folder);
            try {
                database.Deploy();
                const qint64 days = CountDays(database.Connection());
                (days == 73414 ? genuine : forgedReads) += 1;
            } catch (const std::runtime_error&) {
                ++refused;
            }
        }
        stop = true;
        attacker.join();
        qInfo("%d genuine, %d refused", genuine, refused);
        QCOMPARE(forgedReads, 0);
        QVERIFY(genuine > 0);
        // Nothing of Lunova's ever landed in their folder.
        for (const QFileInfo& file : QDir(theirs).entryInfoList(QDir::Files | QDir::System))
            QVERIFY2(file.isSymLink(), qPrintable(file.fileName()));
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
        QCOMPARE(CountDays(second.Connection()), 73414);
        first.Remove();
        QCOMPARE(CountDays(second.Connection()), 73414);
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
        const QString orphan = dir.filePath(DatabaseName(kOtherFileId));
        QVERIFY(QFile::copy(crashedFile, orphan));

        WorkingDatabase next(dir.path());
        next.Deploy();
        QCOMPARE(FilesIn(dir.path()).size(), 2);  // the next run's own file and lock
        QVERIFY(!QFile::exists(crashedFile));
        QVERIFY(!QFile::exists(orphan));
    }

    // A lock that names no process was left by a run that died before it
    // wrote it, or was spoilt since; only a copy that still holds it open
    // keeps it. The next run may even use the same name.
    void lockWithoutAReadableOwnerIsLeftBehind_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("stillHeld");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("\x7f\x00garbage\xff", 10) << false;
        QTest::newRow("no process number") << QByteArray("\nlunova\nhost\n") << false;
        QTest::newRow("empty, held by a running copy") << QByteArray() << true;
    }
    void lockWithoutAReadableOwnerIsLeftBehind() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, stillHeld);
        QTemporaryDir dir;
        // A running copy whose lock file was spoilt while it holds the lock.
        QLockFile running(dir.filePath(LockName(kOtherFileId)));
        if (stillHeld) QVERIFY(running.tryLock(0));
        for (const QString& id : {kFileId, kOtherFileId}) {
            QFile lock(dir.filePath(LockName(id)));
            QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(lock.write(contents), contents.size());
            lock.close();
            QVERIFY(Write(dir.filePath(DatabaseName(id)), "an earlier run's database"));
        }

        WorkingDatabase next(dir.path(), [] { return kFileId; });
        next.Deploy();
        QCOMPARE(next.FilePath(), dir.filePath(DatabaseName(kFileId)));
        QCOMPARE(CountDays(next.Connection()), 73414);
        QStringList expected{DatabaseName(kFileId), LockName(kFileId)};
        if (stillHeld) expected << DatabaseName(kOtherFileId) << LockName(kOtherFileId);
        expected.sort();
        QCOMPARE(FilesIn(dir.path()), expected);
    }

    void filesOfOtherNamesSurviveADeploy() {
        QTemporaryDir dir;
        const QStringList names{
            QStringLiteral("almanac-2024-backup.sqlite"),
            QStringLiteral("almanac-notes.lock"),
            QStringLiteral("almanac-0123456789abcdef0123456789abcde.sqlite"),    // 31 digits
            QStringLiteral("almanac-0123456789abcdef0123456789abcdef0.sqlite"),  // 33 digits
            QStringLiteral("almanac-0123456789ABCDEF0123456789ABCDEF.sqlite"),   // Lunova writes lower case
            QStringLiteral("almanac-0123456789abcdef0123456789abcdef.sqlite.bak"),
            QStringLiteral("my-almanac-0123456789abcdef0123456789abcdef.sqlite"),
        };
        for (const QString& name : names) QVERIFY(Write(dir.filePath(name), "the user's own"));
        WorkingDatabase database(dir.path());
        database.Deploy();
        database.Remove();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(FilesIn(dir.path()), expected);
    }

    void defaultFolderIsPerUser() {
        const QString folder = WorkingDatabase::DefaultFolder();
        QVERIFY(folder.startsWith(QDir::homePath()) || folder.startsWith(QDir::tempPath()));
        QVERIFY(folder.endsWith(QStringLiteral("/lunova")));
    }
};

QTEST_GUILESS_MAIN(WorkingDatabaseTest)
#include "WorkingDatabaseTest.moc"
