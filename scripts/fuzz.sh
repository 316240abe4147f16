#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs them.
#
#   scripts/fuzz.sh NAME SECONDS [FLAG...] runs target NAME (bmp, skin_load, net_session, ...)
#                                         for SECONDS on its seeds and its working corpus
#                                         build-fuzz/corpus/NAME, which keeps what it finds;
#                                         FLAGs go to libFuzzer (-fork=1 -ignore_crashes=1 goes
#                                         on past a known finding)
#   scripts/fuzz.sh --replay-all SECONDS  replays every target's seed corpus and runs each for
#                                         SECONDS more on a throw-away corpus (what CI does)
#   scripts/fuzz.sh --list                the targets' names
#
# Findings go to build-fuzz/artifacts/NAME/ (crash-*, leak-*, timeout-*, oom-*); replay one
# with build-fuzz/fuzz/NAME_fuzz FILE. Each run is held to 2 GB and 10 s per input.
# TESSARINE_FUZZ_BUILD picks another build folder, JOBS the build's parallelism (2).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARINE_FUZZ_BUILD:-$root/build-fuzz}
jobs=${JOBS:-2}
limits=(-rss_limit_mb=2048 -timeout=10)

usage() {
  sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

build_targets() {
  if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is needed (scripts/setup.sh installs it)" >&2
    exit 2
  fi
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTESSARINE_FUZZ=ON \
      -DTESSARINE_BUILD_UI=OFF -DTESSARINE_BUILD_TESTS=OFF -DTESSARINE_BUILD_BENCH=OFF \
      -DTESSARINE_BUILD_ASSETS=OFF -DTESSARINE_WERROR=ON >/dev/null
  fi
  cmake --build "$build" -j "$jobs" --target "$@"
}

targets() {
  sed -n '/^set(TESSARINE_FUZZ_TARGETS/,/^)/p' "$root/fuzz/CMakeLists.txt" | sed '1d;$d' | tr -d ' '
}

# run NAME SECONDS CORPUS [FLAG...]: the target on its working corpus and its seeds.
run() {
  local name=$1 seconds=$2 corpus=$3
  shift 3
  mkdir -p "$corpus" "$build/artifacts/$name"
  "$build/fuzz/${name}_fuzz" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" "$@" "$corpus" "$build/fuzz/seeds/$name"
}

case "${1:-}" in
  --list)
    targets
    ;;
  --replay-all)
    [[ $# -eq 2 ]] || usage
    build_targets fuzz_all
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=()
    for name in $(targets); do
      echo "== $name"
      if ! run "$name" "$2" "$scratch/$name" >"$scratch/$name.log" 2>&1; then
        failed+=("$name")
        tail -n 40 "$scratch/$name.log"
      fi
      grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$scratch/$name.log" || true
    done
    if ((${#failed[@]} > 0)); then
      echo "fuzz: failed: ${failed[*]} (inputs in $build/artifacts/)" >&2
      exit 1
    fi
    echo "fuzz: every target replayed its seeds and ran ${2}s without a finding"
    ;;
  "" | -*)
    usage
    ;;
  *)
    [[ $# -ge 2 ]] || usage
    name=$1
    seconds=$2
    shift 2
    if ! targets | grep -qx "$name"; then
      echo "fuzz: no target '$name'; there are: $(targets | tr '\n' ' ')" >&2
      exit 2
    fi
    build_targets "${name}_fuzz" fuzz_seeds
    run "$name" "$seconds" "$build/corpus/$name" "$@"
    ;;
esac
