#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build (cmake -DSONORIJN_FUZZ=ON) for the
# given time each, from the seed corpus in fuzz/corpus. What a run learns
# stays in a temporary folder, so the corpus in the repository stays small; an
# input that breaks a target is kept as crash-*, leak-*, timeout-* or oom-* in
# the current folder and the script ends with a failure.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH]      (default 60)
set -uo pipefail
build=$1 seconden=${2:-60}
bron=$(cd "$(dirname "$0")" && pwd)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
mislukt=()
for doel in "$build"/fuzz/fuzz_*; do
  [ -f "$doel" ] && [ -x "$doel" ] || continue
  naam=$(basename "$doel")
  corpus=${naam#fuzz_}
  mkdir -p "$werk/$corpus"
  echo "== $naam, $seconden s"
  # -timeout: one input that takes this long counts as a hang.
  if ! "$doel" -max_total_time="$seconden" -timeout=10 -print_final_stats=1 \
       "$werk/$corpus" "$bron/corpus/$corpus" 2> "$werk/$naam.log"; then
    # The report, without the decoders' chatter before it.
    sed -n '/==ERROR\|eis gebroken\|deadly signal\|ALARM\|out-of-memory/,$p' "$werk/$naam.log" | head -n 80
    mislukt+=("$naam")
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$werk/$naam.log" || true
  fi
done
if [ ${#mislukt[@]} -gt 0 ]; then
  echo "FOUT: ${mislukt[*]}" >&2
  exit 1
fi
