// The almanac engine: every entry of the range with its texts, the months read
// from the solar-term table included.
#include "Almanac.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;
using lunova::calendar::EntryOfDay;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;

namespace {

void EveryAlmanacEntry(benchmark::State& state) {
    for (auto _ : state) {
        for (sys_days d = kFirstAlmanacDay; d <= kLastAlmanacDay; d += days{1})
            benchmark::DoNotOptimize(EntryOfDay(d));
    }
    state.SetItemsProcessed(state.iterations() * ((kLastAlmanacDay - kFirstAlmanacDay).count() + 1));
}
BENCHMARK(EveryAlmanacEntry)->Unit(benchmark::kMillisecond);

}  // namespace
