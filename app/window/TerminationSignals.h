// The signals by which a session ends a program (SIGTERM at logout, SIGHUP
// when its terminal closes, SIGINT for Ctrl+C), turned into a Qt signal on the
// event loop, so that the window can close the usual way and take its working
// file with it.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace lunova::app {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Takes over the three signals for as long as it lives; only one may live at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Ends the process by `signal` with its default action, as if it had never
    // been caught, so that whoever started it learns how it ended.
    [[noreturn]] static void EndBy(int signal);

signals:
    void received(int signal);

private:
    void Read();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lunova::app
