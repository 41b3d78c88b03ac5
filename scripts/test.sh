#!/usr/bin/env bash
# Installs what Velmar needs, builds it and runs every test (headless); then builds
# the same suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs it again, where any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Undefined behaviour aborts (-fno-sanitize-recover); a leak makes the test exit non-zero.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAR_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
