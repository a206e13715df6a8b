# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared drawing pieces for the instrument pictures.

Flat colours, one dark outline colour, round joins: the same look as the
drawings in resources/beelden. Only plain shapes and transforms, so every
file loads in QtSvg (no filters, masks, CSS or text).
"""
import math
import os

LIJN = "#2b2d42"          # outline
HOUT = "#d98a45"          # light wood
HOUT2 = "#b5652a"         # mid wood
HOUT3 = "#8e5a3c"         # dark wood
EBBEN = "#3a3b48"         # ebony / black lacquer
EBBEN_GLANS = "#6b6e84"
SPAR = "#f0c987"          # spruce top
MESSING = "#f4c542"
MESSING2 = "#d9a520"
MESSING_GLANS = "#fff1b0"
ZILVER = "#dfe4ea"
ZILVER2 = "#a9b2be"
VEL = "#f6efdc"           # drum head
WIT = "#ffffff"
ROOD = "#d8434f"
BLAUW = "#3d5a99"
GROEN = "#3f9b5f"
GEEL = "#ffcf4a"
KOPER = "#d9824a"
SNAAR = "#e8e9ee"


def _attr(kw):
    uit = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f"{v:.2f}".rstrip("0").rstrip(".")
        uit.append(f'{k}="{v}"')
    return " ".join(uit)


def _lijn(kw, sw):
    if sw == 0:
        kw["stroke"] = "none"
        return kw
    kw.setdefault("stroke", LIJN)
    kw.setdefault("stroke_width", sw)
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    return kw


def pad(d, fill="none", sw=2.5, **kw):
    return f'<path d="{d}" {_attr(_lijn(dict(fill=fill, **kw), sw))}/>'


def rechthoek(x, y, w, h, fill, rx=0, sw=2.5, **kw):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}"'
            f'{f" rx={chr(34)}{rx}{chr(34)}" if rx else ""} '
            f'{_attr(_lijn(dict(fill=fill, **kw), sw))}/>')


def cirkel(cx, cy, r, fill, sw=2.5, **kw):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" {_attr(_lijn(dict(fill=fill, **kw), sw))}/>'


def ovaal(cx, cy, rx, ry, fill, sw=2.5, **kw):
    return (f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx}" ry="{ry}" '
            f'{_attr(_lijn(dict(fill=fill, **kw), sw))}/>')


def streep(x1, y1, x2, y2, kleur=LIJN, sw=1.5, **kw):
    return (f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" '
            f'{_attr(_lijn(dict(stroke=kleur, **kw), sw))}/>')


def vlak(d, fill, **kw):
    """A shape without outline (highlights, shadows)."""
    return f'<path d="{d}" {_attr(dict(fill=fill, stroke="none", **kw))}/>'


def buis(d, kleur, dikte, rand=2.5):
    """A tube along a path: a dark wide stroke under a coloured one."""
    return (pad(d, "none", dikte + 2 * rand) +
            pad(d, "none", dikte, stroke=kleur))


def groep(inhoud, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>" + "".join(inhoud) + "</g>"


def rand_band(cx, y, rx, ry, h):
    """Front band of a cylinder between the ellipses at y and y+h."""
    return (f"M{cx - rx},{y} A{rx},{ry} 0 0 0 {cx + rx},{y} L{cx + rx},{y + h} "
            f"A{rx},{ry} 0 0 1 {cx - rx},{y + h} Z")


def fretten(nul, kam, aantal):
    """Fret positions between the nut and the bridge (equal temperament)."""
    lengte = kam - nul
    return [nul + lengte * (1 - 2 ** (-n / 12)) for n in range(1, aantal + 1)]


def verdeel(a, b, n):
    if n == 1:
        return [(a + b) / 2]
    return [a + (b - a) * i / (n - 1) for i in range(n)]


def svg(breedte, hoogte, inhoud):
    kop = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{breedte}" height="{hoogte}" viewBox="0 0 {breedte} {hoogte}">\n')
    return kop + "\n".join(inhoud) + "\n</svg>\n"


def schrijf(map_, naam, tekst):
    os.makedirs(map_, exist_ok=True)
    with open(os.path.join(map_, naam + ".svg"), "w", encoding="utf-8") as f:
        f.write(tekst)


def punt_op_cirkel(cx, cy, r, graden):
    a = math.radians(graden)
    return cx + r * math.cos(a), cy + r * math.sin(a)
