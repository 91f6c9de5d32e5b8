// 登录时启动提醒 in the bottom row: the autostart entry of `lunova tray`
// written and removed in the user's configuration folder, valid as the
// desktop's tools read it; the box showing whether it is there.
#include "AutostartEntry.h"
#include "EnvironmentSetting.h"
#include "WindowHarness.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using lunova::testing::EnvironmentSetting;
using lunova::testing::WindowHarness;

namespace {

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Empty when desktop-file-validate takes the file, or is not installed; else what it says.
QString Invalid(const QString& path) {
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty()) return {};
    QProcess run;
    run.start(validate, {path});
    if (!run.waitForFinished(10000)) return QStringLiteral("desktop-file-validate did not finish");
    const QString said = QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
    return run.exitCode() == 0 && said.trimmed().isEmpty() ? QString() : said + QStringLiteral(" (status %1)").arg(run.exitCode());
}

}  // namespace

class AutostartTest : public QObject {
    Q_OBJECT

private slots:
    // Checking the box writes the entry, unchecking it removes it; a window
    // opened while it is there shows the box checked.
    void theBoxWritesAndRemovesTheEntry() {
        QTemporaryDir config;
        const EnvironmentSetting configHome("XDG_CONFIG_HOME", config.path());
        const QString path = config.filePath(QStringLiteral("autostart/io.github.lunova.lunova-tray.desktop"));
        QCOMPARE(lunova::app::AutostartEntryPath(), path);
        {
            WindowHarness h;
            QCheckBox* box = h->trayAtLoginBox;
            QCOMPARE(box->text(), QStringLiteral("登录时启动提醒"));
            QVERIFY(!box->isChecked());
            box->click();
            QVERIFY(box->isChecked());
            QCOMPARE(h.errors, QStringList{});
            const QString entry = Read(path);
            QVERIFY2(entry.contains(QStringLiteral("\nExec=%1 tray\n").arg(lunova::app::LunovaExecutable())), qPrintable(entry));
            for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nIcon=io.github.lunova.lunova\n",
                                     "\nNoDisplay=true\n", "\nX-GNOME-Autostart-enabled=true\n", "\nName="})
                QVERIFY2(entry.contains(QString::fromUtf8(line)), line);
            const QString invalid = Invalid(path);
            QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        }
        {
            WindowHarness h;
            QCheckBox* box = h->trayAtLoginBox;
            QVERIFY(box->isChecked());
            box->click();
            QVERIFY(!box->isChecked());
            QVERIFY(!QFile::exists(path));
            QCOMPARE(h.errors, QStringList{});
        }
    }

    // The path of `lunova`, whatever it holds, is one argument of Exec.
    void theExecutablesPathIsQuoted_data() {
        QTest::addColumn<QString>("lunova");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/lunova" << "Exec=/usr/bin/lunova tray";
        QTest::newRow("a blank") << "/opt/my apps/lunova" << "Exec=\"/opt/my apps/lunova\" tray";
        QTest::newRow("a dollar and a quote") << "/opt/a$b\"c/lunova" << "Exec=\"/opt/a\\\\$b\\\\\"c/lunova\" tray";
        QTest::newRow("a backslash") << "/opt/a\\b/lunova" << "Exec=\"/opt/a\\\\\\\\b/lunova\" tray";
    }
    void theExecutablesPathIsQuoted() {
        QFETCH(QString, lunova);
        QFETCH(QString, exec);
        QTemporaryDir config;
        const EnvironmentSetting configHome("XDG_CONFIG_HOME", config.path());
        QCOMPARE(lunova::app::WriteAutostartEntry(lunova), QString());
        const QString path = lunova::app::AutostartEntryPath();
        const QStringList lines = Read(path).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(exec), qPrintable(lines.join(QLatin1Char('\n'))));
        const QString invalid = Invalid(path);
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
    }

    // An entry that cannot be written is told, and the box stays unchecked.
    void aFailureIsToldAndTheBoxFollowsTheEntry() {
        QTemporaryDir config;
        const EnvironmentSetting configHome("XDG_CONFIG_HOME", config.path());
        {
            QFile blocking(config.filePath(QStringLiteral("autostart")));  // a file where the folder goes
            QVERIFY(blocking.open(QIODevice::WriteOnly));
        }
        WindowHarness h;
        QCheckBox* box = h->trayAtLoginBox;
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors.first().startsWith(QStringLiteral("没有设置登录时启动：")), qPrintable(h.errors.first()));
        QVERIFY2(h.errors.first().contains(QDir::toNativeSeparators(config.filePath(QStringLiteral("autostart")))),
                 qPrintable(h.errors.first()));
    }
};

QTEST_MAIN(AutostartTest)
#include "AutostartTest.moc"
