// The window as a process that the session ends: by a logout's SIGTERM, a
// closed terminal's SIGHUP or Ctrl+C, it closes the usual way and leaves
// neither its working file nor its lock behind; and it keeps its folders where
// the XDG rules put them, never below the current folder. Without a display
// to open on, it says so and ends.
#include "LunovaRun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>

using lunova::testing::kLunova;
using lunova::testing::kLunovaWindow;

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

// A FIFO for the user's holiday file neither holds the window's start up nor
// keeps it from ending as usual when the session ends it.
TEST(WindowProcess, AFifoForTheHolidayFileHoldsNothingUp) {
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.local/share/lunova")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home + QStringLiteral("/.local/share/lunova/holidays.tsv")).constData(), 0644), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("TMPDIR"), root.path());

    QProcess window;
    window.setProcessEnvironment(env);
    window.start(kLunovaWindow, {});
    ASSERT_TRUE(window.waitForStarted(20000));
    const QString cache = home + QStringLiteral("/.cache/lunova");
    EXPECT_TRUE(WaitFor([&] { return FilesBelow(cache).size() == 2; }, 60000));
    QThread::msleep(300);
    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    const bool ended = window.waitForFinished(20000);
    if (!ended) window.kill();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/lunova/lunova.conf")));  // closed as usual
    EXPECT_EQ(FilesBelow(cache), QStringList{});
}

// Without a display, or with one that cannot be opened, lunova and the
// window's own executable say in one line that the window needs one and where
// the commands are, and end with status 3, not by Qt's abort.
TEST(WindowProcess, WithoutADisplayItSaysSoAndEnds) {
    struct Case {
        const char* name;
        QStringList variables;  // NAME=VALUE set on an environment without any display
        const char* names;      // what the line says the environment names
    };
    const Case cases[] = {
        {"no display", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display that does not exist", {"DISPLAY=:99999"}, "(DISPLAY=:99999)"},
        {"a Wayland display that does not exist", {"WAYLAND_DISPLAY=lunova-nowhere"},
         "(WAYLAND_DISPLAY=lunova-nowhere)"},
        {"a platform Qt does not have", {"QT_QPA_PLATFORM=lunova-nowhere"}, "(QT_QPA_PLATFORM=lunova-nowhere)"},
    };
    QTemporaryDir cache;
    for (const Case& c : cases) {
        QProcessEnvironment env = lunova::testing::EnvironmentWithoutDisplay(cache.path());
        for (const QString& variable : c.variables) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        for (const QString& program : {kLunova, kLunovaWindow}) {
            const std::string name = std::string(c.name) + ", " + QFileInfo(program).fileName().toStdString();
            const lunova::testing::Result r = lunova::testing::RunProgram(program, {}, env);
            EXPECT_EQ(r.status, 3) << name;
            EXPECT_EQ(r.out, QString()) << name;
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("lunova: the window needs a display, but "))) << name << ": "
                                                                                                      << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.names))) << name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("'lunova --help'"))) << name;
            EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.endsWith('\n')) << name;
        }
    }
    // It makes no working file on its way out.
    EXPECT_EQ(FilesBelow(cache.path()), QStringList{});
}
