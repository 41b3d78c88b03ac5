#!/usr/bin/env bash
# Start-up: milliseconds from a program's start until it maps its first window
# (for Velmar, the login window), under an X server (Xvfb when DISPLAY is not
# set), each program started RUNS times in turn; the medians, and the ratio to
# an empty Qt dialog (target: <= 1.2 x). The empty dialog linked with the
# libraries Velmar loads beyond Qt Widgets (SQLite, libsodium, zint, Qt SQL,
# Qt Print Support) tells their loading from the program's own work; the empty
# dialog showing one Persian caption in the program's font, the cost of Qt's
# first text (its font database read through fontconfig).
# Usage: bench/startup_speed.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
cmake --build "$build" --target velmar bench_empty_dialog bench_empty_dialog_libs bench_map_wait >/dev/null
work=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
    exec 5>"$work/display"
    Xvfb -displayfd 5 -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -1 "$work/display")
fi
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$work/app" "$work/run"; chmod 700 "$work/run"
cp "$build/bin/velmar" "$build/bin/DBVelmar.mdb" "$work/app/"
programs=("$build/bin/bench_empty_dialog" "$build/bin/bench_empty_dialog_libs"
          "$build/bin/bench_empty_dialog --caption" "$work/app/velmar")
for p in "${programs[@]}"; do "$build/bin/bench_map_wait" $p >/dev/null; done # warm the caches
for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        "$build/bin/bench_map_wait" ${programs[$i]} >>"$work/times.$i"
    done
done
median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
empty=$(median "$work/times.0")
libs=$(median "$work/times.1")
caption=$(median "$work/times.2")
velmar=$(median "$work/times.3")
printf 'empty Qt dialog                       %7.1f ms\n' "$empty"
printf 'empty dialog with the five libraries  %7.1f ms  %.2f x\n' "$libs" "$(echo "$libs / $empty" | bc -l)"
printf 'empty dialog with a Persian caption   %7.1f ms  %.2f x\n' "$caption" "$(echo "$caption / $empty" | bc -l)"
printf 'velmar to its login window            %7.1f ms  %.2f x\n' "$velmar" "$(echo "$velmar / $empty" | bc -l)"
