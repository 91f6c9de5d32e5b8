#!/bin/sh
# Lunova against the minimal programs, as whole processes, interleaved run by
# run so that both meet the same load: `lunova day` against minimal_core, and
# the window's time until mapped and memory once shown against
# minimal_window's, on a private Xvfb with no window manager and a fresh home;
# then the window's memory with every day listed.
#   benchmarks/compare_processes.sh [BUILD_FOLDER [RUNS]]
set -eu
build=${1:-build/default}
runs=${2:-15}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"$build/benchmarks/cli/cli_benchmarks" --benchmark_filter='MinimalCoreProcess|DayProcess' \
    --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { gsub(/"/, "", $1); sub(/\/.*/, "", $1); t[$1] = $3 }
        END { printf "lunova day: %.1f ms; minimal_core: %.1f ms; ratio %.2f\n", t["DayProcess"],
              t["MinimalCoreProcess"], t["DayProcess"] / t["MinimalCoreProcess"] }'

display=:$((90 + $$ % 100))
Xvfb "$display" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
i=0
while [ "$i" -lt "$runs" ]; do
    "$build/benchmarks/window/time_to_map" 1 "$build/app/lunova-window" 2>/dev/null | sed -n 's/^run 1: mapped after \([0-9.]*\) ms, \([0-9.]*\) MiB.*/\1 \2/p' >>"$work/window"
    "$build/benchmarks/window/time_to_map" 1 "$build/benchmarks/baseline/minimal_window" 2>/dev/null | sed -n 's/^run 1: mapped after \([0-9.]*\) ms, \([0-9.]*\) MiB.*/\1 \2/p' >>"$work/minimal"
    i=$((i + 1))
done
for column in 1 2; do
    eval "window$column=$(cut -d' ' -f$column "$work/window" | median)"
    eval "minimal$column=$(cut -d' ' -f$column "$work/minimal" | median)"
done
echo "window mapped after: lunova $window1 ms; minimal_window $minimal1 ms; ratio $(echo "$window1 $minimal1" | awk '{ printf "%.2f", $1 / $2 }')"
echo "memory once shown: lunova $window2 MiB; minimal_window $minimal2 MiB; ratio $(echo "$window2 $minimal2" | awk '{ printf "%.2f", $1 / $2 }')"
"$build/benchmarks/window/window_benchmarks" allRowsMemory 2>/dev/null | grep '^memory'
