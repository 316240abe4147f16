#!/usr/bin/env bash
# Sets up the machine, builds Tessarine and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"

exec build/tessarine
