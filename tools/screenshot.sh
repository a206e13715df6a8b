#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders one screen of the program into a PNG: tools/screenshot.sh frmStart 1920x1080 /tmp/start.png [control ...]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${SONORIJN_BUILD:-$top/build}"
[ -x "$build/tools/toon_scherm" ] || cmake --build "$build" --target toon_scherm -j2 >/dev/null
cd "$top/content"
exec "$build/tools/toon_scherm" "$@"
