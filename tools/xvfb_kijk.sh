#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb with a window manager and takes screenshots:
#   tools/xvfb_kijk.sh 1920x1080 /tmp/uit    → uit-splash.png, uit-intro.png, uit-start.png
set -euo pipefail
size=${1:-800x600}; out=${2:-/tmp/sonorijn}
top="$(cd "$(dirname "$0")/.." && pwd)"
disp=:$((90 + RANDOM % 9))
Xvfb "$disp" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $prog $wm $xpid 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$disp openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
cd "$top/content"
DISPLAY=$disp QT_QPA_PLATFORM=xcb "$top/build/sonorijn" >/tmp/sonorijn-xvfb.log 2>&1 &
prog=$!
sleep 1.5
DISPLAY=$disp import -window root "$out-splash.png"
sleep 3
DISPLAY=$disp import -window root "$out-intro.png"
w=${size%x*}; h=${size#*x}
# Verder sits at the bottom centre of the 800 × 600 design.
s=$(python3 -c "print(min($w/800,$h/600))")
x=$(python3 -c "print(int(($w-800*$s)/2+400*$s))"); y=$(python3 -c "print(int(($h-600*$s)/2+568*$s))")
DISPLAY=$disp xdotool mousemove "$x" "$y" click 1
sleep 1
DISPLAY=$disp xdotool type --delay 80 "Noor"
sleep 0.5
DISPLAY=$disp import -window root "$out-start.png"
