#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Contact sheet of the picture library: every picture under content/Beeld and
# resources/beelden, labelled with its file name, one section per folder, on the
# screens' light green so that transparent parts look as they do in the program.
#
#   tools/beelden/contactvel.sh [output.png]     (default: docs/beeldbank.png)
#
# Needs: librsvg2-bin (rsvg-convert), imagemagick (montage, convert).
# Run it again whenever a picture changes.
set -eu
hier=$(cd "$(dirname "$0")" && pwd)
wortel=$(cd "$hier/../.." && pwd)
uit=${1:-$wortel/docs/beeldbank.png}
MAAT=140
IM=/usr/bin/convert
[ -x "$IM" ] || IM=convert
MONTAGE=/usr/bin/montage
[ -x "$MONTAGE" ] || MONTAGE=montage

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$wortel"

n=0
for map in $(find content/Beeld resources/beelden -type d | sort); do
  bestanden=$(find "$map" -maxdepth 1 -type f \( -name '*.svg' -o -name '*.gif' -o -name '*.png' -o -name '*.jpg' \) | sort)
  [ -n "$bestanden" ] || continue
  n=$((n + 1))
  sectie="$tmp/$(printf '%02d' $n)"
  mkdir -p "$sectie"
  breed=0
  for b in $bestanden; do
    naam=$(basename "$b")
    case "$b" in
      *.svg)
        # long strips (the help strips) get a wider box, or their detail is lost;
        # a section where they are many gets wider tiles
        w=$(sed -n 's/.*<svg[^>]* width="\([0-9.]*\)".*/\1/p' "$b" | head -1)
        h=$(sed -n 's/.*<svg[^>]* height="\([0-9.]*\)".*/\1/p' "$b" | head -1)
        box=$MAAT
        if [ -n "$w" ] && [ -n "$h" ] && awk "BEGIN{exit !($w > 3 * $h)}"; then box=$((3 * MAAT)); breed=$((breed + 1)); fi
        rsvg-convert -a -w $box -h $MAAT "$b" -o "$sectie/$naam.png" ;;
      *) "$IM" "$b[0]" -resize ${MAAT}x${MAAT} "$sectie/$naam.png" ;;
    esac
  done
  aantal=$(echo "$bestanden" | wc -l)
  tegel=$MAAT kolommen=10
  [ $((3 * breed)) -ge "$aantal" ] && tegel=$((3 * MAAT)) kolommen=3
  [ "$aantal" -lt $kolommen ] && kolommen=$aantal
  "$MONTAGE" -label '%t' "$sectie"/*.png -tile "${kolommen}x" -geometry "${tegel}x${MAAT}>+6+4" \
    -background '#C0FFC0' -pointsize 12 -title "$map ($aantal)" "$tmp/sectie_$(printf '%02d' $n).png"
done

mkdir -p "$(dirname "$uit")"
"$IM" -background '#C0FFC0' "$tmp"/sectie_*.png -gravity west -append -strip \
  -define png:compression-level=9 "$uit"
echo "$uit: $(identify -format '%wx%h' "$uit"), $(du -k "$uit" | cut -f1) KiB"
