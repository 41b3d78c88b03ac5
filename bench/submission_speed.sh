#!/usr/bin/env bash
# The salary list file of a month of 10,000 employees against the sqlite3 shell
# writing the same join to a file on the same database (target: <= 2 x), and the
# memory the writer takes at 1,000 and at 10,000 employees (target: flat).
# Usage: bench/submission_speed.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bench_velmar >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for n in 10000 1000; do
    echo "== $n employees"
    log=$(mktemp)
    VELMAR_BENCH_EMPLOYEES=$n /usr/bin/time -v "$build/bin/bench_velmar" \
        --benchmark_filter='^BM_WriteHogogFile' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>"$log" | grep -E 'BM_WriteHogogFile'
    # vs_shell: the writer's time over the shell's; shell_ms: the shell's time;
    # peak_growth_kb: how far the process's peak memory rose during one writing.
    grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/whole process: /'
    rm -f "$log"
done
