#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks from outside, as a child makes them, on the real program under Xvfb
# with a window manager (1920 × 1080: scale 1.8, 240 px of margin left):
#   tools/klikken_xvfb.sh :25 /tmp/uit
# 1. a double click (120 ms between the clicks) on Verder of frmKwis8;
# 2. bursts of clicks 8 ms apart on " INFO SONORIJN" of the start screen.
# Prints the number of the program's windows on view after each, and takes
# a screenshot of each (uit-*.png) to see which screen it is.
set -uo pipefail
disp=${1:-:25}; out=${2:-/tmp/klikken}
top="$(cd "$(dirname "$0")/.." && pwd)"
export DISPLAY=$disp
Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $prog $wm $xpid 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
cd "$top/content"
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "${SONORIJN:-$top/build/sonorijn}" >"$out-log.txt" 2>&1 &
prog=$!
sleep 4.5 # the splash, then the introduction

punt() { python3 -c "print(int(240+$1*1.8), int($2*1.8))"; }
klik() { xdotool mousemove $(punt "$1" "$2") click 1; sleep "${3:-0.8}"; }
opZicht() { xdotool search --onlyvisible --pid "$prog" 2>/dev/null | wc -l; }
# n clicks, `tussen` milliseconds apart, without waiting for the program.
salvo() {
  xdotool mousemove $(punt "$1" "$2")
  xdotool click --repeat "$3" --delay "$4" 1
  sleep 1
}

klik 400 568                  # frmInleiding: Verder
for n in 6 10; do
  salvo 680 564 "$n" 8    # frmStart: INFO SONORIJN, n clicks 8 ms apart
  echo "salvo van $n klikken op INFO SONORIJN: $(opZicht) scherm(en) op zicht"
  import -window root "$out-info-$n.png"
  klik 400 568                # frmInfo: Sluiten, back to the start screen
done
klik 590 382                  # frmStart: Weet je het ?
klik 595 403                  # frmMenu4: Even testen
klik 280 273                  # frmKwis1: Luisteren
echo "op frmKwis8: $(opZicht) scherm(en) op zicht"
import -window root "$out-kwis8.png"
salvo 490 568 2 120          # frmKwis8: double click on Verder
echo "dubbelklik op Verder van frmKwis8: $(opZicht) scherm(en) op zicht"
import -window root "$out-dubbel.png"
sleep 1
echo "een seconde later: $(opZicht) scherm(en) op zicht"
import -window root "$out-dubbel-later.png"
