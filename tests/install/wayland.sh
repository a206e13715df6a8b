#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screens under weston's headless backend with Qt's Wayland
# platform: each screen's window must be configured to the output's size.
# Usage: wayland.sh TEST_PROGRAM CONTENT_DIR SCREENSHOT_DIR
set -euo pipefail
programma=$1 inhoud=$2 afdrukken=$3
tmp=$(mktemp -d)
export XDG_RUNTIME_DIR=$tmp
chmod 700 "$tmp"
socket=wl-sonorijn-$$
mkdir -p "$afdrukken"
# The pixman renderer draws into memory, so the screenshooter works without
# a GPU; --debug lets any client take screenshots.
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" --width=1280 --height=800 \
  --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -S "$tmp/$socket" ] && break; sleep 0.1; done
[ -S "$tmp/$socket" ] || { cat "$tmp/weston.log" >&2; echo "FOUT: weston did not start" >&2; exit 1; }
cd "$inhoud"
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy SCHERMAFDRUK_MAP="$afdrukken" "$programma"
