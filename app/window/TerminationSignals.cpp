#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lunova::app {

namespace {

constexpr int kCaught[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the handler: a handler may do little more than write().
volatile sig_atomic_t writeEnd = -1;

void Handle(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    if (writeEnd >= 0 && ::write(writeEnd, &number, 1) < 0) {}
    errno = saved;
}

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Read);
    for (const int signal : kCaught) SetAction(signal, Handle);
}

TerminationSignals::~TerminationSignals() {
    for (const int signal : kCaught) SetAction(signal, SIG_DFL);
    if (readEnd_ < 0) return;
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void TerminationSignals::Read() {
    char number = 0;
    while (::read(readEnd_, &number, 1) == 1) emit received(number);
}

void TerminationSignals::EndBy(int signal) {
    SetAction(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);  // only if the signal is blocked
}

}  // namespace lunova::app
