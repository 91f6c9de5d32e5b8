// Wakes the tray when the local day may have changed, and at no other time:
// at the next local midnight, after a resume from suspend past it, when the
// wall clock is set (a timerfd on CLOCK_REALTIME, cancelled on a set), and
// when the system's time zone is changed (its file replaced or rewritten).
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace lunova::tray {

class MidnightWake : public QObject {
    Q_OBJECT
public:
    // `zoneFile` is the system's time zone, a link that setting the zone replaces.
    explicit MidnightWake(QString zoneFile = QStringLiteral("/etc/localtime"), QObject* parent = nullptr);
    ~MidnightWake() override;

    // Whether the timer could be made; without it nothing wakes.
    bool Working() const { return fd_ >= 0; }

    // Wakes at the next local midnight after now, as the process's clock reads it.
    void ArmForNextMidnight();

signals:
    void woken();

private:
    void Fired();
    void ZoneFolderChanged();

    int fd_ = -1;
    QString zoneFile_;
    QByteArray zone_;  // where the link led and what it held, when last looked at
    // The folder, since the link is replaced rather than written; inotify, so nothing polls.
    QFileSystemWatcher zoneWatch_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lunova::tray
