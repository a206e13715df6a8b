#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The generators in tools/ and the teachers' page follow the program's own
# description of the question files: regenerated from the sources with that
# description, every shipped file comes out byte for byte the same.
# Usage: schema.sh PROGRAM SOURCE_DIR
set -euo pipefail
programma=$1
bron=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

"$programma" --schema >"$tmp/schema.json"
export SONORIJN_SCHEMA=$tmp/schema.json
python3 "$bron/tools/vragen/maak_vragen.py" "$tmp/Data" >/dev/null
python3 "$bron/tools/vragen/maak_vragen_kijken.py" "$tmp/Data" >/dev/null
python3 "$bron/tools/lijst/maak_lijst.py" --uit "$tmp/Data/Lijst.txt" >/dev/null
for f in vragen1 vragen2 vragen3 vragen4 vragen5 vragen6 vragen7 vragen8 Lijst; do
  cmp "$tmp/Data/$f.txt" "$bron/content/Data/$f.txt" || fout "$f.txt differs from what tools/ makes of its source"
done

"$programma" --schema-pagina >"$tmp/pagina.md"
diff -u "$bron/docs/vragenbestanden.md" "$tmp/pagina.md" ||
  fout "docs/vragenbestanden.md is out of date: sonorijn --schema-pagina > docs/vragenbestanden.md"
echo "the question files, the glossary and the teachers' page follow the schema"
