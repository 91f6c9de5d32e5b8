// Preloaded into lunova (LD_PRELOAD) for a run on another day than the real
// one: while LUNOVA_TEST_CLOCK holds an instant, in seconds since 1970 UTC, the
// wall clock reads that instant, whole seconds or with a fraction
// (1735660799.99); with LUNOVA_TEST_CLOCK_RUNS set too, it starts there at the
// first reading and runs on, so that a run may pass a midnight. Every other clock runs as it does.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>
#include <optional>

namespace {

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int RealClock(clockid_t clock, timespec* at) {
    static const auto real = Real<int(clockid_t, timespec*)>("clock_gettime");
    return real(clock, at);
}

std::optional<timespec> FixedNow() {
    const char* text = std::getenv("LUNOVA_TEST_CLOCK");
    if (!text) return std::nullopt;
    char* fraction = nullptr;
    timespec now{static_cast<time_t>(std::strtoll(text, &fraction, 10)), 0};
    // A fraction of a second may follow, to nine digits.
    if (*fraction == '.')
        for (long unit = 100000000L; unit > 0 && *++fraction >= '0' && *fraction <= '9'; unit /= 10)
            now.tv_nsec += (*fraction - '0') * unit;
    if (!std::getenv("LUNOVA_TEST_CLOCK_RUNS")) return now;
    static const timespec start = [] {
        timespec at{};
        RealClock(CLOCK_MONOTONIC, &at);
        return at;
    }();
    timespec since{};
    RealClock(CLOCK_MONOTONIC, &since);
    long long nanoseconds =
        (since.tv_sec - start.tv_sec) * 1000000000LL + (since.tv_nsec - start.tv_nsec) + now.tv_nsec;
    now.tv_sec += static_cast<time_t>(nanoseconds / 1000000000LL);
    now.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
    return now;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* at) noexcept {
    if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) {
        if (const auto fixed = FixedNow()) {
            *at = *fixed;
            return 0;
        }
    }
    return RealClock(clock, at);
}

extern "C" int gettimeofday(timeval* __restrict at, void* __restrict zone) noexcept {
    if (const auto fixed = FixedNow()) {
        *at = timeval{fixed->tv_sec, static_cast<suseconds_t>(fixed->tv_nsec / 1000)};
        return 0;
    }
    static const auto real = Real<int(timeval*, void*)>("gettimeofday");
    return real(at, zone);
}

extern "C" time_t time(time_t* at) noexcept {
    const auto fixed = FixedNow();
    if (!fixed) {
        static const auto real = Real<time_t(time_t*)>("time");
        return real(at);
    }
    if (at) *at = fixed->tv_sec;
    return fixed->tv_sec;
}
