#include "SolarTermTable.h"
#include "SolarTerms.h"

#include <benchmark/benchmark.h>

using lunova::calendar::SolarTermDay;
using lunova::calendar::SolarTermInstant;
using namespace std::chrono;

namespace {

// One call per iteration, stepping through the terms of 1901 to 2050: the same call
// over and over runs markedly faster than a real sweep does.
template <class Function>
void OneTerm(benchmark::State& state, Function term) {
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(term(1901 + k / 24, k % 24));
        k = (k + 1) % (150 * 24);
    }
}

void BM_SolarTermInstant(benchmark::State& state) { OneTerm(state, SolarTermInstant); }
BENCHMARK(BM_SolarTermInstant);

void BM_SolarTermDay(benchmark::State& state) { OneTerm(state, SolarTermDay); }
BENCHMARK(BM_SolarTermDay);

// The twelve terms that open the solar months (even indexes), 1901 to 2050.
template <class Function>
void MonthOpeningTerms(benchmark::State& state, Function term) {
    for (auto _ : state)
        for (int year = 1901; year <= 2050; ++year)
            for (int index = 0; index < 24; index += 2) benchmark::DoNotOptimize(term(year, index));
}

void BM_MonthOpeningInstants1901To2050(benchmark::State& state) { MonthOpeningTerms(state, SolarTermInstant); }
BENCHMARK(BM_MonthOpeningInstants1901To2050)->Unit(benchmark::kMillisecond);

void BM_MonthOpeningDays1901To2050(benchmark::State& state) { MonthOpeningTerms(state, SolarTermDay); }
BENCHMARK(BM_MonthOpeningDays1901To2050)->Unit(benchmark::kMillisecond);

// What the calendar does instead: the term each day of the range lies in, from
// the table solved at build time.
void BM_TermInProgressEveryDay1901To2050(benchmark::State& state) {
    for (auto _ : state)
        for (sys_days d{1901y / 1 / 1}; d <= sys_days{2050y / 12 / 31}; d += days{1})
            benchmark::DoNotOptimize(lunova::calendar::TermInProgress(d));
}
BENCHMARK(BM_TermInProgressEveryDay1901To2050)->Unit(benchmark::kMillisecond);

}  // namespace
