// The command line as a whole process: start, open the almanac the executable
// carries, query, print.
#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

void RunLunova(benchmark::State& state, const QStringList& args) {
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(LUNOVA_EXECUTABLE), args);
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        if (process.exitCode() != 0 || out.isEmpty()) state.SkipWithError("lunova failed");
        benchmark::DoNotOptimize(out.size());
    }
}

void DayProcess(benchmark::State& state) { RunLunova(state, {QStringLiteral("day"), QStringLiteral("2013-01-05")}); }
BENCHMARK(DayProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportWholeRangeProcess(benchmark::State& state) { RunLunova(state, {QStringLiteral("export")}); }
BENCHMARK(ExportWholeRangeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
