#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary folder as a package would, validates the menu
# entry and the metadata, and starts the installed program from elsewhere.
# Usage: installatie.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
root=$tmp/root/usr
id=nl.sonorijn.Kennistest
for f in bin/sonorijn share/sonorijn/Data/Lijst.txt share/sonorijn/Data/vragen1.txt share/sonorijn/Beeld/kat1.gif \
         share/sonorijn/Geluid/carmen.mid share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root/$f" ] || fout "$f is not installed"
done
for maat in 16 24 32 48 64 128 256; do
  file "$root/share/icons/hicolor/${maat}x${maat}/apps/$id.png" | grep -q "PNG image data, $maat x $maat" \
    || fout "icon ${maat}x${maat} is missing or has the wrong size"
done
[ -z "$(find "$root/share/sonorijn" -name .keep)" ] || fout "placeholder files are installed"
[ -z "$(find "$root/share/sonorijn" -iname 'readme*')" ] || fout "the developers' README is installed with the content"

# The manual pages (Dutch, and English where man looks first) render without
# a warning from groff, and name every option of --help.
for man in man/nl/man6 man/man6; do
  pagina=$root/share/$man/sonorijn.6.gz
  [ -f "$pagina" ] || fout "$man/sonorijn.6.gz is not installed"
  waarschuwingen=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
  [ -z "$waarschuwingen" ] || { echo "$waarschuwingen" >&2; fout "$man/sonorijn.6: groff warns"; }
  tekst=$(MANWIDTH=200 man -l "$pagina" 2>/dev/null)
  for optie in --controleer --help --version SONORIJN_SOUNDFONT /usr/share/sonorijn; do
    echo "$tekst" | grep -q -- "$optie" || fout "$man/sonorijn.6 does not mention $optie"
  done
done
for p in sonorijn sonorijn-data; do
  for f in copyright changelog.gz; do [ -f "$root/share/doc/$p/$f" ] || fout "share/doc/$p/$f is not installed"; done
done

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" \
  || fout "the metadata does not name the menu entry"

# The command line.
"$root/bin/sonorijn" --version | grep -qx 'sonorijn [0-9.]*' || fout "--version"
"$root/bin/sonorijn" --help | grep -q '^Gebruik: sonorijn' || fout "--help"
rc=0; "$root/bin/sonorijn" --onbekend 2>/dev/null || rc=$?
[ "$rc" = 2 ] || fout "an unknown option gives $rc, not 2"

# Started from the menu the current folder is the home folder: any folder
# without content. It must find its own and reach the introduction.
mkdir -p "$tmp/elders/Data"
cd "$tmp/elders"
# Sound goes to a file: the tune starts as the introduction shows.
uit=$(SONORIJN_STOP_NA=frmInleiding QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/klank.raw" \
      timeout 60 "$root/bin/sonorijn" 2>"$tmp/fouten") || { cat "$tmp/fouten" >&2; fout "the program did not stop by itself"; }
echo "$uit"
echo "$uit" | grep -qx "sonorijn: frmInleiding getoond ([0-9]*x[0-9]*) in $root/share/sonorijn" \
  || { cat "$tmp/fouten" >&2; fout "the introduction did not show with the installed content"; }
if grep -E '^sound:' "$tmp/fouten"; then fout "the installed program has no sound"; fi
[ "$(tr -d '\000' <"$tmp/klank.raw" | head -c 1 | wc -c)" = 1 ] || fout "the background tune was not heard"

# The checker: on the installed content (its default from any folder) it finds
# what it finds in the source tree; on the fixture it finds faults.
rc=0; "$root/bin/sonorijn" --controleer >"$tmp/geinstalleerd" 2>/dev/null || rc=$?
rc2=0; "$root/bin/sonorijn" --controleer "$src/content" >"$tmp/bron" 2>/dev/null || rc2=$?
tail -1 "$tmp/geinstalleerd"
[ "$rc" = "$rc2" ] || fout "installed content: exit $rc, source content: exit $rc2"
diff <(sed '$d' "$tmp/geinstalleerd") <(sed '$d' "$tmp/bron") || fout "installed and source content differ"
tail -1 "$tmp/geinstalleerd" | grep -q "in $root/share/sonorijn\.$" || fout "the checker did not check the installed content"
compleet=1
for n in 3 4 5 6 7 8; do [ -f "$src/content/Data/vragen$n.txt" ] || compleet=0; done
if [ $compleet = 1 ]; then
  [ "$rc" = 0 ] || { cat "$tmp/geinstalleerd"; fout "the shipped content has problems"; }
else
  echo "(content still being written: the checker reports $(sed '$d' "$tmp/geinstalleerd" | wc -l) missing or faulty files)"
fi
rc=0; "$root/bin/sonorijn" --controleer "$src/tests/fixtures/controle" >"$tmp/fixture" 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fout "the fixture gives exit $rc, not 1"
grep -qx 'Data/vragen1.txt, regel 4: .*Lezen 1.*' "$tmp/fixture" || fout "the fixture's faults are not reported by line"
echo "installatie: in orde"
