#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them; extra arguments go to Google Benchmark
# (for example --benchmark_filter=Scan).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTESSARINE_BUILD_TESTS=OFF
cmake --build build-release -j"$(nproc)" --target tessarine_bench tessarine_ui_bench
build-release/bench/tessarine_bench "$@"
# The windows' start-up, on the offscreen platform.
build-release/bench/ui/tessarine_ui_bench "$@"
