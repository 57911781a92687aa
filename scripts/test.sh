#!/usr/bin/env bash
# Builds and runs every test twice: with AddressSanitizer and UndefinedBehaviorSanitizer (Debug,
# build-test), and as the game ships (Release without sanitizers, build-release).
# Uses every core; JOBS=N limits the build and the test runs to N at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
jobs=${JOBS:-$(nproc)}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DREHEARSAL_SANITIZE=ON -DREHEARSAL_TESTS=ON -DREHEARSAL_BENCH=ON "${launcher[@]}"
cmake --build build-test -j"$jobs"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DREHEARSAL_SANITIZE=OFF -DREHEARSAL_TESTS=ON -DREHEARSAL_BENCH=ON "${launcher[@]}"
cmake --build build-release -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j"$jobs"
ctest --test-dir build-release --output-on-failure -j"$jobs"
