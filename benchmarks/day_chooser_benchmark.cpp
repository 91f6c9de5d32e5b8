// Choosing days over the whole almanac: one activity, two people's animals.
#include "Almanac.h"
#include "DayChooser.h"

#include <benchmark/benchmark.h>

using lunova::calendar::ChosenDates;
using lunova::calendar::DayChoice;
using lunova::calendar::kFirstAlmanacDay;
using lunova::calendar::kLastAlmanacDay;

namespace {

// Zodiac branches counted from 0 for the rat, which puts the tiger at 2 and the goat at 7.
constexpr int kTiger = 2;
constexpr int kGoat = 7;

void ChooseDaysOverTheWholeAlmanac(benchmark::State& state) {
    const DayChoice choice{kFirstAlmanacDay, kLastAlmanacDay, {"嫁娶"}, {kTiger, kGoat}};
    // Declared outside the loop so that the last iteration's count is still there to report.
    std::size_t chosen = 0;
    for (auto _ : state) {
        const auto days = ChosenDates(choice);
        chosen = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days_chosen"] = static_cast<double>(chosen);
    // Counts the days searched, not those chosen; the 1 is added because both ends of the range
    // are included.
    state.SetItemsProcessed(state.iterations() * ((kLastAlmanacDay - kFirstAlmanacDay).count() + 1));
}
BENCHMARK(ChooseDaysOverTheWholeAlmanac)->Unit(benchmark::kMillisecond);

}  // namespace
