#!/usr/bin/env bash
# Sets up the machine, builds Tessarine and starts the game.
#
# The desktop program is not part of the tree yet: for now this builds the game's core, its
# tests and benchmarks, and says so. Once the program exists, this script starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"

if [[ -x build/tessarine ]]; then
    exec build/tessarine
fi
echo "Built the core library, tests and benchmarks. There is no game window to start yet."
