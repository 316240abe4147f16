#!/usr/bin/env bash
# Installs every Debian package Tessarine needs to build, test and run.
# Only packages that are missing are installed, so running it again is cheap.
set -euo pipefail

packages=(
  # toolchain and build
  build-essential cmake pkg-config clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries of the game
  qt6-base-dev qt6-qpa-plugins libzip-dev libsdl2-dev fonts-dejavu-core
  # running and looking at the game without a display
  xvfb xauth xdotool x11-utils imagemagick
)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
  exit 0
fi

sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
