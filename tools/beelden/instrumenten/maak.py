#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the instrument pictures to content/Beeld/instrumenten/.

Run by hand after changing a drawing: python3 tools/beelden/instrumenten/maak.py [name ...]
Needs only python3. Check the result with tools/beelden/instrumenten/bekijk.sh.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stijl import svg, schrijf  # noqa: E402
import tafel_cd  # noqa: E402

try:
    import tafel_ab  # noqa: E402
    TABELLEN = [tafel_cd.ALLE, tafel_ab.ALLE]
except ImportError:
    TABELLEN = [tafel_cd.ALLE]
import tafel_extra  # noqa: E402
TABELLEN.append(tafel_extra.ALLE)

HOGE = {"contrabas", "harp", "doedelzak"}

DOEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                    "content", "Beeld", "instrumenten")


def main(namen):
    alle = {}
    for t in TABELLEN:
        alle.update(t)
    for naam in namen or sorted(alle):
        b, h, inhoud = alle[naam]()
        # fits a 180 x 220 (portrait) or 220 x 180 (landscape) box; tall ones up to 180 x 260
        hoog = 260 if naam in HOGE else 220
        assert (b <= 180 and h <= hoog) or (b <= 220 and h <= 180), naam
        schrijf(os.path.normpath(DOEL), naam, svg(b, h, inhoud))


if __name__ == "__main__":
    main(sys.argv[1:])
