// Preloaded into lunova (LD_PRELOAD) for a run on another day than the real
// one: while LUNOVA_TEST_CLOCK holds an instant, in seconds since 1970 UTC, the
// wall clock reads that instant. Every other clock runs as it does.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>
#include <optional>

namespace {

std::optional<time_t> FixedInstant() {
    const char* text = std::getenv("LUNOVA_TEST_CLOCK");
    if (!text) return std::nullopt;
    return static_cast<time_t>(std::strtoll(text, nullptr, 10));
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* at) noexcept {
    const auto fixed = FixedInstant();
    if (fixed && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
        *at = timespec{*fixed, 0};
        return 0;
    }
    static const auto real = Real<int(clockid_t, timespec*)>("clock_gettime");
    return real(clock, at);
}

extern "C" int gettimeofday(timeval* __restrict at, void* __restrict zone) noexcept {
    if (const auto fixed = FixedInstant()) {
        *at = timeval{*fixed, 0};
        return 0;
    }
    static const auto real = Real<int(timeval*, void*)>("gettimeofday");
    return real(at, zone);
}

extern "C" time_t time(time_t* at) noexcept {
    const auto fixed = FixedInstant();
    if (!fixed) {
        static const auto real = Real<time_t(time_t*)>("time");
        return real(at);
    }
    if (at) *at = *fixed;
    return *fixed;
}
