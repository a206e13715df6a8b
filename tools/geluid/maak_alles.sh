#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every sound of the listening series in content/ from the scores
# and models in this folder: the 40 instrument fragments (Geluid2), the ten
# anthems (Geluid3) and the two melody variations (Geluid).
#
#     tools/geluid/maak_alles.sh
#
# Needs fluidsynth, fluid-soundfont-gm, lame, python3-numpy, python3-scipy
# and python3-mido. The output is deterministic: a second run writes the
# same bytes (compare with sha256sum).
set -eu
cd "$(dirname "$0")/../.."
python3 tools/geluid/instrumenten.py
python3 tools/geluid/volksliederen.py content
python3 tools/geluid/variaties.py content
