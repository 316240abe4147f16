#!/usr/bin/env bash
# Builds the game in release mode and measures it end to end on a virtual display: start-up,
# the click's first frame, the computer's reply and the CPU used while idle (bench/e2e/e2e.py).
# Arguments go to e2e.py, for example --baseline OTHER/tessarine --rounds 7.
#
#     scripts/bench-e2e.sh [--idle] [--with-bovo] [ARGS...]
#
# --idle runs bench/e2e/idle_memory.py instead: the game's and the X server's CPU and wake-ups
# while nothing moves, and its memory. --with-bovo installs KDE's Bovo (apt-get install bovo) and
# has idle_memory.py launch it in turn, for the start-up and idle rows side by side; it implies
# --idle. Nothing else installs Bovo: the tests never need it.
set -euo pipefail
cd "$(dirname "$0")/.."

script=bench/e2e/e2e.py
with_bovo=0
while (($# > 0)); do
  case $1 in
    --idle) script=bench/e2e/idle_memory.py ;;
    --with-bovo) with_bovo=1 script=bench/e2e/idle_memory.py ;;
    *) break ;;
  esac
  shift
done

bash scripts/setup.sh

# What the screen probe needs besides the project's packages: the X headers it compiles
# against, a session bus for the game, and what idle_memory.py drives the windows with.
packages=(dbus libx11-dev libxext-dev libxtst-dev libxdamage-dev xdotool x11-utils)
missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
if ((${#missing[@]} > 0)); then
  sudo_cmd=()
  if ((EUID != 0)); then
    sudo_cmd=(sudo)
  fi
  echo "bench-e2e: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bovo_args=()
if ((with_bovo)); then
  if ! command -v bovo >/dev/null && [[ ! -x /usr/games/bovo ]]; then
    echo "bench-e2e: installing bovo"
    export DEBIAN_FRONTEND=noninteractive
    sudo_cmd=()
    if ((EUID != 0)); then
      sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    # Without the help centre it recommends, which brings a web browser engine along.
    "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends bovo
  fi
  bovo_args=(--bovo "$(command -v bovo || echo /usr/games/bovo)")
fi

cmake -S . -B build-e2e -DCMAKE_BUILD_TYPE=Release -DTESSARINE_BUILD_TESTS=OFF \
  -DTESSARINE_BUILD_BENCH=OFF
cmake --build build-e2e -j"$(nproc)" --target tessarine tessarine_skins tessarine_sounds
exec python3 "$script" build-e2e/tessarine "${bovo_args[@]}" "$@"
