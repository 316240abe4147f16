#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds everything and runs every test: once in a
# normal build, and once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

echo "== formatting =="
find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --style=file --dry-run --Werror

echo "== build and test =="
cmake -S . -B build -DTESSARINE_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with sanitizers =="
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTESSARINE_WERROR=ON \
    -DTESSARINE_SANITIZE=ON -DTESSARINE_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
