// The wall clock fixed at a day for a window test, as the command line's
// tests fix it: the test's run preloads tests/cli's FixedClock, which reads
// LUNOVA_TEST_CLOCK. A test that reads today reads it here, the day the
// window reads too, so that the two agree across a midnight.
#pragma once

#include "QtDates.h"
#include "Today.h"

#include <QByteArray>
#include <QDate>
#include <QtGlobal>

#include <chrono>

namespace lunova::testing {

// Today for a test that wants no day in particular: within a month of 29 days.
inline constexpr std::chrono::sys_days kSomeDay{std::chrono::year{2024} / std::chrono::February / 20};

// The wall clock at noon UTC of `day`, the same day in every zone the tests
// run in, while the object lives.
class ClockAt {
public:
    explicit ClockAt(std::chrono::sys_days day = kSomeDay) : day_(day) {
        using namespace std::chrono;
        qputenv("LUNOVA_TEST_CLOCK", QByteArray::number(static_cast<qint64>(
                                         duration_cast<seconds>((day + hours{12}).time_since_epoch()).count())));
    }
    ~ClockAt() { qunsetenv("LUNOVA_TEST_CLOCK"); }
    ClockAt(const ClockAt&) = delete;
    ClockAt& operator=(const ClockAt&) = delete;

    // The day the window takes for today.
    QDate Today() const { return present::ToQDate(day_); }
    // Whether the window's today is that day: not when the test runs without
    // the preloaded clock, as when not run through ctest.
    bool Holds() const { return present::Today() == std::chrono::year_month_day{day_}; }

private:
    std::chrono::sys_days day_;
};

inline constexpr char kClockNotHeld[] = "the wall clock is not set: run through ctest, which preloads the test clock";

}  // namespace lunova::testing
