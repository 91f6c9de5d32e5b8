// A file replaced whole or not at all: what it does with links, devices and
// folders at the path, and with a save given up halfway.
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

using lunova::store::WholeFile;

namespace {

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    // A link keeps pointing at the file, which gets the new content.
    void aLinkIsFollowed() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("calendar.ics"));
        const QString link = folder.filePath(QStringLiteral("link.ics"));
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        QVERIFY(QFile::link(file, link));
        WholeFile whole(QFile::encodeName(link).toStdString());
        QVERIFY(whole.Write("newer") && whole.Finish());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Content(file), QByteArray("newer"));
        QCOMPARE(Entries(folder.path()), (QStringList{QStringLiteral("calendar.ics"), QStringLiteral("link.ics")}));
    }

    // What is not a file is written as it is, never replaced by one.
    void aDeviceIsWrittenAsItIs() {
        WholeFile whole("/dev/null");
        QVERIFY(whole.Write("bytes") && whole.Finish());
        struct stat device {};
        QCOMPARE(::stat("/dev/null", &device), 0);
        QVERIFY(S_ISCHR(device.st_mode));
    }

    // A failure leaves the older file and nothing beside it.
    void aFailureLeavesTheOlderFile_data() {
        QTest::addColumn<QString>("name");  // under the folder
        QTest::addColumn<int>("error");     // what Finish reports; 0, the save is given up before it
        QTest::newRow("a folder in the file's place") << "a-folder" << EISDIR;
        QTest::newRow("a missing folder") << "missing/calendar.ics" << ENOENT;
        QTest::newRow("given up before it finished") << "calendar.ics" << 0;
    }
    void aFailureLeavesTheOlderFile() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a-folder")));
        QFile older(folder.filePath(QStringLiteral("calendar.ics")));
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        {
            WholeFile whole(QFile::encodeName(folder.filePath(name)).toStdString());
            if (error != 0) {
                QVERIFY(!whole.Write("newer"));
                QVERIFY(!whole.Finish());
                QCOMPARE(whole.Error(), error);
            } else {
                QVERIFY(whole.Write("newer"));
            }
        }
        QCOMPARE(Entries(folder.path()), (QStringList{QStringLiteral("a-folder"), QStringLiteral("calendar.ics")}));
        QVERIFY(QDir(folder.filePath(QStringLiteral("a-folder"))).isEmpty());
        QCOMPARE(Content(folder.filePath(QStringLiteral("calendar.ics"))), QByteArray("older"));
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "WholeFileTest.moc"
