// The tray wakes when the system's time zone is set, as it does at midnight
// and when the clock is set: setting the zone replaces the link to the zone's
// file, or rewrites the file; nothing else in its folder wakes it.
#include "MidnightWake.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs the event loop until the wake has come `count` times or `ms` have passed.
int WokenWithin(const int& woken, int count, int ms) {
    const QDeadlineTimer deadline(ms);
    while (woken < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return woken;
}

}  // namespace

TEST(MidnightWake, WakesWhenTheTimeZoneIsSet) {
    QTemporaryDir etc;
    ASSERT_TRUE(Write(etc.filePath(QStringLiteral("Shanghai")), "TZif Asia/Shanghai"));
    ASSERT_TRUE(Write(etc.filePath(QStringLiteral("Taipei")), "TZif Asia/Taipei"));
    const QString zone = etc.filePath(QStringLiteral("localtime"));
    ASSERT_TRUE(QFile::link(etc.filePath(QStringLiteral("Shanghai")), zone));

    lunova::tray::MidnightWake wake(zone);
    int woken = 0;
    QObject::connect(&wake, &lunova::tray::MidnightWake::woken, [&woken] { ++woken; });

    // Another file of the folder changes: the zone is the same.
    ASSERT_TRUE(Write(etc.filePath(QStringLiteral("hostname")), "almanac"));
    EXPECT_EQ(WokenWithin(woken, 1, 500), 0);

    // As timedatectl sets it: a new link renamed over the old.
    const QString next = etc.filePath(QStringLiteral(".localtime.new"));
    ASSERT_TRUE(QFile::link(etc.filePath(QStringLiteral("Taipei")), next));
    ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(zone).constData()), 0);
    EXPECT_EQ(WokenWithin(woken, 1, 5000), 1);

    // The zone's file itself rewritten, under the same link.
    ASSERT_TRUE(Write(etc.filePath(QStringLiteral("Taipei")), "TZif Asia/Taipei, amended"));
    EXPECT_EQ(WokenWithin(woken, 2, 5000), 2);
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
