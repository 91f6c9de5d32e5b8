// The file of the user's kept dates: its changes, each one transaction; many
// writers at once and a writer killed mid-way, which lose nothing written; and
// files that are not sound, reported and left exactly as they were.
#include "FullFileSystem.h"
#include "KeptDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using lunova::calendar::KeptDate;
using lunova::store::KeptDates;
using lunova::store::KeptDatesFailure;

namespace {

KeptDate Lunar(const char* name, int month, bool leap, int day, std::optional<int> born = {}, int lead = 1) {
    return {name, KeptDate::Calendar::Lunar, month, leap, day, born, lead};
}

KeptDate Solar(const char* name, int month, int day, std::optional<int> born = {}, int lead = 1) {
    return {name, KeptDate::Calendar::Solar, month, false, day, born, lead};
}

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QSet<QString> NamesKept(const QString& path) {
    QSet<QString> names;
    for (const KeptDate& date : KeptDates(path).All()) names << QString::fromStdString(date.name);
    return names;
}

// A real file of kept dates with a few in it, as bytes, its log moved in.
QByteArray RealFile(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("real.sqlite"));
    {
        KeptDates dates(path);
        for (int i = 1; i <= 40; ++i)
            dates.Add(Lunar(QStringLiteral("一个很长的名字，让文件有好几页 %1").arg(i).toUtf8().constData(), 8, false, 15));
    }
    return Content(path);
}

// An SQLite file of another program's.
QByteArray OtherSchema(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("other.sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE kept(name TEXT PRIMARY KEY, calendar TEXT); INSERT INTO kept VALUES('x', 'y')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return Content(path);
}

QProcess* StartWriter(const QString& path, const QString& prefix, int count) {
    auto* writer = new QProcess;
    writer->start(QStringLiteral(LUNOVA_KEPT_DATES_WRITER), {path, prefix, QString::number(count)});
    return writer;
}

}  // namespace

class KeptDatesTest : public QObject {
    Q_OBJECT

private slots:
    // What is added is read back by name, by this connection and by another;
    // a replacement may rename; a name is kept once.
    void changesAreReadBack() {
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("lunova/dates.sqlite"));
        KeptDates dates(path);
        const KeptDate mother = Lunar("妈妈生日", 8, false, 15, 1960, 3);
        const KeptDate grandmother = Lunar("奶奶忌日", 2, true, 30);
        const KeptDate national = Solar("国庆", 10, 1);
        QVERIFY(dates.Add(mother));
        QVERIFY(dates.Add(grandmother));
        QVERIFY(dates.Add(national));
        QVERIFY(!dates.Add(Solar("妈妈生日", 2, 29)));
        const std::vector<KeptDate> expected{national, grandmother, mother};
        QVERIFY(dates.All() == expected);
        QVERIFY(KeptDates(path).All() == expected);

        const KeptDate renamed = Solar("妈妈的生日", 2, 29, 1960, 0);
        QVERIFY(dates.Replace("妈妈生日", renamed));
        QVERIFY(!dates.Replace("没有这个", national));
        QVERIFY(!dates.Replace("国庆", grandmother));  // the new name is another's
        QVERIFY(KeptDates(path).All() == (std::vector<KeptDate>{national, grandmother, renamed}));

        QVERIFY(dates.Remove("国庆"));
        QVERIFY(!dates.Remove("国庆"));
        QVERIFY(KeptDates(path).All() == (std::vector<KeptDate>{grandmother, renamed}));
    }

    // A missing file is an empty list, and nothing is made until a date is
    // added: then the folder is the user's alone, and so is the file.
    void aMissingFileIsMadeAtTheFirstChange() {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("data/lunova"));
        const QString path = folder + QStringLiteral("/dates.sqlite");
        KeptDates dates(path);
        QVERIFY(dates.All().empty());
        QVERIFY(!dates.Remove("x"));
        QVERIFY(!dates.Replace("x", Solar("y", 1, 1)));
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data"))));
        QVERIFY(dates.Add(Solar("y", 1, 1)));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t{0700});
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t{0600});
        QVERIFY(dates.All() == std::vector<KeptDate>{Solar("y", 1, 1)});
        QCOMPARE(Entries(folder).filter(QStringLiteral(".new")), QStringList());
    }

    // Writers at once, each making the file if none has yet: every date lands.
    void writersAtOnceLoseNothing() {
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("lunova/dates.sqlite"));
        constexpr int kWriters = 6;
        constexpr int kEach = 20;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < kWriters; ++w) writers.emplace_back(StartWriter(path, QStringLiteral("w%1").arg(w), kEach));
        for (const auto& writer : writers) {
            QVERIFY(writer->waitForFinished(60000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
        }
        const QSet<QString> names = NamesKept(path);
        QCOMPARE(names.size(), kWriters * kEach);
        for (int w = 0; w < kWriters; ++w)
            for (int i = 0; i < kEach; ++i) QVERIFY(names.contains(QStringLiteral("w%1-%2").arg(w).arg(i)));
    }

    // A writer killed among others: whatever it said it kept is there, the
    // others' dates all are, and the file is sound for the next change.
    void aKilledWriterLosesNothingWritten() {
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("lunova/dates.sqlite"));
        const std::unique_ptr<QProcess> endless(StartWriter(path, QStringLiteral("killed"), 0));
        const std::unique_ptr<QProcess> other(StartWriter(path, QStringLiteral("other"), 30));
        QStringList told;
        while (told.size() < 15 && endless->waitForReadyRead(30000))
            while (endless->canReadLine()) told << QString::fromUtf8(endless->readLine()).trimmed();
        QVERIFY2(told.size() >= 15, endless->readAllStandardError().constData());
        ::kill(static_cast<pid_t>(endless->processId()), SIGKILL);
        QVERIFY(endless->waitForFinished(30000));
        while (endless->canReadLine()) told << QString::fromUtf8(endless->readLine()).trimmed();
        QVERIFY(other->waitForFinished(60000));
        QCOMPARE(other->exitCode(), 0);

        KeptDates dates(path);  // checks the file whole
        QVERIFY(dates.Add(Solar("afterwards", 1, 1)));
        const QSet<QString> names = NamesKept(path);
        for (const QString& name : told) QVERIFY2(names.contains(name), qPrintable(name));
        for (int i = 0; i < 30; ++i) QVERIFY(names.contains(QStringLiteral("other-%1").arg(i)));
        QVERIFY(names.contains(QStringLiteral("afterwards")));
    }

    // A file that is not a sound file of kept dates is reported, naming it,
    // and left byte for byte: it is neither read as an empty list nor made anew.
    void anUnsoundFileIsLeftAsItWas_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTemporaryDir scratch;
        const QByteArray real = RealFile(scratch.path());
        QVERIFY(real.size() > 8192);
        QTest::newRow("garbage") << QByteArray(5000, '\x5a');
        QTest::newRow("text") << QByteArray("2024-01-01\t妈妈生日\n");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("the header alone") << real.left(100);
        QTest::newRow("cut after its first page") << real.left(4096);
        QTest::newRow("cut within a page") << real.left(real.size() - 1000);
        QByteArray scribbled = real;
        for (qsizetype i = 4096; i < 4096 + 100; ++i) scribbled[i] = '\xff';
        QTest::newRow("a page overwritten") << scribbled;
        QTest::newRow("another program's database") << OtherSchema(scratch.path());
        QByteArray later = real;
        later[60 + 3] = 9;  // the user_version, big-endian at offset 60
        QTest::newRow("a later version's") << later;
    }
    void anUnsoundFileIsLeftAsItWas() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("dates.sqlite"));
        QVERIFY(WriteFile(path, bytes));
        const auto check = [&](auto&& use) {
            try {
                KeptDates dates(path);
                use(dates);
                QFAIL("no failure reported");
            } catch (const KeptDatesFailure& failure) {
                QCOMPARE(failure.path, path);
                QVERIFY2(QString::fromUtf8(failure.what()).startsWith(path), failure.what());
                QVERIFY(!failure.writing);
            }
        };
        check([](KeptDates& dates) { dates.All(); });
        check([](KeptDates& dates) { dates.Add(Solar("new", 1, 1)); });
        check([](KeptDates& dates) { dates.Remove("x"); });
        QCOMPARE(Content(path), bytes);
        QCOMPARE(Entries(home.path()), QStringList{QStringLiteral("dates.sqlite")});
    }

    // A full disk: a change fails as a write, and leaves neither a file nor a
    // half-made one behind; an older file keeps its dates.
    void aFullDiskIsAWriteFailure() {
        lunova::testing::FullFileSystem full;
        if (!full.Unavailable().isEmpty()) QSKIP(qPrintable(full.Unavailable()));
        QTemporaryDir scratch;
        const QString path = full.FilePath(QStringLiteral("dates.sqlite"));
        QVERIFY(full.FillAfter(QStringLiteral("dates.sqlite"), {}));
        try {
            KeptDates(path).Add(Solar("new", 1, 1));
            QFAIL("no failure reported");
        } catch (const KeptDatesFailure& failure) {
            QVERIFY2(failure.writing, failure.what());
            QCOMPARE(failure.path, path);
        }
        QCOMPARE(full.ChangedFrom(QStringLiteral("dates.sqlite"), {}), QString());
    }

    // A folder that cannot be written to: every change fails as a write,
    // whether it would make the file or change one there; a file there is
    // still read, or else reported as unreadable, and stays as it was.
    void aReadOnlyFolderIsAWriteFailure_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("no file yet") << false;
        QTest::newRow("a file with a date") << true;
    }
    void aReadOnlyFolderIsAWriteFailure() {
        QFETCH(bool, kept);
        QTemporaryDir mountPoint;
        const QByteArray folder = QFile::encodeName(mountPoint.path());
        const QString path = mountPoint.filePath(QStringLiteral("dates.sqlite"));
        // Root writes to any folder whatever its mode; a read-only file system stops it.
        const bool mounted = ::geteuid() == 0;
        if (mounted && ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=1m,mode=0700") != 0)
            QSKIP("cannot mount a tmpfs");
        const auto unmount = qScopeGuard([&] {
            if (mounted) ::umount2(folder.constData(), MNT_DETACH);
            else QFile::setPermissions(mountPoint.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (kept) QVERIFY(KeptDates(path).Add(Solar("kept", 1, 1)));
        const QByteArray before = Content(path);
        if (mounted) QCOMPARE(::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m,mode=0700"), 0);
        else QVERIFY(QFile::setPermissions(mountPoint.path(), QFile::ReadOwner | QFile::ExeOwner));

        const std::function<void(KeptDates&)> changes[] = {
            [](KeptDates& dates) { dates.Add(Solar("new", 1, 1)); },
            [](KeptDates& dates) { dates.Remove("kept"); },
            [](KeptDates& dates) { dates.Replace("kept", Solar("renamed", 1, 1)); },
        };
        for (const auto& change : changes) {
            bool writing = false;
            try {
                KeptDates dates(path);
                change(dates);
                if (!kept) continue;  // nothing to remove or replace: nothing written
            } catch (const KeptDatesFailure& failure) {
                writing = failure.writing;
                QCOMPARE(failure.path, path);
            }
            QVERIFY(writing);
        }
        try {
            QCOMPARE(KeptDates(path).All().size(), std::size_t{kept ? 1U : 0U});
        } catch (const KeptDatesFailure& failure) {
            QVERIFY2(kept && !failure.writing, failure.what());
        }
        QCOMPARE(Content(path), before);
    }
};

QTEST_GUILESS_MAIN(KeptDatesTest)
#include "KeptDatesTest.moc"
