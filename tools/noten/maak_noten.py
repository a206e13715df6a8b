#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Engraves the notation pieces of the note-naming screens with lilypond and
re-composes them to one staff geometry, so that clef, notes and closing piece
join without a seam.

    python3 tools/noten/maak_noten.py

Needs: lilypond (2.24), python3. Writes
    content/Beeld/noten/g_<note>.svg, f_<note>.svg     one quarter note each
    resources/beelden/noten/g_sleutel.svg, f_sleutel.svg, slot.svg,
    resources/beelden/noten/hulp_g.svg, hulp_f.svg      the help strips

Geometry of every piece: 120 units high, staff lines 1 unit thick centred on
y = 40, 50, 60, 70, 80 (one staff space = 10 units), drawn across the full
width of the piece; widths: clef 64, note 48, closing piece 32, help strip
64 + 9 x 40. Lilypond engraves each piece on its own (clef, note head, stem,
ledger lines); this tool copies those shapes, scales the staff space to 10
and checks every note head against its pitch before writing anything.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HOOGTE = 120
LIJNEN = [40, 50, 60, 70, 80]   # top line first
RUIMTE = 10                      # one staff space
LIJNDIKTE = 1.0
B_SLEUTEL, B_NOOT, B_SLOT, B_HULPNOOT = 64, 48, 32, 40
INKT = "#000000"

NOTEN_G = "c4 d4 e4 f4 g4 a4 b4 c5 d5 e5 f5 g5 a5 b5 c6".split()
NOTEN_F = "e2 f2 g2 a2 b2 c3 d3 e3 f3 g3 a3 b3 c4 d4 e4".split()
HULP_G = "e4 f4 g4 a4 b4 c5 d5 e5 f5".split()
HULP_F = "g2 a2 b2 c3 d3 e3 f3 g3 a3".split()

# Diatonic step number of a note (c0 = 0); the bottom staff line of each clef.
STAP = {n: i for i, n in enumerate("cdefgab")}
ONDERLIJN = {"g": ("e", 4), "f": ("g", 2)}


def stap(noot):
    return STAP[noot[0]] + 7 * int(noot[1:])


def verwachte_y(sleutel, noot):
    """Centre of the note head: the bottom line is y = 80, each step up 5."""
    n, o = ONDERLIJN[sleutel]
    return LIJNEN[-1] - (RUIMTE / 2) * (stap(noot) - stap(n + str(o)))


def lilypond_naam(noot):
    octaaf = int(noot[1:]) - 3
    return noot[0] + ("'" * octaaf if octaaf > 0 else "," * -octaaf)


def f(x):
    s = f"{x:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- reading lilypond's SVG --------------------------------------------------

PADGETAL = re.compile(r"[MmLlHhVvCcSsQqTtZz]|-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def pad_kader(d):
    """Bounding box of a path's end and control points (enough to centre a
    glyph: control points overshoot the outline evenly)."""
    tokens = PADGETAL.findall(d)
    x = y = sx = sy = 0.0
    xs, ys = [], []
    cmd, i = None, 0
    aantal = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "Z": 0}
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = aantal[cmd.upper()]
        args = [float(v) for v in tokens[i:i + n]]
        i += n
        rel = cmd.islower()
        c = cmd.upper()
        if c == "H":
            x = x + args[0] if rel else args[0]
        elif c == "V":
            y = y + args[0] if rel else args[0]
        else:
            punten = [(args[k], args[k + 1]) for k in range(0, n, 2)]
            for px, py in punten:
                xs.append(x + px if rel else px)
                ys.append(y + py if rel else py)
            ex, ey = punten[-1]
            x, y = (x + ex, y + ey) if rel else (ex, ey)
        xs.append(x)
        ys.append(y)
        if c == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"  # further pairs after a move are lines
    return min(xs), min(ys), max(xs), max(ys)


def translatie(g):
    m = re.match(r"translate\(([-\d.]+),\s*([-\d.]+)\)", g.get("transform", ""))
    return (float(m.group(1)), float(m.group(2))) if m else (0.0, 0.0)


def schaal(el):
    m = re.match(r"scale\(([-\d.]+),\s*([-\d.]+)\)", el.get("transform", ""))
    return (float(m.group(1)), float(m.group(2))) if m else (1.0, 1.0)


class Gravure:
    """The shapes of one engraved snippet, in staff spaces, with y measured
    from the top staff line."""

    def __init__(self, pad):
        ns = "{http://www.w3.org/2000/svg}"
        wortel = ET.parse(pad).getroot()
        lijnen, self.glyphs, self.rects = [], [], []
        for g in wortel.iter(ns + "g"):
            tx, ty = translatie(g)
            for el in g:
                tag = el.tag.replace(ns, "")
                if tag == "line":
                    lijnen.append(ty + float(el.get("y1")))
                elif tag == "rect":
                    self.rects.append((tx + float(el.get("x")), ty + float(el.get("y")),
                                       float(el.get("width")), float(el.get("height")), float(el.get("ry", 0))))
                elif tag == "path":
                    sx, sy = schaal(el)
                    x0, y0, x1, y1 = pad_kader(el.get("d"))
                    kader = (tx + sx * x0, ty + sy * y1, tx + sx * x1, ty + sy * y0)
                    self.glyphs.append(dict(x=tx, y=ty, sx=sx, sy=sy, d=" ".join(el.get("d").split()),
                                            kader=kader))
        if len(lijnen) != 5:
            raise SystemExit(f"{pad}: expected 5 staff lines, found {len(lijnen)}")
        lijnen.sort()
        self.ruimte = (lijnen[-1] - lijnen[0]) / 4
        self.boven = lijnen[0]
        # Relative to the top line, in staff spaces.
        for gl in self.glyphs:
            gl["y"] -= self.boven
            x0, y0, x1, y1 = gl["kader"]
            gl["kader"] = (x0, y0 - self.boven, x1, y1 - self.boven)
        self.rects = [(x, y - self.boven, w, h, ry) for x, y, w, h, ry in self.rects]

    def sleutel(self):
        return min(self.glyphs, key=lambda g: g["x"])

    def kop(self):
        koppen = [g for g in self.glyphs if g is not self.sleutel()]
        if len(koppen) != 1:
            raise SystemExit(f"expected one note head, found {len(koppen)}")
        return koppen[0]

    def hulplijnen(self):
        return [r for r in self.rects if r[2] > 1.0 and r[3] < 0.3]

    def stokken(self):
        return [r for r in self.rects if r[2] < 0.2 and r[3] > 2.0 and r[4] > 0]

    def maatstrepen(self):
        return [r for r in self.rects if r[4] == 0 and r[3] > 3.5]


def graveer(stukken, werkmap):
    """Engraves every snippet in one lilypond run; returns name -> Gravure."""
    bestanden = []
    for naam, muziek in stukken.items():
        pad = os.path.join(werkmap, naam + ".ly")
        with open(pad, "w") as uit:
            uit.write('\\version "2.24.0"\n'
                      '\\paper { indent = 0 tagline = ##f }\n'
                      '#(set-global-staff-size 20)\n'
                      '\\layout { \\context { \\Staff \\remove Time_signature_engraver } }\n'
                      f'{{ \\cadenzaOn {muziek} }}\n')
        bestanden.append(pad)
    r = subprocess.run(["lilypond", "-dbackend=svg", "-dcrop", "-s"] + [os.path.basename(b) for b in bestanden],
                       cwd=werkmap, capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit("lilypond failed:\n" + r.stderr)
    return {naam: Gravure(os.path.join(werkmap, naam + ".cropped.svg")) for naam in stukken}


# --- writing the pieces ------------------------------------------------------

class Stuk:
    def __init__(self, breedte):
        self.b = breedte
        self.delen = [f'<rect x="0" y="{f(y - LIJNDIKTE / 2)}" width="{f(breedte)}" height="{f(LIJNDIKTE)}" '
                      f'fill="{INKT}"/>' for y in LIJNEN]

    def rechthoek(self, x, y, w, h, ry=0.0):
        extra = f' ry="{f(ry)}"' if ry else ""
        self.delen.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{extra} fill="{INKT}"/>')

    def glyph(self, gl, dx, dy):
        """A glyph from lilypond, moved so that staff space 1 becomes 10 units."""
        s = RUIMTE
        self.delen.append(f'<path transform="translate({f(dx + gl["x"] * s)},{f(dy + gl["y"] * s)}) '
                          f'scale({gl["sx"] * s:.5g},{gl["sy"] * s:.5g})" d="{gl["d"]}" fill="{INKT}"/>')

    def tekst(self, x, y, letter):
        self.delen.append(f'<text x="{f(x)}" y="{f(y)}" font-family="Liberation Sans, Arial, Helvetica, sans-serif" '
                          f'font-size="17" font-weight="bold" text-anchor="middle" fill="{INKT}">{letter}</text>')

    def svg(self):
        d = "\n".join(self.delen)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{f(self.b)}" height="{HOOGTE}" viewBox="0 0 {f(self.b)} {HOOGTE}">\n{d}\n</svg>\n')


def zet_noot(stuk, gr, midden_x, sleutel, noot):
    """Places the engraved note with its head centred on midden_x; checks the
    head, the stem and the ledger lines against the pitch."""
    kop = gr.kop()
    x0, y0, x1, y1 = kop["kader"]
    dx = midden_x - (x0 + x1) / 2 * RUIMTE
    dy = LIJNEN[0]
    y = dy + (y0 + y1) / 2 * RUIMTE
    verwacht = verwachte_y(sleutel, noot)
    if abs(y - verwacht) > 0.6:
        raise SystemExit(f"{sleutel}_{noot}: head at y={y:.2f}, its pitch puts it at {verwacht}")
    stokken = gr.stokken()
    if len(stokken) != 1:
        raise SystemExit(f"{sleutel}_{noot}: expected one stem, found {len(stokken)}")
    sx, sy, sw, sh, _ = stokken[0]
    omhoog = dy + sy * RUIMTE < verwacht - RUIMTE
    if omhoog != (verwacht > LIJNEN[2]):
        raise SystemExit(f"{sleutel}_{noot}: stem {'up' if omhoog else 'down'} breaks the middle-line rule")
    # Ledger lines: every line position between the staff and the head.
    nodig = sorted([y for y in range(LIJNEN[-1] + RUIMTE, int(verwacht) + 1, RUIMTE)] +
                   [y for y in range(LIJNEN[0] - RUIMTE, int(verwacht) - 1, -RUIMTE)])
    gevonden = sorted(round(dy + (r[1] + r[3] / 2) * RUIMTE, 1) for r in gr.hulplijnen())
    if gevonden != [float(v) for v in nodig]:
        raise SystemExit(f"{sleutel}_{noot}: ledger lines at {gevonden}, expected {nodig}")
    stuk.glyph(kop, dx, dy)
    for rx, ry, rw, rh, rr in stokken + gr.hulplijnen():
        stuk.rechthoek(dx + rx * RUIMTE, dy + ry * RUIMTE, rw * RUIMTE, rh * RUIMTE, rr * RUIMTE)
    return {"noot": noot, "y": verwacht, "stok": "op" if omhoog else "neer", "hulplijnen": nodig}


def zet_sleutel(stuk, gr, links=10):
    gl = gr.sleutel()
    x0 = gl["kader"][0] * RUIMTE
    stuk.glyph(gl, links - x0, LIJNEN[0])


def main():
    if not shutil.which("lilypond"):
        raise SystemExit("lilypond is needed (apt-get install lilypond)")
    hier = os.path.dirname(os.path.abspath(__file__))
    wortel = os.path.normpath(os.path.join(hier, "..", ".."))
    noten_map = os.path.join(wortel, "content", "Beeld", "noten")
    vaste_map = os.path.join(wortel, "resources", "beelden", "noten")
    os.makedirs(noten_map, exist_ok=True)
    os.makedirs(vaste_map, exist_ok=True)

    stukken = {"sleutel_g": '\\clef treble s4 \\bar "|."', "sleutel_f": '\\clef bass s4 \\bar "|."'}
    for sleutel, noten, naam in (("g", NOTEN_G, "treble"), ("f", NOTEN_F, "bass")):
        for n in noten:
            stukken[f"{sleutel}_{n}"] = f"\\clef {naam} {lilypond_naam(n)}4"
    with tempfile.TemporaryDirectory() as werk:
        gr = graveer(stukken, werk)

    uit = {}
    verslag = []
    for sleutel, noten in (("g", NOTEN_G), ("f", NOTEN_F)):
        for n in noten:
            stuk = Stuk(B_NOOT)
            verslag.append((sleutel, zet_noot(stuk, gr[f"{sleutel}_{n}"], B_NOOT / 2, sleutel, n)))
            uit[os.path.join(noten_map, f"{sleutel}_{n}.svg")] = stuk.svg()
        stuk = Stuk(B_SLEUTEL)
        zet_sleutel(stuk, gr[f"sleutel_{sleutel}"])
        uit[os.path.join(vaste_map, f"{sleutel}_sleutel.svg")] = stuk.svg()

    # Closing piece: empty staff ending in a final bar line (thin, thick),
    # its thick line flush with the right edge.
    stuk = Stuk(B_SLOT)
    strepen = sorted(gr["sleutel_g"].maatstrepen(), key=lambda r: r[0])
    rechts = max(r[0] + r[2] for r in strepen)
    for rx, ry, rw, rh, _ in strepen:
        stuk.rechthoek(B_SLOT - (rechts - rx) * RUIMTE, LIJNEN[0] + ry * RUIMTE, rw * RUIMTE, rh * RUIMTE)
    uit[os.path.join(vaste_map, "slot.svg")] = stuk.svg()

    # Help strips: the clef, then nine notes from the bottom line to the top
    # line, each with its letter under the staff.
    for sleutel, noten in (("g", HULP_G), ("f", HULP_F)):
        stuk = Stuk(B_SLEUTEL + len(noten) * B_HULPNOOT)
        zet_sleutel(stuk, gr[f"sleutel_{sleutel}"])
        for k, n in enumerate(noten):
            midden = B_SLEUTEL + k * B_HULPNOOT + B_HULPNOOT / 2
            zet_noot(stuk, gr[f"{sleutel}_{n}"], midden, sleutel, n)
            stuk.tekst(midden, 114, n[0].upper())
        uit[os.path.join(vaste_map, f"hulp_{sleutel}.svg")] = stuk.svg()

    for pad, tekst in uit.items():
        with open(pad, "w", encoding="utf-8") as bestand:
            bestand.write(tekst)
    for sleutel, v in verslag:
        print(f"{sleutel}_{v['noot']}: head y={f(v['y'])}, stem {v['stok']}, ledger lines {v['hulplijnen']}")
    print(f"{len(uit)} pieces written")


if __name__ == "__main__":
    main()
