// Where the user's cache and settings go: as the XDG base-directory rules say,
// never at the root of the file system nor below the current folder.
#include "EnvironmentSetting.h"
#include "UserFolders.h"
#include "WorkingDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using lunova::store::CacheHome;
using lunova::store::ConfigHome;
using lunova::store::HomeFolder;

namespace {

using Setting = lunova::testing::EnvironmentSetting;

// The home that the user's account names.
QString AccountHome() {
    const passwd* account = ::getpwuid(::geteuid());
    return account ? QFile::decodeName(account->pw_dir) : QString();
}

}  // namespace

class UserFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void foldersFollowTheXdgRules_data() {
        QTest::addColumn<QString>("home");  // a null text: unset
        QTest::addColumn<QString>("cacheHome");
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("expectedHome");  // "account": the account's home
        QTest::addColumn<QString>("expectedCache");
        QTest::addColumn<QString>("expectedConfig");
        const QString unset;
        QTest::newRow("home") << "/h" << unset << unset << "/h" << "/h/.cache" << "/h/.config";
        QTest::newRow("absolute XDG folders") << "/h" << "/c" << "/k" << "/h" << "/c" << "/k";
        QTest::newRow("relative XDG folders are ignored") << "/h" << "relcache" << "rel/config" << "/h" << "/h/.cache" << "/h/.config";
        QTest::newRow("empty XDG folders are ignored") << "/h" << "" << "" << "/h" << "/h/.cache" << "/h/.config";
        QTest::newRow("cleaned") << "/h/" << "/c//d/" << unset << "/h" << "/c/d" << "/h/.config";
        QTest::newRow("no HOME: the account's") << unset << unset << unset << "account" << "account/.cache" << "account/.config";
        QTest::newRow("a relative HOME: the account's") << "h" << unset << unset << "account" << "account/.cache" << "account/.config";
        QTest::newRow("HOME at the root: the account's") << "/" << unset << unset << "account" << "account/.cache" << "account/.config";
        QTest::newRow("no HOME, an XDG folder") << unset << "/c" << unset << "account" << "/c" << "account/.config";
    }
    void foldersFollowTheXdgRules() {
        QFETCH(QString, home);
        QFETCH(QString, cacheHome);
        QFETCH(QString, configHome);
        QFETCH(QString, expectedHome);
        QFETCH(QString, expectedCache);
        QFETCH(QString, expectedConfig);
        const QString account = AccountHome();
        if (expectedHome == QLatin1String("account") && (account.isEmpty() || account == QLatin1String("/")))
            QSKIP("the user's account names no home");
        for (QString* expected : {&expectedHome, &expectedCache, &expectedConfig})
            expected->replace(QStringLiteral("account"), account);

        const Setting h("HOME", home), cache("XDG_CACHE_HOME", cacheHome), config("XDG_CONFIG_HOME", configHome);
        QCOMPARE(HomeFolder(), expectedHome);
        QCOMPARE(CacheHome(), expectedCache);
        QCOMPARE(ConfigHome(), expectedConfig);
        QCOMPARE(lunova::store::WorkingDatabase::DefaultFolder(), expectedCache + QStringLiteral("/lunova"));
    }

    // As the POSIX tools choose it: a TMPDIR that names no folder of its own is /tmp.
    void temporaryFolderIsTmpDirOrTmp_data() {
        QTest::addColumn<QString>("tmpdir");  // "dir": a folder of the test's; a null text: unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder") << "dir" << "dir";
        QTest::newRow("unset") << QString() << "/tmp";
        QTest::newRow("relative") << "reltmp" << "/tmp";
        QTest::newRow("missing") << "dir/missing" << "/tmp";
        QTest::newRow("a file") << "dir/a-file" << "/tmp";
        QTest::newRow("the root") << "/" << "/tmp";
    }
    void temporaryFolderIsTmpDirOrTmp() {
        QFETCH(QString, tmpdir);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        tmpdir.replace(QStringLiteral("dir"), dir.path());
        expected.replace(QStringLiteral("dir"), dir.path());
        const Setting tmp("TMPDIR", tmpdir);
        QCOMPARE(lunova::store::TemporaryFolder(), expected);
        QCOMPARE(lunova::store::WorkingDatabase::FallbackFolder(), expected + QStringLiteral("/lunova-%1").arg(::geteuid()));
    }
};

QTEST_GUILESS_MAIN(UserFoldersTest)
#include "UserFoldersTest.moc"
