#!/bin/sh
# `lunova tray` as it stays on the desktop: its memory once its item is
# registered, and the CPU time it spends over a minute idle, on a private
# session bus (dbus-run-session) with the tests' stand-ins for the desktop's
# notification area and notification service, on a private Xvfb, with a kept
# date so that it has a reminder to give and a fresh home.
#   benchmarks/tray_benchmark.sh [BUILD_FOLDER [IDLE_SECONDS]]
set -eu
build=$(cd "${1:-build/default}" && pwd)
idle=${2:-60}
if [ -z "${TRAY_BENCHMARK_ON_BUS:-}" ]; then
    TRAY_BENCHMARK_ON_BUS=1 exec dbus-run-session -- "$0" "$build" "$idle"
fi
work=$(mktemp -d)
tray=
trap 'kill $tray "$doubles" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 1 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
read -r number <"$work/display"
export DISPLAY=":$number" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
"$build/app/lunova" dates add 奶奶生日 "$(date -d tomorrow +%m-%d)" --solar >/dev/null

"$build/tests/tray/tray_bus_doubles" "$work/record" --notifications --watcher &
doubles=$!
sleep 0.5
"$build/app/lunova" tray 2>/dev/null &
tray=$!
i=0
until grep -q '^item' "$work/record" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -lt 200 ] || { echo "the tray's item did not register" >&2; exit 1; }
    sleep 0.05
done
echo "memory once registered: $(awk '/^VmRSS/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$tray/status")"
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$tray/stat"; }
before=$(cpu)
sleep "$idle"
after=$(cpu)
echo "CPU time over $idle s idle: $(echo "$before $after $ticks" | awk '{ printf "%.0f ms", ($2 - $1) * 1000 / $3 }')"
echo "reminders given: $(grep -c '^notify' "$work/record")"
