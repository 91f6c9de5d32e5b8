// The window as a process that the session ends: by a logout's SIGTERM, a
// closed terminal's SIGHUP or Ctrl+C, it closes the usual way and leaves
// neither its working file nor its lock behind; and it keeps its folders where
// the XDG rules put them, never below the current folder. Without a display
// to open on, it says so and ends; without a sound almanac, it says so too.
// It reads its working file with no Qt SQL driver loaded.
#include "LunovaRun.h"
#include "OpenToAllFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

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

// Folders of a window's own, as a session gives them: a home, the current
// folder and a temporary folder, with the XDG folders left to the home's.
struct WindowFolders {
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("home"));
    QString current = root.filePath(QStringLiteral("current"));
    QString cache = home + QStringLiteral("/.cache/lunova");
    QString settings = home + QStringLiteral("/.config/lunova/lunova.conf");

    WindowFolders() { QDir().mkdir(home) && QDir().mkdir(current); }

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Windows of their own: on a desktop's session bus a later one would hand over to the first.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        // Relative, so the XDG rules have them ignored: home's folders serve.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("relcache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relconfig"));
        env.insert(QStringLiteral("TMPDIR"), root.path());
        return env;
    }

    // Neither the cache nor the temporary folder can take the working file:
    // both lie in a folder that anyone may write to.
    QProcessEnvironment EnvironmentWithoutAWorkingFolder() const {
        const QString open = lunova::testing::OpenToAllFolder(root.filePath(QStringLiteral("open-to-all")));
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), open + QStringLiteral("/cache"));
        env.insert(QStringLiteral("TMPDIR"), open);
        return env;
    }
};

void StartWindow(QProcess& window, const WindowFolders& folders, const QProcessEnvironment& env,
                 const QString& lunova = kLunova) {
    window.setProcessEnvironment(env);
    window.setWorkingDirectory(folders.current);
    window.start(lunova, {});
}

// What a process wrote to standard error so far, without an event loop to read its pipe.
QString ToldSoFar(QProcess& window) {
    window.waitForReadyRead(20);
    return QString::fromLocal8Bit(window.readAllStandardError());
}

}  // namespace

// Whatever the window shows, its main window or the start-up message in a box
// of its own, the signals of a session's end end it.
TEST(WindowProcess, EndedBySignalItClosesAndRemovesItsWorkingFile) {
    enum class Showing { MainWindow, StartupMessage };
    const struct {
        const char* name;
        int signal;
        Showing showing;
    } cases[] = {
        {"SIGTERM", SIGTERM, Showing::MainWindow},
        {"SIGHUP", SIGHUP, Showing::MainWindow},
        {"SIGINT", SIGINT, Showing::MainWindow},
        {"SIGTERM during the start-up message", SIGTERM, Showing::StartupMessage},
        {"SIGHUP during the start-up message", SIGHUP, Showing::StartupMessage},
        {"SIGINT during the start-up message", SIGINT, Showing::StartupMessage},
    };
    for (const auto& c : cases) {
        const bool failing = c.showing == Showing::StartupMessage;
        WindowFolders folders;
        QProcess window;
        StartWindow(window, folders, failing ? folders.EnvironmentWithoutAWorkingFolder() : folders.Environment());
        ASSERT_TRUE(window.waitForStarted(20000)) << c.name;
        QString told;
        const bool ready = WaitFor(
            [&] {
                if (!failing) return FilesBelow(folders.cache).size() == 2;
                told += ToldSoFar(window);
                return told.contains(QStringLiteral("lunova: cannot make a private working folder: "));
            },
            60000);
        // Some time for the event loop, or the box's, to start, though a signal before it waits all the same.
        QThread::msleep(300);
        ::kill(static_cast<pid_t>(window.processId()), c.signal);
        const bool ended = window.waitForFinished(20000);
        if (!ended) window.kill();
        ASSERT_TRUE(ended) << c.name;

        EXPECT_TRUE(ready) << c.name << ": " << told.toStdString();
        EXPECT_EQ(FilesBelow(folders.cache), QStringList{}) << c.name;
        // Closed as usual, it keeps its settings; with the start-up message it
        // had not restored them, and keeps nothing over them.
        EXPECT_EQ(QFile::exists(folders.settings), !failing) << c.name;
        EXPECT_EQ(QDir(folders.current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{}) << c.name;
        // Its parent learns what ended it.
        EXPECT_EQ(window.exitStatus(), QProcess::CrashExit) << c.name;
        EXPECT_EQ(window.exitCode(), c.signal) << c.name;
    }
}

// The window of an install moved elsewhere makes its working file from that
// install's almanac; with the almanac missing or damaged, it tells why in its
// start-up message, and on standard error, naming the file, and makes none.
TEST(WindowProcess, RelocatedInstallDeploysItsOwnAlmanacOrSaysWhatIsWrongWithIt) {
    std::vector<std::optional<lunova::testing::SpoiledAlmanac>> cases{std::nullopt};  // first the sound one
    cases.insert(cases.end(), std::begin(lunova::testing::kSpoiledAlmanacs), std::end(lunova::testing::kSpoiledAlmanacs));
    for (const auto& spoiled : cases) {
        const std::string name = spoiled ? spoiled->name : "sound";
        const lunova::testing::RelocatedInstall install;
        if (spoiled) {
            ASSERT_TRUE(lunova::testing::Spoil(install.almanac, *spoiled)) << name;
        }
        WindowFolders folders;
        QProcess window;
        StartWindow(window, folders, folders.Environment(), install.lunova);
        ASSERT_TRUE(window.waitForStarted(20000)) << name;
        QString told;
        const bool ready = WaitFor(
            [&] {
                told += ToldSoFar(window);
                if (!spoiled) return FilesBelow(folders.cache).size() == 2;
                return told.contains(lunova::testing::ToldOfSpoiled(install.almanac, *spoiled));
            },
            60000);
        const QStringList deployed = FilesBelow(folders.cache);
        ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
        if (!window.waitForFinished(20000)) window.kill();

        EXPECT_TRUE(ready) << name << ": " << told.toStdString();
        EXPECT_EQ(deployed.size(), spoiled ? 0 : 2) << name;
        EXPECT_FALSE(told.contains(QStringLiteral("working folder"))) << name << ": " << told.toStdString();
    }
}

// At a logout every window ends at once: each takes its turn to write the
// settings they share, none waits long for another's, and none leaves its
// working file behind.
TEST(WindowProcess, WindowsEndedTogetherAllEndAndKeepTheirSettings) {
    constexpr int kWindows = 10;
    WindowFolders folders;
    std::vector<std::unique_ptr<QProcess>> windows;
    for (int i = 0; i < kWindows; ++i) {
        windows.push_back(std::make_unique<QProcess>());
        StartWindow(*windows.back(), folders, folders.Environment());
    }
    for (const auto& window : windows) ASSERT_TRUE(window->waitForStarted(20000));
    const bool deployed = WaitFor([&] { return FilesBelow(folders.cache).size() == 2 * kWindows; }, 60000);
    QThread::msleep(300);
    for (const auto& window : windows) ::kill(static_cast<pid_t>(window->processId()), SIGTERM);
    // A guard against waits that grow to seconds, not a measure: the benchmark measures.
    QElapsedTimer ending;
    ending.start();
    bool allEnded = true;
    for (const auto& window : windows)
        allEnded = window->waitForFinished(static_cast<int>(std::max<qint64>(1, 10000 - ending.elapsed()))) && allEnded;
    for (const auto& window : windows)
        if (window->state() != QProcess::NotRunning) {
            window->kill();
            window->waitForFinished(5000);
        }

    EXPECT_TRUE(deployed);
    EXPECT_TRUE(allEnded) << "still running after " << ending.elapsed() << " ms";
    for (const auto& window : windows) EXPECT_EQ(window->exitCode(), SIGTERM);
    EXPECT_EQ(FilesBelow(folders.cache), QStringList{});
    const QSettings settings(folders.settings, QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_TRUE(settings.contains(QStringLiteral("window/geometry")));
    EXPECT_EQ(settings.value(QStringLiteral("window/script")).toString(), QStringLiteral("hans"));
}

// Without XDG_RUNTIME_DIR Qt makes its runtime folder in the temporary one; a
// TMPDIR that names no folder leaves the temporary folder /tmp, as for the
// POSIX tools, never the root of the file system, and the window works there.
TEST(WindowProcess, ATemporaryFolderThatIsMissingIsTmp) {
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    const QString atTheRoot = QStringLiteral("/runtime-") + QFile::decodeName(account->pw_name);
    const bool wasThere = QFileInfo::exists(atTheRoot);
    WindowFolders folders;
    QProcessEnvironment env = folders.EnvironmentWithoutAWorkingFolder();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), folders.root.filePath(QStringLiteral("missing")));
    QProcess window;
    StartWindow(window, folders, env);
    ASSERT_TRUE(window.waitForStarted(20000));
    // Other windows may have their files there too: this one's is among its open files.
    const QString fallback = QStringLiteral("/tmp/lunova-%1/").arg(::geteuid());
    const QString openFiles = QStringLiteral("/proc/%1/fd").arg(window.processId());
    const bool deployed = WaitFor(
        [&] {
            for (const QFileInfo& open : QDir(openFiles).entryInfoList(QDir::System | QDir::Files))
                if (open.symLinkTarget().startsWith(fallback) && open.symLinkTarget().endsWith(QLatin1String(".sqlite")))
                    return true;
            return false;
        },
        60000);
    QThread::msleep(300);
    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    const bool ended = window.waitForFinished(20000);
    if (!ended) window.kill();
    const QString told = QString::fromLocal8Bit(window.readAllStandardError());
    const bool madeAtTheRoot = !wasThere && QFileInfo::exists(atTheRoot);
    if (madeAtTheRoot) QDir().rmdir(atTheRoot);

    ASSERT_TRUE(ended);
    EXPECT_TRUE(deployed) << told.toStdString();
    EXPECT_FALSE(madeAtTheRoot) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("no temporary folder"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("cannot make a private working folder"))) << told.toStdString();
}

// The window reads its working file through the SQLite library it links, as
// the command line does: no Qt SQL driver is loaded to start it.
TEST(WindowProcess, ReadsItsWorkingFileWithoutQtsSqlDriver) {
    WindowFolders folders;
    QProcess window;
    StartWindow(window, folders, folders.Environment());
    ASSERT_TRUE(window.waitForStarted(20000));
    const QString openFiles = QStringLiteral("/proc/%1/fd").arg(window.processId());
    const bool reading = WaitFor(
        [&] {
            for (const QFileInfo& open : QDir(openFiles).entryInfoList(QDir::System | QDir::Files))
                if (open.symLinkTarget().startsWith(folders.cache) && open.symLinkTarget().endsWith(QLatin1String(".sqlite")))
                    return true;
            return false;
        },
        60000);
    QThread::msleep(300);  // the month listed from it
    QFile maps(QStringLiteral("/proc/%1/maps").arg(window.processId()));
    const QString mapped = maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    const bool ended = window.waitForFinished(20000);
    if (!ended) window.kill();

    ASSERT_TRUE(ended);
    EXPECT_TRUE(reading) << window.readAllStandardError().toStdString();
    EXPECT_TRUE(mapped.contains(QStringLiteral("libsqlite3")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("sqldrivers/")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Sql")));
}

// A FIFO for the user's holiday file neither holds the window's start up nor
// keeps it from ending as usual when the session ends it.
TEST(WindowProcess, AFifoForTheHolidayFileHoldsNothingUp) {
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.local/share/lunova")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home + QStringLiteral("/.local/share/lunova/holidays.tsv")).constData(), 0644), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));  // a window of its own, as above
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
// Where the session has Wayland alone, the line says too whether Qt's Wayland
// platform plugin is missing, and names its package: Qt looks for it in its
// own plugin folder and in QT_PLUGIN_PATH's, the one a plugin of that name is
// put in below.
TEST(WindowProcess, WithoutADisplayItSaysSoAndEnds) {
    enum class Package { NotNamed, NamedWhereQtLacksIt };
    struct Case {
        const char* name;
        QStringList variables;  // NAME=VALUE set on an environment without any display
        const char* names;      // what the line says the environment names
        Package package = Package::NotNamed;
    };
    const Case cases[] = {
        {"no display", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display that does not exist", {"DISPLAY=:99999"}, "(DISPLAY=:99999)"},
        {"a Wayland display that does not exist", {"WAYLAND_DISPLAY=lunova-nowhere"},
         "(WAYLAND_DISPLAY=lunova-nowhere)", Package::NamedWhereQtLacksIt},
        {"a Wayland display, and an empty folder of plugins", {"WAYLAND_DISPLAY=lunova-nowhere", "QT_PLUGIN_PATH=%empty"},
         "(WAYLAND_DISPLAY=lunova-nowhere)", Package::NamedWhereQtLacksIt},
        {"Wayland asked for", {"WAYLAND_DISPLAY=lunova-nowhere", "QT_QPA_PLATFORM=wayland", "QT_PLUGIN_PATH=%empty"},
         "(WAYLAND_DISPLAY=lunova-nowhere QT_QPA_PLATFORM=wayland)", Package::NamedWhereQtLacksIt},
        {"a Wayland display, and the plugin in QT_PLUGIN_PATH",
         {"WAYLAND_DISPLAY=lunova-nowhere", "QT_PLUGIN_PATH=%plugins"}, "(WAYLAND_DISPLAY=lunova-nowhere)"},
        {"both displays", {"WAYLAND_DISPLAY=lunova-nowhere", "DISPLAY=:99999", "QT_PLUGIN_PATH=%empty"},
         "(DISPLAY=:99999 WAYLAND_DISPLAY=lunova-nowhere)"},
        {"a Wayland display, and X asked for", {"WAYLAND_DISPLAY=lunova-nowhere", "QT_QPA_PLATFORM=xcb"},
         "(WAYLAND_DISPLAY=lunova-nowhere QT_QPA_PLATFORM=xcb)"},
        {"a platform Qt does not have", {"QT_QPA_PLATFORM=lunova-nowhere"}, "(QT_QPA_PLATFORM=lunova-nowhere)"},
    };
    const bool qtHasWayland =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
             .isEmpty();
    QTemporaryDir cache, empty, plugins;
    ASSERT_TRUE(QDir(plugins.path()).mkpath(QStringLiteral("platforms")));
    QFile plugin(plugins.filePath(QStringLiteral("platforms/libqwayland-generic.so")));
    ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
    plugin.close();
    for (const Case& c : cases) {
        QProcessEnvironment env = lunova::testing::EnvironmentWithoutDisplay(cache.path());
        for (const QString& variable : c.variables)
            env.insert(variable.section('=', 0, 0), QString(variable.section('=', 1))
                                                        .replace(QStringLiteral("%empty"), empty.path())
                                                        .replace(QStringLiteral("%plugins"), plugins.path()));
        const bool named = c.package == Package::NamedWhereQtLacksIt && !qtHasWayland;
        for (const QString& program : {kLunova, kLunovaWindow}) {
            const std::string name = std::string(c.name) + ", " + QFileInfo(program).fileName().toStdString();
            const lunova::testing::Result r = lunova::testing::RunProgram(program, {}, env);
            EXPECT_EQ(r.status, 3) << name;
            EXPECT_EQ(r.out, QString()) << name;
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("lunova: the window needs a display, but "))) << name << ": "
                                                                                                      << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.names))) << name << ": " << r.err.toStdString();
            EXPECT_EQ(r.err.contains(QStringLiteral(": the session has Wayland alone, and Qt's Wayland platform plugin "
                                                    "is missing (install qt6-wayland);")),
                      named)
                << name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("'lunova --help'"))) << name;
            EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.endsWith('\n')) << name;
        }
    }
    // It makes no working file on its way out.
    EXPECT_EQ(FilesBelow(cache.path()), QStringList{});
}
