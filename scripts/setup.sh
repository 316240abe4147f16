#!/usr/bin/env bash
# Installs the Debian packages Tessarine needs.
#
#   scripts/setup.sh        everything: build, test, benchmark and run the game headless
#   scripts/setup.sh play   only what building and playing the game needs
#
# Only packages that are missing are installed, so running it again is cheap.
set -euo pipefail

mode=${1:-all}

play_packages=(
  # toolchain and build
  build-essential cmake pkg-config ccache
  # libraries of the game
  qt6-base-dev qt6-qpa-plugins libzip-dev libsdl2-dev libasound2-dev fonts-dejavu-core
  # X11's word that the main window is covered, which Qt does not pass on
  libxcb1-dev
  # the translations: lupdate and lrelease, their CMake support, Qt's own translations of its
  # standard buttons, and a font with Chinese, Japanese and Korean glyphs
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk
)
work_packages=(
  # formatting, and the size limits of files and functions (scripts/check_sizes.sh)
  clang-format universal-ctags
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # running and looking at the game without a display
  xvfb xauth xdotool x11-utils imagemagick python3
  # a window manager, which gives the game a work area to place its windows in
  openbox
  # checking the installed menu entry and software-centre description
  desktop-file-utils appstream
  # the Debian package: cpack's dependencies (dpkg-shlibdeps, file) and its checker
  dpkg-dev file lintian
  # fuzzing (scripts/fuzz.sh): clang++ and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

case "$mode" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${work_packages[@]}") ;;
  *)
    echo "usage: $0 [play]" >&2
    exit 2
    ;;
esac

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
