#!/usr/bin/env bash
# The salary list report at 10,000 and 100,000 rows, each benchmark in a fresh
# process: the print button to the first page on screen against QPainter alone
# drawing that page (targets: <= 300 ms at 10,000, <= 1 s at 100,000), and the
# whole PDF against QPdfWriter drawing the same rows (target: <= 1.5 x, the time
# per row flat), with the peak memory each run adds (target: <= 3 x the rows).
# Usage: bench/report_speed.sh [build-dir] [row counts...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=${*:-10000 100000}
cmake --build "$build" --target bench_velmar >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for n in $sizes; do
    for filter in BM_HogogPrintFirstPage BM_HogogPrintPdf; do
        echo "== $n rows: $filter"
        log=$(mktemp)
        # peak_growth_kb: how far the process's peak memory (VmHWM) rose during
        # the print; rows_kb: the grid's rows themselves; vs_*: over the baseline.
        VELMAR_BENCH_EMPLOYEES=$n /usr/bin/time -v "$build/bin/bench_velmar" \
            --benchmark_filter="^$filter" 2>"$log" | grep -E "^$filter"
        grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/whole process: /'
        rm -f "$log"
    done
done
