#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds everything and runs every test: once in a
# normal build, once more under AddressSanitizer and UndefinedBehaviorSanitizer, and the tests
# that run threads under ThreadSanitizer; then replays the fuzzers' stored inputs. CI runs exactly
# this. Each step prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clones in other folders and the three builds of one clone share compiled objects through
# ccache: paths are hashed relative to the clone, and the build folder's own path is left out.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

jobs=$(nproc)
started=$SECONDS

# Runs a step and prints its time.
step() {
    local name=$1
    shift
    echo "== $name =="
    local begun=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - begun)) s (total $((SECONDS - started)) s) =="
}

formatting() {
    find src tests bench tools fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 clang-format --style=file --dry-run --Werror
}

step "setup" bash scripts/setup.sh
step "formatting" formatting
step "sizes of files and functions" bash scripts/check_sizes.sh

# The normal build runs every test, the whole-program ones on Xvfb included.
step "build" bash -c "cmake -S . -B build -DTESSARINE_WERROR=ON >/dev/null &&
    cmake --build build -j$jobs"
step "test" ctest --test-dir build --output-on-failure -j"$jobs"

# The core alone, as a machine without Qt builds it: its libraries, tools and tests never need the
# front end.
step "build the core alone" bash -c "cmake -S . -B build-core -DTESSARINE_BUILD_UI=OFF \
    -DTESSARINE_WERROR=ON -DTESSARINE_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-core -j$jobs"
step "test the core alone" ctest --test-dir build-core --output-on-failure -j"$jobs"

# Under the sanitizers, everything but the slowest whole-program tests, which check what a player
# sees and waits for rather than memory: the installed game's start and the silent peer's minute.
step "build with sanitizers" bash -c "cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DTESSARINE_WERROR=ON -DTESSARINE_SANITIZE=ON -DTESSARINE_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-sanitize -j$jobs"
step "test with sanitizers" ctest --test-dir build-sanitize --output-on-failure -j"$jobs" \
    -E '^(Install\.InstalledGameStarts|Program\.SilentPeerIsDropped)$'

# The thread-checking build registers only the tests whose code runs threads (tests/CMakeLists.txt)
# and builds only what they need.
step "build with ThreadSanitizer" bash -c "cmake -S . -B build-tsan -DTESSARINE_WERROR=ON \
    -DTESSARINE_TSAN=ON -DTESSARINE_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-tsan -j$jobs --target tessarine_tsan_tests"
# The master engine's whole game runs for minutes under the sanitizer; the other engine tests
# drive the same threads of the front end.
step "test with ThreadSanitizer" ctest --test-dir build-tsan --output-on-failure -j"$jobs" \
    -E '^EngineWindowsTest\.TheMasterEngineIsOfferedFirstAndPlaysTheGoodLevelToTheEnd$'

# ---- fuzz replay ----------------------------------------------------------------------------
# The fuzzers' stored inputs, replayed by their own script when it is there; it needs clang.
if [[ -f scripts/fuzz.sh ]] && command -v clang++ >/dev/null; then
    step "fuzz replay" bash scripts/fuzz.sh --replay-all 3
else
    echo "== fuzz replay: skipped (needs scripts/fuzz.sh and clang++) =="
fi
# ---------------------------------------------------------------------------------------------

echo "== all passed in $((SECONDS - started)) s =="
