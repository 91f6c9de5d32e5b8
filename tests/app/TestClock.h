// The wall clock fixed at a day for a window test, as the command line's
// tests fix it: the test's run preloads tests/cli's FixedClock, which reads
// LUNOVA_TEST_CLOCK.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>

namespace lunova::testing {

// The wall clock at noon UTC of `day`, the same day in every zone the tests
// run in, while the object lives.
class ClockAt {
public:
    explicit ClockAt(std::chrono::sys_days day) {
        using namespace std::chrono;
        qputenv("LUNOVA_TEST_CLOCK", QByteArray::number(static_cast<qint64>(
                                         duration_cast<seconds>((day + hours{12}).time_since_epoch()).count())));
    }
    ~ClockAt() { qunsetenv("LUNOVA_TEST_CLOCK"); }
    ClockAt(const ClockAt&) = delete;
    ClockAt& operator=(const ClockAt&) = delete;
};

}  // namespace lunova::testing
