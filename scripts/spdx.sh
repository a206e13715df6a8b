#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line at the top of every source file of the program, its tests,
# benchmarks, fuzz targets, tools and build scripts (content such as question
# files, pictures and sounds is described in packaging/copyright.in instead).
#   scripts/spdx.sh --check   list the files without it; exit 1 if there are any
#   scripts/spdx.sh --add     give them the line, in the comment style of the file
set -euo pipefail
cd "$(dirname "$0")/.."
regel="SPDX-License-Identifier: GPL-3.0-or-later"

# Files tracked by git, by kind: C++ (//) or script and CMake (#).
soort() {  # FILE -> cpp | hash | (nothing)
  case "$1" in
    *.cpp|*.h|*.hpp|*.cc) echo cpp ;;
    *.py|*.sh|*.cmake|*/CMakeLists.txt|CMakeLists.txt) echo hash ;;
    *.*) ;;
    *) head -c 2 "$1" | grep -q '^#!' && echo hash ;;
  esac
}

bronnen() {
  git ls-files -- src tests bench fuzz tools scripts packaging .ci CMakeLists.txt run.sh test.sh |
    while IFS= read -r f; do
      [ -f "$f" ] || continue
      case "$f" in tests/fixtures/*|fuzz/corpus/*) continue ;; esac
      k=$(soort "$f" || true)
      [ -n "$k" ] && printf '%s %s\n' "$k" "$f"
    done
}

zonder() {  # the files whose first five lines lack the identifier
  bronnen | while read -r k f; do
    head -n 5 "$f" | grep -q 'SPDX-License-Identifier:' || printf '%s %s\n' "$k" "$f"
  done
}

case "${1:-}" in
  --check)
    ontbreekt=$(zonder)
    if [ -n "$ontbreekt" ]; then
      echo "Without an SPDX-License-Identifier line in their first lines:"
      echo "$ontbreekt" | cut -d' ' -f2- | sed 's/^/  /'
      echo "Add it with: scripts/spdx.sh --add"
      exit 1
    fi
    echo "Every source file names its licence."
    ;;
  --add)
    zonder | while read -r k f; do
      if [ "$k" = cpp ]; then kop="// $regel"; else kop="# $regel"; fi
      tmp=$(mktemp)
      # A shebang stays the first line.
      if head -n 1 "$f" | grep -q '^#!'; then
        { head -n 1 "$f"; echo "$kop"; tail -n +2 "$f"; } >"$tmp"
      else
        { echo "$kop"; cat "$f"; } >"$tmp"
      fi
      cat "$tmp" >"$f"  # keeps the file's mode
      rm -f "$tmp"
      echo "added: $f"
    done
    ;;
  *)
    echo "Usage: $0 --check | --add" >&2
    exit 2
    ;;
esac
