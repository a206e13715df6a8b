#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives a decorative drawing the shape of the place where its screen shows it.

The screens stretch a picture over its rectangle, so a drawing in another shape
shows its children squashed or pulled wide. This widens (or heightens) the
drawing's canvas to the place's shape without touching the figure: the pale
oval behind grows with the canvas, the figure stays in the middle (or stands
at the bottom of a tall place), and a few notes and sparkles fill the new room.

    python3 tools/beelden/vorm.py FILE.svg WIDTH HEIGHT   (the place in design units)

kinderen.py runs the same on its drawings; tests/test_beeld_vorm.cpp checks
every screen's drawings against their places.
"""
import re
import sys

import kinderen as k

KLEUREN = (k.BLAUW, k.PAARS, k.ORANJE, k.GROEN, k.ROOD, k.GOUD)


def _getal(s):
    return float(s)


def _in_ovaal(x, y, vb, vh, marge):
    rx, ry = vb / 2 - 6 - marge, vh / 2 - 6 - marge
    return ((x - vb / 2) / rx) ** 2 + ((y - vh / 2) / ry) ** 2 <= 1


def _naar_binnen(x, y, vb, vh, marge=26):
    """Moves a point towards the middle until it lies well inside the oval."""
    for _ in range(60):
        if _in_ovaal(x, y, vb, vh, marge):
            break
        x += (vb / 2 - x) * 0.08
        y += (vh / 2 - y) * 0.08
    return x, y


def versiering(vb, vh, ox, oy, achtergrond_ovaal):
    """Notes and sparkles in the room that the new shape adds."""
    punten = []
    if ox > 30:
        for kant in (-1, 1):
            for i, (fx, fy) in enumerate(((0.45, 0.26), (0.72, 0.5), (0.4, 0.74))):
                x = ox * fx if kant < 0 else vb - ox * fx
                punten.append((x, vh * fy + (14 if kant > 0 else 0)))
    if oy > 30:
        for fx, fy in ((0.5, 0.3), (0.28, 0.55), (0.72, 0.62), (0.42, 0.88), (0.66, 0.12)):
            punten.append((vb * fx, oy * fy + 20))
    uit = []
    for i, (x, y) in enumerate(punten):
        if achtergrond_ovaal:
            x, y = _naar_binnen(x, y, vb, vh)
        kleur = KLEUREN[i % len(KLEUREN)]
        if i % 3 == 1:
            uit.append(k.glinster(x, y, 0.8, k.GOUD if i % 2 else kleur))
        else:
            uit.append(k.muzieknoot(x - 12, y + 14, kleur, 0.8, dubbel=(i % 4 == 0)))
    return uit


def herschik(tekst, plek_b, plek_h):
    kop = re.search(r"<svg[^>]*>", tekst)
    attr = dict(re.findall(r'(\w+)="([^"]*)"', kop.group(0)))
    vx, vy, vb, vh = (_getal(v) for v in attr["viewBox"].split())
    schaal = _getal(attr["width"]) / vb
    doel = plek_b / plek_h
    if abs(doel / (vb / vh) - 1) <= 0.01:
        return tekst
    if doel > vb / vh:
        nb, nh = vh * doel, vh
        ox, oy = (nb - vb) / 2, 0.0
    else:
        nb, nh = vb, vb / doel
        ox, oy = 0.0, nh - vh          # the figure keeps standing on the ground
    rest = tekst[kop.end():]
    sluit = rest.rindex("</svg>")
    inhoud, staart = rest[:sluit], rest[sluit:]
    # the pale oval behind the figure, when the drawing has one, grows with the canvas
    ovaal = re.match(r'\s*<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" ry="([\d.]+)" fill="([^"]+)"/>',
                     inhoud)
    achter = ""
    if ovaal and abs(_getal(ovaal.group(1)) - vb / 2) < 1 and abs(_getal(ovaal.group(2)) - vh / 2) < 1:
        achter = (f'\n<ellipse cx="{k.f(nb / 2)}" cy="{k.f(nh / 2)}" rx="{k.f(nb / 2 - 6)}" '
                  f'ry="{k.f(nh / 2 - 6)}" fill="{ovaal.group(5)}"/>')
        inhoud = inhoud[ovaal.end():]
    nieuwe_kop = (kop.group(0)
                  .replace(f'width="{attr["width"]}"', f'width="{round(nb * schaal)}"')
                  .replace(f'height="{attr["height"]}"', f'height="{round(nh * schaal)}"')
                  .replace(f'viewBox="{attr["viewBox"]}"', f'viewBox="{k.f(vx)} {k.f(vy)} {k.f(nb)} {k.f(nh)}"'))
    delen = [tekst[:kop.start()] + nieuwe_kop + achter,
             f'<g transform="translate({k.f(ox)},{k.f(oy)})">' + inhoud.rstrip("\n") + "\n</g>"]
    delen += versiering(nb, nh, ox, oy, bool(achter))
    return "\n".join(delen) + "\n" + staart


def main():
    pad_, b, h = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    with open(pad_, encoding="utf-8") as f:
        tekst = f.read()
    with open(pad_, "w", encoding="utf-8") as f:
        f.write(herschik(tekst, b, h))


if __name__ == "__main__":
    main()
