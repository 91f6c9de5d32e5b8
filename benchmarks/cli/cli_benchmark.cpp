// The command line as a whole process: start, open the almanac the executable
// carries, query, print. The output goes to /dev/null, so the figures are the
// process's own, not a reader's. LUNOVA_BENCHMARK_EXECUTABLE names another
// build of lunova to time instead, so that two builds can be held side by side.
#include "Almanac.h"
#include "ShortDate.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

void RunProgram(benchmark::State& state, const QString& program, const QStringList& args) {
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, args);
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) state.SkipWithError("failed");
    }
}

void RunLunova(benchmark::State& state, const QStringList& args) {
    const QString other = qEnvironmentVariable("LUNOVA_BENCHMARK_EXECUTABLE");
    RunProgram(state, other.isEmpty() ? QStringLiteral(LUNOVA_EXECUTABLE) : other, args);
}

// What `lunova day` is held against: a program that starts QtCore and prints
// a line. Compare them in one run, interleaved:
//   --benchmark_filter='MinimalCore|DayProcess' --benchmark_repetitions=15
//   --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
void MinimalCoreProcess(benchmark::State& state) { RunProgram(state, QStringLiteral(MINIMAL_CORE_EXECUTABLE), {}); }
BENCHMARK(MinimalCoreProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start of the process alone.
void VersionProcess(benchmark::State& state) { RunLunova(state, {QStringLiteral("--version")}); }
BENCHMARK(VersionProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void DayProcess(benchmark::State& state) { RunLunova(state, {QStringLiteral("day"), QStringLiteral("2013-01-05")}); }
BENCHMARK(DayProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same in Taiwan's Traditional characters, converted through the tables built in.
void DayTraditionalProcess(benchmark::State& state) {
    RunLunova(state, {QStringLiteral("day"), QStringLiteral("2013-01-05"), QStringLiteral("--script=tw")});
}
BENCHMARK(DayTraditionalProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every day of the almanac in each format.
void ExportWholeRangeProcess(benchmark::State& state, const char* format) {
    RunLunova(state, {QStringLiteral("export"), QStringLiteral("--format"), QString::fromLatin1(format)});
}
BENCHMARK_CAPTURE(ExportWholeRangeProcess, tsv, "tsv")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportWholeRangeProcess, json, "json")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportWholeRangeProcess, ics, "ics")->Unit(benchmark::kMillisecond)->UseRealTime();

// Every fact of ten years of days, as one JSON array.
void ExportTenYearsJsonProcess(benchmark::State& state) {
    RunLunova(state, {QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("2013-01-01"),
                      QStringLiteral("--to"), QStringLiteral("2022-12-31"), QStringLiteral("--format"),
                      QStringLiteral("json")});
}
BENCHMARK(ExportTenYearsJsonProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole almanac as JSON, and ten years as ics, in Taiwan's Traditional characters.
void ExportTraditionalProcess(benchmark::State& state, const char* format, const char* from, const char* to) {
    RunLunova(state, {QStringLiteral("export"), QStringLiteral("--from"), QString::fromLatin1(from), QStringLiteral("--to"),
                      QString::fromLatin1(to), QStringLiteral("--format"), QString::fromLatin1(format),
                      QStringLiteral("--script=tw")});
}
BENCHMARK_CAPTURE(ExportTraditionalProcess, json_whole_range, "json", "1900-01-01", "2100-12-31")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportTraditionalProcess, ics_ten_years, "ics", "2013-01-01", "2022-12-31")
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// Choosing days over the whole almanac: one activity, two people's animals.
void FindWholeRangeProcess(benchmark::State& state) {
    using lunova::calendar::IsoDateText;
    RunLunova(state, {QStringLiteral("find"), QStringLiteral("--from"),
                      QString::fromStdString(IsoDateText(lunova::calendar::kFirstAlmanacDay)), QStringLiteral("--to"),
                      QString::fromStdString(IsoDateText(lunova::calendar::kLastAlmanacDay)), QStringLiteral("--yi"),
                      QStringLiteral("嫁娶"),
                      QStringLiteral("--avoid-clash"), QStringLiteral("虎"), QStringLiteral("--avoid-clash"),
                      QStringLiteral("羊")});
}
BENCHMARK(FindWholeRangeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A year as calendars of weeks: the text for a terminal, and the PDF, which
// the command line has the window's executable draw.
void CalYearProcess(benchmark::State& state) { RunLunova(state, {QStringLiteral("cal"), QStringLiteral("2027")}); }
BENCHMARK(CalYearProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void CalYearPdfProcess(benchmark::State& state) {
    RunLunova(state, {QStringLiteral("cal"), QStringLiteral("--format=pdf"), QStringLiteral("2027")});
}
BENCHMARK(CalYearPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The coming days: the default month, and the longest list, ten years of
// festivals, terms and holidays with the user's kept dates among them.
void UpcomingProcess(benchmark::State& state, const char* days) {
    RunLunova(state, {QStringLiteral("upcoming"), QStringLiteral("--days"), QString::fromLatin1(days)});
}
BENCHMARK_CAPTURE(UpcomingProcess, month, "30")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(UpcomingProcess, ten_years, "3660")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
