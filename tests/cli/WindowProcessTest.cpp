// The window as a process that the session ends: by a logout's SIGTERM, a
// closed terminal's SIGHUP or Ctrl+C, it closes the usual way and leaves
// neither its working file nor its lock behind; and it keeps its folders where
// the XDG rules put them, never below the current folder.
#include "LunovaRun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using lunova::testing::kLunova;

namespace {

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    return files;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

TEST(WindowProcess, EndedBySignalItClosesAndRemovesItsWorkingFile) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const QString current = root.filePath(QStringLiteral("current"));
        ASSERT_TRUE(QDir().mkdir(home) && QDir().mkdir(current));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        // Relative, so the XDG rules have them ignored: home's folders serve.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("relcache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relconfig"));
        env.insert(QStringLiteral("TMPDIR"), root.path());

        QProcess window;
        window.setProcessEnvironment(env);
        window.setWorkingDirectory(current);
        window.start(kLunova, {});
        ASSERT_TRUE(window.waitForStarted(20000)) << c.name;
        const QString cache = home + QStringLiteral("/.cache/lunova");
        const bool deployed = WaitFor([&] { return FilesBelow(cache).size() == 2; }, 60000);
        // Some time for the event loop to start, though a signal before it waits all the same.
        QThread::msleep(300);
        ::kill(static_cast<pid_t>(window.processId()), c.signal);
        ASSERT_TRUE(window.waitForFinished(60000)) << c.name;

        EXPECT_TRUE(deployed) << c.name;
        EXPECT_EQ(FilesBelow(cache), QStringList{}) << c.name;
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/lunova/lunova.conf"))) << c.name;  // closed as usual
        EXPECT_EQ(FilesBelow(current), QStringList{}) << c.name;
        EXPECT_EQ(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{}) << c.name;
        // Its parent learns what ended it.
        EXPECT_EQ(window.exitStatus(), QProcess::CrashExit) << c.name;
    }
}
