# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages the program needs.
PAKKETTEN=(cmake g++ make pkg-config ccache
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  libfluidsynth-dev libsndfile1-dev libsdl2-dev libfontconfig-dev
  fluid-soundfont-gm timgm6mb-soundfont fonts-liberation
  libespeak-ng-dev espeak-ng-data)
# Installing and packaging: icon rendering, the .deb, the validators of the
# menu entry and the metadata, and a headless Wayland compositor for the tests;
# lintian, hardening-check (devscripts) and man for the package tests.
PAKKETTEN+=(librsvg2-bin dpkg-dev file desktop-file-utils appstream weston qt6-wayland qt6-translations-l10n
  lintian devscripts man-db)

# The robustness checks of CI (.ci/run): one clang build with the sanitizers
# and libFuzzer serves the tests and the fuzz targets.
ROBUUSTHEID=(clang libfuzzer-14-dev clang-format)

ontbrekend() {  # PAKKET...
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

installeer_wat_ontbreekt() {  # [PAKKET...]: by default what the program needs
  local missing
  [ $# -gt 0 ] || set -- "${PAKKETTEN[@]}"
  missing=$(ontbrekend "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "Please run as root:  apt-get install -y $missing" >&2
    exit 1
  fi
}

bouw() {  # DIR [CMAKE_OPTION...]: options apply when DIR is configured first
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
  cmake --build "$dir" -j"$(nproc)"
}
