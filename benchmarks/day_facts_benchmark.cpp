// Every fact of every day of the range, and the lunar date alone.
#include "Almanac.h"
#include "DayFacts.h"
#include "LunarDate.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;

namespace {

// Both ends count, hence the 1: 1901 to 2050 gives 150 × 365 days and 37 leap days, 54,787.
constexpr auto kDays = (kLastAlmanacDay - kFirstAlmanacDay).count() + 1;

void FactsOfEveryDay(benchmark::State& state) {
    for (auto _ : state)
        for (sys_days d = kFirstAlmanacDay; d <= kLastAlmanacDay; d += days{1})
            benchmark::DoNotOptimize(lunova::calendar::FactsOf(d));
    // One iteration is a whole sweep, so the items are days and the reported rate is days per
    // second.
    state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(FactsOfEveryDay)->Unit(benchmark::kMillisecond);

// Walks the same days as FactsOfEveryDay, whose FactsOf also works out the lunar date, so the two
// times can be compared.
void LunarDateOfEveryDay(benchmark::State& state) {
    for (auto _ : state)
        for (sys_days d = kFirstAlmanacDay; d <= kLastAlmanacDay; d += days{1})
            benchmark::DoNotOptimize(lunova::calendar::LunarDateOf(d));
    state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(LunarDateOfEveryDay)->Unit(benchmark::kMillisecond);

}  // namespace
