#!/usr/bin/env bash
# The structure check run from the reader window and the reader itself, at 10,000 and
# 100,000 employee lines, each in a process of its own, so that its peak memory is its own.
# Targets: the check from the window <= 3 x decode and split of the same file
# (vs_decode_split), the window answering within 100 ms throughout (worst_gap_ms), the peak
# memory of the check and of the reader <= 3 x the file's size (peak_vs_file).
# Usage: bench/check_speed.sh [build-dir]   (a RelWithDebInfo or Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bench_velmar >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for filter in \
    'BM_DecodeSplitLines/lines:10000/' \
    'BM_ReaderCheckRun/errors_only:1/log:1/lines:10000/' \
    'BM_ReaderCheckRun/errors_only:1/log:0/lines:10000/' \
    'BM_ReaderCheckRun/errors_only:0/log:1/lines:10000/' \
    'BM_ReaderShowRun/lines:10000/' \
    'BM_DecodeSplitLines/lines:100000/' \
    'BM_ReaderCheckRun/errors_only:1/log:1/lines:100000/' \
    'BM_ReaderCheckRun/errors_only:1/log:0/lines:100000/' \
    'BM_ReaderShowRun/lines:100000/'; do
    log=$(mktemp)
    /usr/bin/time -v "$build/bin/bench_velmar" --benchmark_filter="^$filter" 2>"$log" |
        grep -E '^BM_' || true
    grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/  whole process: /'
    rm -f "$log"
done
