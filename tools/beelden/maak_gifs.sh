#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Zet de twee kattentekeningen om naar de GIF's die het programma uit content/Beeld laadt.
# GIF kent geen halve doorzichtigheid: we leggen de tekening daarom eerst op de lichtgroene
# schermkleur (192,255,192), zodat er geen rafelige randen ontstaan.
set -eu
hier=$(cd "$(dirname "$0")" && pwd)
doel="$hier/../../content/Beeld"
# De echte ImageMagick; een 'convert' elders op PATH kan een vervanger zijn.
IM=/usr/bin/convert
[ -x "$IM" ] || IM=convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$doel"
for naam in kat1 kat5; do
  rsvg-convert -w 760 -b '#C0FFC0' "$hier/$naam.svg" > "$tmp/$naam.png"
  "$IM" "$tmp/$naam.png" -background '#C0FFC0' -alpha remove -alpha off \
        -dither FloydSteinberg -colors 255 "$doel/$naam.gif"
  echo "$doel/$naam.gif"
done
