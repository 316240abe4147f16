#!/usr/bin/env bash
# Builds the game in release mode and measures it end to end on a virtual display: start-up,
# the click's first frame, the computer's reply and the CPU used while idle (bench/e2e/e2e.py).
# Arguments go to e2e.py, for example --baseline OTHER/tessarine --rounds 7.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# What the screen probe needs besides the project's packages: the X headers it compiles
# against and a session bus for the game.
packages=(dbus libx11-dev libxext-dev libxtst-dev libxdamage-dev)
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

cmake -S . -B build-e2e -DCMAKE_BUILD_TYPE=Release -DTESSARINE_BUILD_TESTS=OFF \
  -DTESSARINE_BUILD_BENCH=OFF
cmake --build build-e2e -j"$(nproc)" --target tessarine tessarine_skins tessarine_sounds
exec python3 bench/e2e/e2e.py build-e2e/tessarine "$@"
