#include "MidnightWake.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <utility>

#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace lunova::tray {

namespace {

// The kernel's wall clock, which the timer runs on, read past any stand-in for
// clock_gettime (the tests' fixed clock): the wait is computed on the
// process's clock and laid on the kernel's.
timespec KernelNow() {
    timespec now{};
    ::syscall(SYS_clock_gettime, CLOCK_REALTIME, &now);
    return now;
}

// A zone file is a few kB; more is not read.
constexpr qint64 kMostZoneBytes = 1 << 16;

QByteArray ZoneOf(const QString& zoneFile) {
    QFile file(zoneFile);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.read(kMostZoneBytes) : QByteArray();
    return QFile::encodeName(QFileInfo(zoneFile).symLinkTarget()) + '\0' + content;
}

}  // namespace

MidnightWake::MidnightWake(QString zoneFile, QObject* parent)
    : QObject(parent), zoneFile_(std::move(zoneFile)), zone_(ZoneOf(zoneFile_)) {
    zoneWatch_.addPath(QFileInfo(zoneFile_).absolutePath());
    if (QFileInfo::exists(zoneFile_)) zoneWatch_.addPath(zoneFile_);
    connect(&zoneWatch_, &QFileSystemWatcher::directoryChanged, this, &MidnightWake::ZoneFolderChanged);
    connect(&zoneWatch_, &QFileSystemWatcher::fileChanged, this, &MidnightWake::ZoneFolderChanged);
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &MidnightWake::Fired);
}

MidnightWake::~MidnightWake() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void MidnightWake::ArmForNextMidnight() {
    if (fd_ < 0) return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight = QDateTime(now.date().addDays(1), QTime(0, 0));
    // A second past it, so that the day has surely turned when it fires.
    const qint64 wait = now.msecsTo(midnight) + 1000;
    itimerspec at{};
    at.it_value = KernelNow();
    at.it_value.tv_sec += static_cast<time_t>(wait / 1000);
    at.it_value.tv_nsec += static_cast<long>(wait % 1000) * 1000000L;
    if (at.it_value.tv_nsec >= 1000000000L) {
        at.it_value.tv_sec += 1;
        at.it_value.tv_nsec -= 1000000000L;
    }
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr);
}

void MidnightWake::ZoneFolderChanged() {
    const QByteArray zone = ZoneOf(zoneFile_);
    if (zone == zone_) return;  // another file of the folder
    zone_ = zone;
    // The watch follows the link as it was: it is laid again on the file the link names now.
    zoneWatch_.removePath(zoneFile_);
    if (QFileInfo::exists(zoneFile_)) zoneWatch_.addPath(zoneFile_);
    emit woken();
}

void MidnightWake::Fired() {
    std::uint64_t expirations = 0;
    // ECANCELED when the clock was set: the day may be another, as at midnight.
    if (::read(fd_, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
    emit woken();
}

}  // namespace lunova::tray
