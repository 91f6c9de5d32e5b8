// Wakes the tray when the local day may have changed, and at no other time:
// at the next local midnight, after a resume from suspend past it, and when
// the wall clock is set (a timerfd on CLOCK_REALTIME, cancelled on a set).
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace lunova::tray {

class MidnightWake : public QObject {
    Q_OBJECT
public:
    explicit MidnightWake(QObject* parent = nullptr);
    ~MidnightWake() override;

    // Whether the timer could be made; without it nothing wakes.
    bool Working() const { return fd_ >= 0; }

    // Wakes at the next local midnight after now, as the process's clock reads it.
    void ArmForNextMidnight();

signals:
    void woken();

private:
    void Fired();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lunova::tray
