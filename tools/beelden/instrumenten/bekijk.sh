#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every instrument picture to PNG (2x) and one labelled montage, for looking at them.
# Needs librsvg2-bin and imagemagick. Usage: bekijk.sh [outdir]
set -e
uit=${1:-/tmp/instrumenten}
bron=$(dirname "$0")/../../../content/Beeld/instrumenten
mkdir -p "$uit"
for f in "$bron"/*.svg; do
    n=$(basename "$f" .svg)
    rsvg-convert -z 2 -b white "$f" -o "$uit/$n.png"
done
montage -label '%t' "$uit"/[a-z]*.png -tile 8x -geometry 220x260+6+6 -background '#eeeeee' "$uit/_montage.png"
echo "$uit/_montage.png"
