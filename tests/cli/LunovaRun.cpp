#include "LunovaRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <locale.h>
#include <wchar.h>

namespace lunova::testing {

RelocatedInstall::RelocatedInstall() {
    const QString window = prefix.filePath(QStringLiteral("libexec/lunova/lunova-window"));
    for (const auto& [from, to] : {std::pair{kLunova, lunova}, {kLunovaWindow, window}, {kAlmanacFile, almanac}}) {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(to).path())) << to.toStdString();
        EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString() << " to " << to.toStdString();
    }
}

bool Spoil(const QString& almanac, const SpoiledAlmanac& spoiled) {
    QFile file(almanac);
    switch (spoiled.how) {
    case SpoiledAlmanac::Removed: return file.remove();
    case SpoiledAlmanac::Emptied: return file.resize(0);
    case SpoiledAlmanac::CutShort: return file.resize(file.size() / 2);
    case SpoiledAlmanac::NotADatabase:
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("almanac\n") == 8;
    }
    return false;
}

QString ToldOfSpoiled(const QString& almanac, const SpoiledAlmanac& spoiled) {
    return spoiled.how == SpoiledAlmanac::Removed ? QStringLiteral("lunova: the almanac is missing: no file %1").arg(almanac)
                                                  : QStringLiteral("lunova: the almanac %1 is damaged: ").arg(almanac);
}

QProcessEnvironment EnvironmentWithoutDisplay(const QString& cacheFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The script of what lunova writes follows the locale; the tests read Simplified.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    // No holiday file but the ones a test writes there.
    env.insert(QStringLiteral("XDG_DATA_HOME"), cacheFolder + QStringLiteral("/data"));
    return env;
}

QProcessEnvironment AtInstant(QProcessEnvironment env, const QDateTime& instant, const QString& zone) {
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LUNOVA_FIXED_CLOCK));
    env.insert(QStringLiteral("LUNOVA_TEST_CLOCK"), QString::number(instant.toSecsSinceEpoch()));
    env.insert(QStringLiteral("TZ"), zone);
    // A sanitized lunova wants its sanitizer's runtime loaded first, before anything preloaded.
    const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (sanitizer.isEmpty() ? QString() : sanitizer + ':') + QStringLiteral("verify_asan_link_order=0"));
    return env;
}

QProcessEnvironment AtInstant(QProcessEnvironment env, const char* instant, const char* zone) {
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(instant), Qt::ISODate);
    EXPECT_TRUE(at.isValid()) << instant;
    return AtInstant(std::move(env), at, QString::fromLatin1(zone));
}

Result RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                  const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000)) << Describe(args).toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << Describe(args).toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Describe(const QStringList& args) {
    QString text = args.join(' ');
    if (text.size() > 80) text = text.left(80) + QStringLiteral("…");
    return text;
}

int TerminalColumns(const QString& line) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(utf8);
    const std::wstring wide = line.toStdWString();
    const int columns = wcswidth(wide.c_str(), wide.size());
    uselocale(before);
    return columns;
}

::testing::AssertionResult Refused(const Result& result, const QString& message) {
    if (result.status != 2) return ::testing::AssertionFailure() << "status " << result.status;
    if (!result.out.isEmpty()) return ::testing::AssertionFailure() << "output: " << result.out.toStdString();
    // The help of the command refused, or the overview's before a command is known.
    static const QRegularExpression pointer(QStringLiteral("\nTry 'lunova ([a-z]+ )?--help'\\.\n$"));
    if (!result.err.startsWith(QStringLiteral("lunova: ")) || !result.err.contains(message) ||
        !pointer.match(result.err).hasMatch())
        return ::testing::AssertionFailure() << "message: " << result.err.toStdString();
    return ::testing::AssertionSuccess();
}

QStringList ReadBack(const QByteArray& output, const QString& format) {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(LUNOVA_READ_BACK), format});
    reader.write(output);
    reader.closeWriteChannel();
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << QString::fromUtf8(reader.readAllStandardError()).toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace lunova::testing
