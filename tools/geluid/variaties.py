#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the two melody-variation fragments of the listening series.

    python3 tools/geluid/variaties.py [content folder]   (default: content)

Geluid/variatie.mid   "Vader Jacob", twice on the piano at the same tempo:
                      first in F major, then in F minor (A and D lowered; the
                      accompaniment's C7 makes it the harmonic minor).
                      Answer: "mineur".
Geluid/variatie2.mid  "Altijd is Kortjakje ziek", twice on flute and piano in
                      C major: the second time one and a half times as fast
                      (116 -> 174 beats a minute). Answer: "sneller tempo".

Nothing else changes between the two passes: same instruments, notes (apart
from the mode), loudness and accompaniment.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import volksliederen as vl  # noqa: E402  (re-runs itself on the system python if needed)

PIANO = {
    0: ("Melodie (piano)", 0, 100, 64, 40),
    3: ("Begeleiding (piano)", 0, 78, 64, 40),
    4: ("Bas (piano)", 0, 86, 64, 40),
}
FLUIT_EN_PIANO = {
    0: ("Melodie (dwarsfluit)", 73, 104, 64, 44),
    3: ("Begeleiding (piano)", 0, 76, 60, 40),
    4: ("Bas (piano)", 0, 84, 60, 40),
}

# Vader Jacob in F major; the minor pass lowers A and D (the notes in brackets).
VADER_JACOB = """
    F4/1/Va- G4/1/der [A]4/1/Ja- F4/1/cob, |
    F4/1/Va- G4/1/der [A]4/1/Ja- F4/1/cob, |
    [A]4/1/slaapt Bb4/1/gij C5/2/nog? |
    [A]4/1/slaapt Bb4/1/gij C5/2/nog? |
    C5/.5/Al- [D]5/.5/le C5/.5/klok- Bb4/.5/ken [A]4/1/lui- F4/1/den, |
    C5/.5/Al- [D]5/.5/le C5/.5/klok- Bb4/.5/ken [A]4/1/lui- F4/1/den, |
    F4/1/bim C4/1/bam F4/2/bom, |
    F4/1/bim C4/1/bam F4/2/bom.
"""
VADER_JACOB_AKK = """
    [I]:4 | [I]:4 | [I]:4 | [I]:4 | [I]:4 | [I]:4 | [I]:1 C7:1 [I]:2 | [I]:1 C7:1 [I]:2
"""

KORTJAKJE = """
    C4/1/Al- C4/1/tijd G4/1/is G4/1/Kort- |
    A4/1/jak- A4/1/je G4/2/ziek, |
    F4/1/mid- F4/1/den E4/1/in E4/1/de |
    D4/1/week, D4/1/'s_zon- C4/2/dags_niet. |
    G4/1/'s_Zon- G4/1/dags F4/1/gaat F4/1/ze |
    E4/1/naar E4/1/de D4/2/kerk, |
    G4/1/met G4/1/een F4/1/boek F4/1/vol |
    E4/1/zil- E4/1/ver- D4/2/werk. |
    C4/1/Al- C4/1/tijd G4/1/is G4/1/Kort- |
    A4/1/jak- A4/1/je G4/2/ziek, |
    F4/1/mid- F4/1/den E4/1/in E4/1/de |
    D4/1/week, D4/1/'s_zon- C4/2/dags_niet.
"""
KORTJAKJE_AKK = """
    C:4 | F:2 C:2 | F:2 C:2 | G7:2 C:2 |
    C:2 G7:2 | C:2 G:2 | C:2 G7:2 | C:2 G:2 |
    C:4 | F:2 C:2 | F:2 C:2 | G7:2 C:2
"""


def modus(tekst, mineur):
    """Fills in the bracketed notes: A and D in major, A flat and D flat in minor."""
    for naam in "AD":
        tekst = tekst.replace("[%s]" % naam, naam + ("b" if mineur else ""))
    return tekst.replace("[I]", "Fm" if mineur else "F")


def variatie1():
    # the second pass starts after a rest of two beats
    mel = modus(VADER_JACOB, False) + "| [2] r/2 |" + modus(VADER_JACOB, True)
    akk = modus(VADER_JACOB_AKK, False) + "| [2] F:2 |" + modus(VADER_JACOB_AKK, True)
    return vl.Lied("variatie", "Vader Jacob", 112, 4, mel, akk, bezetting=PIANO, grondtoon=5)


def variatie2():
    mel = KORTJAKJE + "| [2] r/2 |" + KORTJAKJE
    akk = KORTJAKJE_AKK + "| [2] C:2 |" + KORTJAKJE_AKK
    lied = vl.Lied("variatie2", "Altijd is Kortjakje ziek", 116, 4, mel, akk,
                   bezetting=FLUIT_EN_PIANO, grondtoon=0)
    tweede = 12 * 4 + 2
    return lied, [(tweede, 174)]


def main():
    uit = sys.argv[1] if len(sys.argv) > 1 else "content"
    lied = variatie1()
    data, lufs = vl.op_niveau(lied)
    pad = os.path.join(uit, "Geluid", "variatie.mid")
    vl.schrijf(pad, data)
    print("%-28s %5.1f s  %.1f LUFS" % (pad, vl.midi_lengte(data), lufs))

    lied, wissels = variatie2()
    data, lufs = vl.op_niveau(lied, wissels)
    pad = os.path.join(uit, "Geluid", "variatie2.mid")
    vl.schrijf(pad, data)
    print("%-28s %5.1f s  %.1f LUFS" % (pad, vl.midi_lengte(data), lufs))


if __name__ == "__main__":
    main()
