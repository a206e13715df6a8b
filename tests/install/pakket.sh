#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages and checks what they hold and need, that
# lintian finds nothing to warn about, and that the program is hardened.
# Usage: pakket.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; fout "cpack failed"; }
versie=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$tmp/sonorijn_${versie}_$(dpkg --print-architecture).deb
data=$tmp/sonorijn-data_${versie}_all.deb
[ -f "$deb" ] && [ -f "$data" ] || { ls "$tmp" >&2; fout "cpack did not make sonorijn and sonorijn-data $versie"; }
[ "$(ls "$tmp"/*.deb | wc -l)" = 2 ] || fout "cpack made other packages than these two"
for d in "$deb" "$data"; do
  echo "$(basename "$d"): $(du -k "$d" | cut -f1) kB"
  dpkg-deb -f "$d" Package Version Architecture Depends Recommends
done
inhoud() { dpkg-deb -c "$1" | awk '{print $6}' | grep -v '/$'; }
inhoud "$deb" | tee "$tmp/programma"
inhoud "$data" >"$tmp/inhoud"
grep -v '^./usr/share/sonorijn/' "$tmp/inhoud"
echo "... and $(grep -c '^./usr/share/sonorijn/' "$tmp/inhoud") content files under /usr/share/sonorijn"

# The program and what goes with it; the content on its own.
id=nl.sonorijn.Kennistest
for f in ./usr/bin/sonorijn ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
         ./usr/share/man/man6/sonorijn.6.gz ./usr/share/man/nl/man6/sonorijn.6.gz \
         ./usr/share/doc/sonorijn/copyright ./usr/share/doc/sonorijn/changelog.gz ./usr/share/doc/sonorijn/LEESMIJ; do
  grep -qx "$f" "$tmp/programma" || fout "$f is not in sonorijn"
done
for f in ./usr/share/sonorijn/Data/Lijst.txt ./usr/share/sonorijn/Beeld/kat1.gif ./usr/share/sonorijn/Geluid/carmen.mid \
         ./usr/share/doc/sonorijn-data/copyright ./usr/share/doc/sonorijn-data/changelog.gz; do
  grep -qx "$f" "$tmp/inhoud" || fout "$f is not in sonorijn-data"
done
if grep -Ev '^\./usr/(bin/sonorijn|lib/(.*/)?sonorijn/libsonorijn-(geluid|spraak|svg)\.so|share/(applications|metainfo|icons|man)/|share/doc/sonorijn/)' "$tmp/programma"; then
  fout "sonorijn holds files that are not the program's"
fi
if grep -Ev '^\./usr/share/(sonorijn|doc/sonorijn-data)/' "$tmp/inhoud"; then
  fout "sonorijn-data holds files that are not content"
fi
grep -q 'sonorijn/libsonorijn-spraak\.so$' "$tmp/programma" || fout "the speech module is not in sonorijn"
grep -q 'sonorijn/libsonorijn-geluid\.so$' "$tmp/programma" || fout "the sound module is not in sonorijn"
grep -q 'sonorijn/libsonorijn-svg\.so$' "$tmp/programma" || fout "the SVG module is not in sonorijn"
grep -i 'readme' "$tmp/inhoud" && fout "the developers' README is installed with the content"

# Depends computed from the links of the program and its modules, plus what it
# opens by name at run time, plus its content of exactly this version.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6svg6 libfluidsynth3 libsndfile1 libsdl2 libc6 fluid-soundfont-gm fonts-liberation \
         qt6-translations-l10n libespeak-ng1; do
  echo "$depends" | grep -q "\b$p\b" || fout "Depends lacks $p"
done
echo "$depends" | grep -qF "sonorijn-data (= $versie)" || fout "sonorijn does not depend on sonorijn-data (= $versie)"
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland || fout "Recommends lacks qt6-wayland"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fout "sonorijn-data is not Architecture: all"
[ -z "$(dpkg-deb -f "$data" Depends)" ] || fout "sonorijn-data needs nothing"

# Each package's copyright file is machine-readable, and its changelog is of this version.
dpkg-deb -x "$deb" "$tmp/root"
dpkg-deb -x "$data" "$tmp/root"
for p in sonorijn sonorijn-data; do
  doc=$tmp/root/usr/share/doc/$p
  head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fout "$p: the copyright file is not machine-readable"
  zcat "$doc/changelog.gz" | head -1 | grep -q "^sonorijn ($versie) " || fout "$p: the changelog is not of version $versie"
done
for lied in belgie duitsland engeland europa frankrijk israel marokko nederland turkije usa; do
  grep -q "^ $lied\.\(mid\|wav\) –" "$tmp/root/usr/share/doc/sonorijn/copyright" \
    || fout "the copyright file says nothing of the anthem $lied"
done

# lintian: nothing worse than information. The information that remains is printed.
lintian --fail-on error,warning --display-info "$deb" "$data" >"$tmp/lintian" 2>&1 || { cat "$tmp/lintian" >&2; fout "lintian"; }
if [ -s "$tmp/lintian" ]; then sed 's/^/lintian: /' "$tmp/lintian"; else echo "lintian: nothing to report"; fi

# The program as shipped is hardened, unless the build was told not to be.
if grep -qx 'SONORIJN_HARDEN:BOOL=ON' "$build/CMakeCache.txt"; then
  # Control-flow protection marks a program only when every object linked
  # into it is marked, the C library's start files too; Debian 12's are not
  # (nor is any program of its own), so there the mark cannot be asked for.
  geen_cf=()
  if ! readelf -n "$(c++ -print-file-name=Scrt1.o)" | grep -q 'IBT'; then
    geen_cf=(--nocfprotection)
    echo "(the C library's start files carry no control-flow protection mark: hardening-check ${geen_cf[*]})"
  fi
  hardening-check "${geen_cf[@]}" "$tmp/root/usr/bin/sonorijn" || fout "the program is not hardened"
else
  echo "(build without hardening: hardening-check skipped)"
fi

# Unpacked the packages run: the program finds its content from /usr/bin.
cd "$tmp"
SONORIJN_STOP_NA=frmInleiding QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$tmp/root/usr/bin/sonorijn" 2>/dev/null \
  | grep -qx "sonorijn: frmInleiding getoond (.*) in $tmp/root/usr/share/sonorijn" || fout "the unpacked program did not start"
echo "pakket: in orde"
