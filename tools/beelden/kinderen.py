#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the decorative pictures of the listening and looking screens
(resources/beelden/kwis8.svg ... kwis19.svg) in the flat, outlined style of the
earlier drawings: one child per picture, built from the same parts (pale oval
behind, outline #2b2d42 of 3 units, legs and arms as doubled strokes, head of
100 x 106 with hair, ears, cheeks), with the prop that suits the screen.

    python3 tools/beelden/kinderen.py [output folder]   (default: resources/beelden)

Written notation in the drawings (a clef and note heads on a music stand)
uses the shapes that lilypond engraved for the note pieces, read from
resources/beelden/noten/, so run tools/noten/maak_noten.py first.
"""
import math
import os
import re
import sys

INK = "#2b2d42"
HUID = {"licht": "#f9d2b0", "getint": "#e3a877", "bruin": "#a86b45", "donker": "#7a4a2e"}
WANG = "#ff7f8a"
GOUD, ORANJE, ROOD, GROEN, BLAUW, PAARS = "#ffcf4a", "#ff9f43", "#ef5b5b", "#4cc38a", "#2e86de", "#9b6ef3"
DONKERBLAUW, JEANS = "#34495e", "#3d5a99"

HIER = os.path.dirname(os.path.abspath(__file__))
WORTEL = os.path.normpath(os.path.join(HIER, "..", ".."))


def f(x):
    if isinstance(x, str):
        return x
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    return " ".join(f'{k.rstrip("_").replace("_", "-")}="{f(v)}"' for k, v in kw.items() if v is not None)


def vorm(tag, vul, sw=3, **kw):
    return (f'<{tag} {attrs(**kw)} fill="{vul}" stroke="{INK}" stroke-width="{f(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def vlak(tag, vul, **kw):
    return f'<{tag} {attrs(**kw)} fill="{vul}"/>'


def streep(d, kleur, breedte):
    return (f'<path d="{d}" fill="none" stroke="{kleur}" stroke-width="{f(breedte)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def buis(d, kleur, breedte, rand=3):
    """A limb or a stick: an outline stroke with a coloured stroke on top."""
    return [streep(d, INK, breedte + 2 * rand), streep(d, kleur, breedte)]


def pad(d, vul, sw=3, **kw):
    return vorm("path", vul, sw, d=d, **kw)


def glinster(x, y, schaal, kleur):
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(schaal)})">\n'
            + pad("M 0,-10 Q 2,-2 10,0 Q 2,2 0,10 Q -2,2 -10,0 Q -2,-2 0,-10 Z", kleur, 2.5 / schaal * schaal)
            + "\n</g>")


def muzieknoot(x, y, kleur, schaal=1.0, dubbel=False):
    """A little flying note (decoration, like the ones in the earlier drawings)."""
    g = [f'<g transform="translate({f(x)},{f(y)}) scale({f(schaal)})">']
    if dubbel:
        g += buis("M 6,-2 L 6,-32 L 34,-38 L 34,-8", kleur, 4)
        g.append(vorm("ellipse", kleur, 2.5, cx=0, cy=0, rx=8, ry=6, transform="rotate(-20)"))
        g.append(vorm("ellipse", kleur, 2.5, cx=28, cy=-6, rx=8, ry=6,
                      transform="translate(28,-6) rotate(-20) translate(-28,6)"))
    else:
        g += buis("M 6,-2 L 6,-34", kleur, 4)
        g += buis("M 6,-34 Q 8,-24 18,-20 Q 22,-14 18,-8", kleur, 4)
        g.append(vorm("ellipse", kleur, 2.5, cx=0, cy=0, rx=8, ry=6, transform="rotate(-20)"))
    g.append("</g>")
    return "\n".join(g)


# --- engraved notation, borrowed from the note pieces ----------------------

def glyph(bestand):
    tekst = open(os.path.join(WORTEL, "resources", "beelden", "noten", bestand), encoding="utf-8").read()
    return re.findall(r'<path transform="[^"]*" d="([^"]*)"', tekst)[0]


def notenbalk(x, y, breedte, ruimte, noten=(), sleutel=True, kleur=INK, eerste=4.4, stap=3.4):
    """A small staff with the top line at y; noten are staff positions counted
    in half spaces down from the top line (treble: 0 = F5, 8 = E4)."""
    uit = [vlak("rect", kleur, x=x, y=y + k * ruimte - 0.6, width=breedte, height=1.2) for k in range(5)]
    s = 0.004 * ruimte
    if sleutel:
        uit.append(f'<path transform="translate({f(x + 0.4 * ruimte)},{f(y + 3 * ruimte)}) '
                   f'scale({s:.5f},{-s:.5f})" d="{glyph("g_sleutel.svg")}" fill="{kleur}"/>')
    for i, pos in enumerate(noten):
        nx = x + (eerste + stap * i) * ruimte
        ny = y + pos * ruimte / 2
        uit.append(f'<path transform="translate({f(nx)},{f(ny)}) scale({s:.5f},{-s:.5f})" '
                   f'd="M218 136c66 0 108 -36 108 -89c0 -89 -113 -183 -218 -183c-66 0 -108 36 -108 89'
                   f'c0 89 113 183 218 183z" fill="{kleur}"/>')
        # stems: up below the middle line, down from it upwards
        if pos > 4:
            uit.append(vlak("rect", kleur, x=nx + 1.24 * ruimte, y=ny - 3.3 * ruimte, width=0.13 * ruimte,
                            height=3.2 * ruimte))
        else:
            uit.append(vlak("rect", kleur, x=nx, y=ny + 0.1 * ruimte, width=0.13 * ruimte, height=3.2 * ruimte))
        for lijn in range(10, pos + 1, 2):   # ledger lines below
            uit.append(vlak("rect", kleur, x=nx - 0.3 * ruimte, y=y + lijn * ruimte / 2 - 0.6,
                            width=1.9 * ruimte, height=1.2))
    return uit


# --- the child ---------------------------------------------------------------

class Kind:
    """One child in the frame of the earlier drawings: head centre (cx, 108),
    shoulders at y 182, hips 270, soles 329."""

    def __init__(self, cx=150, huid="licht", haar="kort", haarkleur="#6b3e1f", shirt=GROEN, broek=DONKERBLAUW,
                 rok=None, schoen=ORANJE, gezicht="lach", ogen="open", kanteling=0, oren=None,
                 links=None, rechts=None, links_voor=False, rechts_voor=False, embleem=None, benen="recht",
                 kommetje=False):
        self.__dict__.update(locals())
        del self.__dict__["self"]
        self.huidkleur = HUID[huid]
        if self.oren is None:
            self.oren = haar not in ("lang", "staartjes")
        self.achter, self.tussen, self.voor, self.hoofd_extra, self.hoofd_achter = [], [], [], [], []
        self.na_hoofd = []  # in front of the face, behind hands that reach there

    def arm(self, kant, punten):
        """kant -1 = the child's right (picture left). punten: control point and
        hand; None = hanging loosely."""
        cx = self.cx
        sx, sy = cx + kant * 52, 182
        if punten is None:
            punten = ((cx + kant * 74, 220), (cx + kant * 62, 248))
        (qx, qy), (hx, hy) = punten
        d = f"M {sx},{sy} Q {f(qx)},{f(qy)} {f(hx)},{f(hy)}"
        lengte = math.hypot(qx - sx, qy - sy) or 1
        mx, my = sx + (qx - sx) * 18 / lengte, sy + (qy - sy) * 18 / lengte
        uit = [streep(d, INK, 20), streep(d, self.huidkleur, 14)]
        uit += [streep(f"M {sx},{sy} L {f(mx)},{f(my)}", INK, 30), streep(f"M {sx},{sy} L {f(mx)},{f(my)}", self.shirt, 24)]
        if self.kommetje and kant < 0:
            # a hand cupped behind the ear, palm forward
            uit.append(vorm("ellipse", self.huidkleur, cx=hx, cy=hy, rx=9, ry=15, transform=f"rotate(-12 {f(hx)} {f(hy)})"))
            uit.append(streep(f"M {f(hx + 3)},{f(hy - 8)} Q {f(hx + 7)},{f(hy)} {f(hx + 3)},{f(hy + 8)}", INK, 2))
        else:
            uit.append(vorm("circle", self.huidkleur, cx=hx, cy=hy, r=10))
        return uit

    def hand(self, kant):
        p = self.links if kant < 0 else self.rechts
        if p is None:
            return (self.cx + kant * 62, 248)
        return p[1]

    def romp(self):
        cx, uit = self.cx, []
        if self.rok:
            for dx in (-20, 20):
                uit += buis(f"M {cx + dx},{262} L {cx + dx * 1.1},{317}", self.huidkleur, 14)
        elif self.benen == "spreid":
            for dx in (-22, 22):
                uit += buis(f"M {cx + dx},255 L {cx + dx * 1.5},317", self.broek, 30)
        else:
            for dx in (-22, 22):
                uit += buis(f"M {cx + dx},255 L {cx + dx * 1.1},317", self.broek, 30)
        voet = 1.5 if self.benen == "spreid" else 1.1
        for kant in (-1, 1):
            x = cx + kant * 22 * voet
            uit.append(pad(f"M {f(x - kant * 2 + kant * 27)},329 Q {f(x + kant * 27)},313 {f(x + kant * 5)},315 "
                           f"Q {f(x - kant * 15)},317 {f(x - kant * 15)},329 Z", self.schoen))
        uit.append(vorm("rect", self.huidkleur, x=cx - 12, y=154, width=24, height=24, rx=6))
        uit.append(pad(f"M {cx - 44},170 Q {cx - 60},174 {cx - 58},202 L {cx - 52},270 Q {cx},278 {cx + 52},270 "
                       f"L {cx + 58},202 Q {cx + 60},174 {cx + 44},170 Z", self.shirt))
        if self.rok:
            uit.append(pad(f"M {cx - 52},256 L {cx + 52},256 L {cx + 64},300 Q {cx},312 {cx - 64},300 Z", self.rok))
        uit.append(pad(f"M {cx - 16},169 Q {cx},188 {cx + 16},169 Z", self.huidkleur, 2.5))
        if self.embleem:
            uit.append(self.embleem(cx, 218))
        return uit

    def hoofd(self):
        h, hk, kl = [], self.huidkleur, self.haarkleur
        h += self.hoofd_achter
        if self.haar == "lang":
            h.append(pad("M -54,0 C -64,-66 64,-66 54,0 C 58,30 64,54 58,70 Q 40,78 30,62 L -30,62 "
                         "Q -40,78 -58,70 C -64,54 -58,30 -54,0 Z", kl))
        if self.haar == "staartjes":
            for k in (-1, 1):
                h.append(pad(f"M {k * 44},-20 Q {k * 86},-34 {k * 84},6 Q {k * 80},30 {k * 58},20 Z", kl))
                h.append(vorm("circle", ROOD, cx=k * 50, cy=-16, r=7))
        if self.haar == "paardenstaart":
            h.append(pad("M 30,-46 Q 78,-52 82,-6 Q 84,30 66,44 Q 70,10 46,-16 Z", kl))
            h.append(vorm("circle", PAARS, cx=44, cy=-40, r=7))
        if self.oren:
            for k in (-1, 1):
                h.append(vorm("circle", hk, cx=k * 49, cy=8, r=10))
                h.append(streep(f"M {k * 52},4 Q {k * 48},8 {k * 51},13", INK, 2))
        h.append(vorm("ellipse", hk, cx=0, cy=0, rx=50, ry=53))
        if self.haar in ("kort", "paardenstaart"):
            h.append(pad("M -51,6 C -58,-42 -30,-62 2,-61 C 34,-60 58,-40 51,6 C 48,-10 42,-20 36,-24 "
                         "Q 28,-12 16,-26 Q 6,-12 -6,-28 Q -18,-14 -30,-26 Q -40,-14 -51,6 Z", kl))
        elif self.haar == "stekels":
            h.append(pad("M -51,6 C -58,-30 -52,-44 -44,-52 L -40,-66 L -26,-58 L -16,-72 L -4,-60 L 10,-74 "
                         "L 18,-60 L 34,-68 L 36,-52 L 50,-54 C 56,-40 56,-20 51,6 C 46,-12 40,-20 32,-26 "
                         "Q 20,-14 8,-28 Q -4,-14 -16,-28 Q -30,-14 -38,-24 Q -46,-12 -51,6 Z", kl))
        elif self.haar in ("lang", "staartjes"):
            h.append(pad("M -52,8 C -60,-44 -28,-64 2,-62 C 34,-62 60,-42 52,8 C 46,-14 34,-26 16,-32 "
                         "C 4,-20 -20,-14 -38,-10 C -46,-6 -50,0 -52,8 Z", kl))
        elif self.haar == "krullen":
            for x, y, r in ((-44, -10, 14), (-40, -32, 16), (-22, -48, 17), (0, -54, 18), (22, -48, 17),
                            (40, -32, 16), (44, -10, 14)):
                h.append(vorm("circle", kl, cx=x, cy=y, r=r))
            h.append(vlak("path", kl, d="M -44,-10 C -40,-40 40,-40 44,-10 C 30,-24 -30,-24 -44,-10 Z"))
        for k in (-1, 1):
            h.append(vlak("ellipse", WANG, cx=k * 31, cy=19, rx=8, ry=5).replace("/>", ' fill-opacity="0.45"/>'))
        # eyes
        for k in (-1, 1):
            if self.ogen == "open" or (self.ogen == "knipoog" and k < 0):
                h.append(vlak("ellipse", INK, cx=k * 18, cy=4, rx=5.5, ry=7.5))
                h.append(vlak("circle", "#ffffff", cx=k * 18 + 2, cy=1, r=2))
            else:  # closed, happy
                h.append(streep(f"M {k * 18 - 8},6 Q {k * 18},-2 {k * 18 + 8},6", INK, 3.2))
            h.append(streep(f"M {k * 26},-11 Q {k * 18},-16 {k * 10},-12", INK, 3))
        h.append(streep("M -3,14 Q 1,18 4,14", INK, 2.5))
        if self.gezicht == "lach":
            h.append(streep("M -13,24 Q 0,36 13,24", INK, 3))
        elif self.gezicht == "open":
            h.append(pad("M -17,22 Q 0,24 17,22 Q 14,42 0,42 Q -14,42 -17,22 Z", "#b8333f", 2.8))
            h.append(vlak("path", "#ff8fa0", d="M -8,37 Q 0,32 8,37 Q 4,41 0,41 Q -4,41 -8,37 Z"))
            h.append(vlak("path", "#ffffff", d="M -15,23.5 Q 0,25.5 15,23.5 L 13,28 Q 0,30 -13,28 Z"))
        elif self.gezicht == "zing":
            h.append(pad("M -7,28 Q 0,20 7,28 Q 7,36 0,36 Q -7,36 -7,28 Z", "#b8333f", 2.8))
        elif self.gezicht == "tuit":  # lips at a mouthpiece
            h.append(pad("M -6,28 Q 0,24 6,28 Q 0,33 -6,28 Z", "#d9686f", 2.5))
        h += self.hoofd_extra
        return (f'<g transform="translate({self.cx},108) rotate({self.kanteling})">\n' + "\n".join(h) + "\n</g>")

    def teken(self):
        uit = list(self.achter)
        uit.append(vlak("ellipse", INK, cx=self.cx, cy=338, rx=80, ry=9).replace("/>", ' fill-opacity="0.15"/>'))
        armen_achter, armen_voor = [], []
        for kant, p, voor in ((-1, self.links, self.links_voor), (1, self.rechts, self.rechts_voor)):
            (armen_voor if voor else armen_achter).extend(self.arm(kant, p))
        # body, then the arms (on top of the body), the head, and arms that
        # reach in front of the face
        uit += self.romp()
        uit += self.tussen
        uit += armen_achter
        uit.append(self.hoofd())
        uit += self.na_hoofd
        uit += armen_voor
        uit += self.voor
        return uit


def svg(breedte, hoogte, vb_b, vb_h, achtergrond, delen):
    kern = "\n".join(delen)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{breedte}" '
            f'height="{hoogte}" viewBox="0 0 {vb_b} {vb_h}">\n'
            f'<ellipse cx="{f(vb_b / 2)}" cy="{f(vb_h / 2)}" rx="{f(vb_b / 2 - 6)}" ry="{f(vb_h / 2 - 6)}" '
            f'fill="{achtergrond}"/>\n{kern}\n</svg>\n')


def verschuif(dy, delen):
    return [f'<g transform="translate(0,{f(dy)})">'] + delen + ["</g>"]


# --- props -------------------------------------------------------------------

def koptelefoon(kleur=ROOD):
    uit = buis("M -56,-6 C -62,-92 62,-92 56,-6", kleur, 8)
    for k in (-1, 1):
        uit.append(vorm("rect", kleur, x=k * 56 - 11, y=-20, width=22, height=42, rx=10))
        uit.append(vorm("rect", INK, 2, x=k * 56 - 5 + k * 1, y=-12, width=8, height=26, rx=4))
    return uit


def geluidsboogjes(x, y, kant, kleur="#8fa6c9"):
    """Two small arcs: sound arriving at (x, y) from side kant."""
    return [streep(f"M {x + kant * r},{y - r} Q {x + kant * (r + 8)},{y} {x + kant * r},{y + r}", kleur, 3)
            for r in (12, 24)]


def blokfluit(x0, y0, x1, y1):
    """A recorder from the mouthpiece (x0, y0) to the foot (x1, y1), with its
    seven front holes."""
    uit = buis(f"M {x0},{y0} L {x1},{y1}", "#f0d9a8", 10)
    uit.append(pad(f"M {x1 - 9},{y1 + 8} L {x1 + 9},{y1 + 8} L {x1 + 5},{y1 - 6} L {x1 - 5},{y1 - 6} Z", "#f0d9a8", 2.5))
    uit.append(pad(f"M {x0 - 6},{y0 - 4} L {x0 + 6},{y0 - 4} L {x0 + 7},{y0 + 16} L {x0 - 7},{y0 + 16} Z", "#e6c98e", 2.5))
    uit.append(vorm("rect", INK, 1, x=x0 - 3, y=y0 + 19, width=6, height=3))  # the window
    for k in range(7):
        t = 0.3 + k * 0.09 + (0.03 if k >= 3 else 0)
        uit.append(vlak("circle", INK, cx=x0 + (x1 - x0) * t, cy=y0 + (y1 - y0) * t, r=2.2))
    return uit


def trommel(cx, cy, b=110, h=44):
    """A snare drum seen slightly from above: rims, cords, white head."""
    r = b / 2
    uit = [pad(f"M {cx - r},{cy} L {cx - r},{cy + h} A {r},12 0 0 0 {cx + r},{cy + h} L {cx + r},{cy} Z", ROOD)]
    for k in range(6):
        x = cx - r + 8 + k * (b - 16) / 5
        uit.append(streep(f"M {f(x)},{cy + 4} L {f(x + (b - 16) / 10)},{cy + h - 2}", "#ffffff", 2.5))
        if k < 5:
            uit.append(streep(f"M {f(x + (b - 16) / 10)},{cy + h - 2} L {f(x + (b - 16) / 5)},{cy + 4}", "#ffffff", 2.5))
    uit.append(pad(f"M {cx - r},{cy + h - 4} A {r},12 0 0 0 {cx + r},{cy + h - 4}", "none", 6).replace(
        f'stroke="{INK}" stroke-width="6"', f'stroke="{GOUD}" stroke-width="6"'))
    uit.append(vorm("ellipse", "#ffffff", cx=cx, cy=cy, rx=r, ry=12))
    uit.append(vorm("ellipse", "none", 5, cx=cx, cy=cy, rx=r - 2, ry=11).replace(f'stroke="{INK}"', f'stroke="{GOUD}"'))
    return uit


def stokje(x0, y0, x1, y1):
    uit = buis(f"M {x0},{y0} L {x1},{y1}", "#d9a066", 5, 2.5)
    uit.append(vorm("circle", "#d9a066", 2.5, cx=x1, cy=y1, r=5))
    return uit


def vaandel(paal_x, boven, onder):
    """A waving flag on a pole, flying to the left: no country's flag, a music
    flag with a note on it."""
    uit = buis(f"M {paal_x},{onder} L {paal_x},{boven}", "#b07a45", 6)
    uit.append(vorm("circle", GOUD, cx=paal_x, cy=boven - 4, r=6))
    l, h = 108, 66
    y = boven + 4
    uit.append(pad(f"M {paal_x - 3},{y} C {paal_x - 40},{y - 18} {paal_x - 70},{y + 16} {paal_x - l},{y - 2} "
                   f"L {paal_x - l + 6},{y + h} C {paal_x - 70},{y + h + 18} {paal_x - 40},{y + h - 16} "
                   f"{paal_x - 3},{y + h} Z", ORANJE))
    uit.append(f'<g transform="translate({paal_x - 62},{y + 48}) scale(0.9)">')
    uit += buis("M 6,-2 L 6,-32 L 34,-38 L 34,-8", "#ffffff", 4)
    uit.append(vorm("ellipse", "#ffffff", 2.5, cx=0, cy=0, rx=8, ry=6, transform="rotate(-20)"))
    uit.append(vorm("ellipse", "#ffffff", 2.5, cx=28, cy=-6, rx=8, ry=6, transform="translate(28,-6) rotate(-20) translate(-28,6)"))
    uit.append("</g>")
    return uit


def medaille(cx, cy):
    uit = [pad(f"M {cx - 18},{cy - 62} L {cx - 6},{cy - 6} L {cx + 6},{cy - 6} L {cx + 18},{cy - 62} "
               f"L {cx + 8},{cy - 62} L {cx},{cy - 22} L {cx - 8},{cy - 62} Z", ROOD, 2.5)]
    uit.append(vorm("circle", GOUD, cx=cx, cy=cy + 10, r=18))
    uit.append(vorm("circle", "#ffe08a", 2, cx=cx, cy=cy + 10, r=12))
    uit.append(pad(f"M {cx},{cy + 2} l 2.4,5 5.4,0.6 -4,3.6 1.2,5.4 -5,-2.8 -5,2.8 1.2,-5.4 -4,-3.6 5.4,-0.6 Z",
                   ORANJE, 1.5))
    return uit


def beker(cx, cy):
    """A trophy cup held in front of the chest; cy = its rim."""
    uit = [pad(f"M {cx - 30},{cy + 8} Q {cx - 54},{cy + 6} {cx - 50},{cy + 26} Q {cx - 46},{cy + 40} {cx - 24},{cy + 40}",
               "none", 6).replace('fill="none" stroke="#2b2d42" stroke-width="6"', f'fill="none" stroke="{INK}" stroke-width="11"'),
           streep(f"M {cx - 30},{cy + 8} Q {cx - 54},{cy + 6} {cx - 50},{cy + 26} Q {cx - 46},{cy + 40} {cx - 24},{cy + 40}", GOUD, 5),
           streep(f"M {cx + 30},{cy + 8} Q {cx + 54},{cy + 6} {cx + 50},{cy + 26} Q {cx + 46},{cy + 40} {cx + 24},{cy + 40}", INK, 11),
           streep(f"M {cx + 30},{cy + 8} Q {cx + 54},{cy + 6} {cx + 50},{cy + 26} Q {cx + 46},{cy + 40} {cx + 24},{cy + 40}", GOUD, 5)]
    uit.append(pad(f"M {cx - 36},{cy} L {cx + 36},{cy} Q {cx + 34},{cy + 50} {cx + 8},{cy + 58} L {cx + 8},{cy + 70} "
                   f"L {cx + 20},{cy + 78} L {cx - 20},{cy + 78} L {cx - 8},{cy + 70} L {cx - 8},{cy + 58} "
                   f"Q {cx - 34},{cy + 50} {cx - 36},{cy} Z", GOUD))
    uit.append(vorm("rect", "#c98a1a", x=cx - 26, y=cy + 78, width=52, height=12, rx=3))
    uit.append(pad(f"M {cx},{cy + 12} l 3.5,7 7.7,0.9 -5.7,5.2 1.6,7.6 -7.1,-4 -7.1,4 1.6,-7.6 -5.7,-5.2 7.7,-0.9 Z",
                   "#ffffff", 2))
    return uit


def gitaar(cx, voet):
    """An acoustic guitar standing on its end: six strings, sound hole, frets,
    three tuning pegs on each side of the head."""
    uit = []
    hals_top = voet - 250
    uit.append(pad(f"M {cx - 10},{hals_top - 40} L {cx + 10},{hals_top - 40} L {cx + 8},{hals_top} L {cx - 8},{hals_top} Z",
                   "#8e5a3c"))
    for k in range(3):
        y = hals_top - 33 + k * 11
        for s in (-1, 1):
            uit.append(vorm("circle", "#dcdcdc", 2, cx=cx + s * 15, cy=y, r=4))
    uit.append(pad(f"M {cx - 8},{hals_top} L {cx + 8},{hals_top} L {cx + 8},{voet - 120} L {cx - 8},{voet - 120} Z",
                   "#6d3b1f"))
    for k in range(1, 9):
        y = hals_top + k * 14
        uit.append(streep(f"M {cx - 8},{y} L {cx + 8},{y}", "#dcdcdc", 1.6))
    lichaam = (f"M {cx},{voet - 132} C {cx - 30},{voet - 132} {cx - 44},{voet - 118} {cx - 40},{voet - 96} "
               f"C {cx - 38},{voet - 84} {cx - 48},{voet - 76} {cx - 52},{voet - 56} "
               f"C {cx - 58},{voet - 20} {cx - 30},{voet} {cx},{voet} C {cx + 30},{voet} {cx + 58},{voet - 20} "
               f"{cx + 52},{voet - 56} C {cx + 48},{voet - 76} {cx + 38},{voet - 84} {cx + 40},{voet - 96} "
               f"C {cx + 44},{voet - 118} {cx + 30},{voet - 132} {cx},{voet - 132} Z")
    uit.append(pad(lichaam, "#f2a65a"))
    uit.append(vorm("circle", "#5a3a22", 2.5, cx=cx, cy=voet - 84, r=14))
    uit.append(vorm("rect", "#5a3a22", 2, x=cx - 16, y=voet - 34, width=32, height=8, rx=2))
    for k in range(6):
        x = cx - 6.25 + k * 2.5
        uit.append(streep(f"M {f(x)},{hals_top - 2} L {f(x)},{voet - 30}", "#f4f4f4", 0.9))
    return uit


def lessenaar(x, y, b=104, h=78, voet=None, noten=(8, 6, 4)):
    """A music stand: tilted desk with a sheet of engraved notes, pole, three legs."""
    cx = x + b / 2
    uit = []
    if voet:
        uit += buis(f"M {cx},{y + h} L {cx},{voet - 30}", "#555b6e", 5)
        for dx in (-34, 0, 34):
            uit += buis(f"M {cx},{voet - 34} L {cx + dx},{voet}", "#555b6e", 4)
    uit.append(pad(f"M {x - 6},{y + h + 6} L {x + b + 6},{y + h + 6} L {x + b + 2},{y - 4} L {x - 2},{y - 4} Z", "#555b6e"))
    uit.append(vorm("rect", "#ffffff", 2.5, x=x + 4, y=y, width=b - 8, height=h - 4, rx=2))
    uit += notenbalk(x + 10, y + 14, b - 20, 5, noten, stap=4.4)
    uit += notenbalk(x + 10, y + 52, b - 20, 5, (7, 5, 3), stap=4.4)
    return uit


def bord(x, y, b, h, noten, letters):
    """A white board on two legs with a staff, notes and their letter names."""
    uit = []
    for dx in (14, b - 14):
        uit += buis(f"M {x + dx},{y + h - 4} L {x + dx + (dx - b / 2) * 0.12},{y + h + 150}", "#b07a45", 7)
    uit.append(vorm("rect", "#b07a45", x=x - 6, y=y - 6, width=b + 12, height=h + 12, rx=6))
    uit.append(vorm("rect", "#ffffff", 2, x=x, y=y, width=b, height=h, rx=3))
    ruimte = 7
    uit += notenbalk(x + 8, y + 16, b - 16, ruimte, noten, eerste=5, stap=4)
    for i, letter in enumerate(letters):
        nx = x + 8 + (5 + 4 * i) * ruimte + 0.65 * ruimte
        uit.append(f'<text x="{f(nx)}" y="{f(y + h - 8)}" font-family="Liberation Sans, Arial, sans-serif" '
                   f'font-size="15" font-weight="bold" text-anchor="middle" fill="{ROOD}">{letter}</text>')
    return uit


# --- the pictures ------------------------------------------------------------

HOOG = (214, 330, 300, 462, 100)   # listening screens: displayed size, drawing size, lift
LAAG = (200, 280, 300, 420, 58)    # looking screens


def tekening(maat, achtergrond, kind, boven=(), onder=()):
    b, h, vb, vh, dy = maat
    return svg(b, h, vb, vh, achtergrond, list(onder) + verschuif(dy, kind.teken()) + list(boven))


def kwis8():
    # listening with headphones, eyes closed
    k = Kind(cx=150, huid="getint", haar="kort", haarkleur="#6b3e1f", shirt=GROEN, ogen="dicht",
             links=((70, 170), (98, 118)), rechts=((230, 170), (202, 118)), links_voor=True, rechts_voor=True,
             embleem=lambda x, y: pad(f"M {x - 20},{y - 18} L {x + 20},{y - 18} L {x + 14},{y + 18} L {x - 14},{y + 18} Z",
                                      GOUD, 2.5))
    k.hoofd_extra = koptelefoon(ROOD)
    noten = [muzieknoot(58, 92, BLAUW, 1.0, True), muzieknoot(226, 70, PAARS, 0.9), muzieknoot(252, 150, ORANJE, 0.8),
             muzieknoot(40, 176, GROEN, 0.7), glinster(150, 40, 0.9, GOUD)]
    return tekening(HOOG, "#e9fbef", k, boven=noten)


def kwis9():
    # listening with a hand at the ear; the sound comes from the left
    k = Kind(cx=158, huid="licht", haar="paardenstaart", haarkleur="#c8552b", shirt=PAARS, broek=JEANS, schoen=ROOD,
             kanteling=-8, links=((58, 180), (94, 114)), links_voor=True, kommetje=True)
    boven = geluidsboogjes(78, 212, -1) + [muzieknoot(40, 120, BLAUW, 0.9, True), muzieknoot(92, 70, ORANJE, 0.8),
                                           muzieknoot(30, 262, GROEN, 0.7), glinster(244, 64, 0.8, GOUD),
                                           glinster(268, 104, 0.6, GROEN)]
    return tekening(HOOG, "#fff1d6", k, boven=boven)


def kwis10():
    # playing the recorder
    k = Kind(cx=150, huid="bruin", haar="krullen", haarkleur="#2b2220", shirt=ORANJE, broek=DONKERBLAUW,
             schoen=BLAUW, gezicht="tuit", ogen="dicht",
             links=((92, 236), (149, 184)), rechts=((214, 250), (155, 226)), links_voor=True, rechts_voor=True)
    k.na_hoofd = blokfluit(150, 134, 157, 262)
    boven = [muzieknoot(250, 150, BLAUW, 0.9, True), muzieknoot(226, 80, PAARS, 0.8), muzieknoot(270, 230, GROEN, 0.7),
             glinster(56, 90, 0.9, GOUD), glinster(40, 150, 0.6, ROOD)]
    return tekening(HOOG, "#e4f4ff", k, boven=boven)


def kwis11():
    # drumming on a snare drum
    k = Kind(cx=150, huid="licht", haar="stekels", haarkleur="#e8b04a", shirt=BLAUW, broek=DONKERBLAUW, schoen=ROOD,
             gezicht="open", links=((64, 150), (82, 108)), rechts=((226, 226), (196, 246)))
    k.tussen = trommel(150, 262, 120, 46)
    k.voor = stokje(80, 112, 40, 58) + stokje(194, 246, 164, 262)
    boven = [muzieknoot(228, 90, PAARS, 0.9, True), muzieknoot(256, 168, ORANJE, 0.8), glinster(70, 60, 0.8, GOUD),
             streep("M 34,120 L 22,110", "#8fa6c9", 3), streep("M 30,138 L 14,136", "#8fa6c9", 3)]
    return tekening(HOOG, "#fff4d6", k, boven=boven)


def kwis12():
    # waving a flag
    k = Kind(cx=140, huid="donker", haar="staartjes", haarkleur="#2b2220", shirt=ROOD, rok=BLAUW, schoen=GOUD,
             gezicht="open", rechts=((250, 150), (222, 100)), links=((96, 230), (92, 258)))
    k.achter = vaandel(222, -60, 110)
    boven = [glinster(40, 70, 0.9, GOUD), glinster(270, 300, 0.7, GROEN), muzieknoot(258, 230, PAARS, 0.8, True)]
    return tekening(HOOG, "#f3ecff", k, boven=boven)


def kwis13():
    # a cheering girl: both arms up
    k = Kind(cx=150, huid="getint", haar="lang", haarkleur="#6b3e1f", shirt=GROEN, rok=PAARS, schoen=ROOD,
             gezicht="open", ogen="dicht", links=((70, 150), (72, 84)), rechts=((230, 150), (228, 84)))
    confetti = []
    for i, (x, y, kleur) in enumerate([(40, 60, ROOD), (90, 30, BLAUW), (150, 50, GOUD), (210, 26, GROEN),
                                       (262, 70, PAARS), (30, 130, ORANJE), (272, 140, BLAUW), (120, 90, GROEN),
                                       (186, 96, ROOD)]):
        confetti.append(vorm("rect", kleur, 2, x=x - 5, y=y - 3, width=10, height=6, rx=1.5,
                             transform=f"rotate({(i * 37) % 90 - 45} {x} {y})"))
    boven = confetti + [glinster(60, 100, 0.9, GOUD), glinster(244, 104, 0.8, GOUD)]
    return tekening(HOOG, "#fff1d6", k, boven=boven)


def kwis14():
    # proud with a medal, one fist up
    k = Kind(cx=150, huid="donker", haar="krullen", haarkleur="#2b2220", shirt=BLAUW, broek=DONKERBLAUW, schoen=GROEN,
             gezicht="open", ogen="knipoog", rechts=((238, 160), (222, 104)), links=((92, 236), (100, 262)))
    k.tussen = medaille(150, 230)
    boven = [glinster(254, 40, 0.9, GOUD), glinster(40, 80, 0.7, GROEN), glinster(272, 96, 0.6, PAARS)]
    return tekening(LAAG, "#e4f4ff", k, boven=boven)


def kwis15():
    # a girl with a trophy
    k = Kind(cx=150, huid="licht", haar="staartjes", haarkleur="#c8552b", shirt=PAARS, rok=GOUD, schoen=ROOD,
             gezicht="open", ogen="dicht", links=((80, 230), (106, 220)), rechts=((220, 230), (194, 220)),
             links_voor=True, rechts_voor=True)
    k.na_hoofd = beker(150, 196)
    boven = [glinster(40, 60, 0.9, GOUD), glinster(262, 52, 0.8, GOUD), glinster(270, 120, 0.6, GROEN)]
    return tekening(LAAG, "#fff4d6", k, boven=boven)


def kwis16():
    # beside the instruments: a guitar and a drum
    k = Kind(cx=104, huid="getint", haar="stekels", haarkleur="#6b3e1f", shirt=ORANJE, broek=JEANS, schoen=BLAUW,
             gezicht="lach", rechts=((176, 180), (192, 204)), links=((44, 220), (50, 248)))
    onder = gitaar(248, 392) + [vlak("ellipse", INK, cx=250, cy=394, rx=44, ry=6).replace("/>", ' fill-opacity="0.15"/>')]
    onder = [vlak("ellipse", INK, cx=204, cy=398, rx=40, ry=6).replace("/>", ' fill-opacity="0.15"/>')] + onder
    voor = trommel(206, 350, 72, 34)
    boven = [muzieknoot(190, 70, BLAUW, 0.8, True), glinster(56, 60, 0.8, GOUD)]
    return tekening(LAAG, "#e9fbef", k, onder=onder, boven=voor + boven)


def kwis17():
    # at a music stand, reading the notes on it
    k = Kind(cx=98, huid="bruin", haar="paardenstaart", haarkleur="#2b2220", shirt=GROEN, broek=JEANS, schoen=ORANJE,
             kanteling=6, rechts=((170, 170), (178, 150)), links=((40, 220), (44, 248)))
    boven = lessenaar(170, 116, 112, 88, voet=398) + [glinster(40, 50, 0.8, GOUD), muzieknoot(268, 70, PAARS, 0.8)]
    return tekening(LAAG, "#f3ecff", k, boven=boven)


def kwis18():
    # reading a sheet of music held in both hands
    k = Kind(cx=150, huid="licht", haar="kort", haarkleur="#e8b04a", shirt=ROOD, broek=DONKERBLAUW, schoen=GROEN,
             links=((78, 226), (92, 236)), rechts=((222, 226), (208, 236)), links_voor=True, rechts_voor=True)
    blad = [vorm("rect", "#ffffff", x=84, y=200, width=132, height=92, rx=3)]
    blad += notenbalk(102, 220, 106, 5, (8, 6, 4, 2), stap=4.2)
    blad += notenbalk(102, 260, 106, 5, (5, 7, 3, 1), stap=4.2)
    k.na_hoofd = blad
    boven = [muzieknoot(50, 80, BLAUW, 0.9, True), muzieknoot(250, 60, ORANJE, 0.8), glinster(262, 120, 0.7, GOUD)]
    return tekening(LAAG, "#fff1d6", k, boven=boven)


def kwis19():
    # pointing at a board: C, D and E in the treble clef
    k = Kind(cx=96, huid="getint", haar="lang", haarkleur="#2b2220", shirt=BLAUW, rok=ROOD, schoen=PAARS,
             kanteling=4, gezicht="open", rechts=((172, 176), (164, 148)), links=((38, 220), (44, 248)))
    k.voor = buis("M 164,148 L 178,80", "#b07a45", 3.5, 2)
    boven = bord(160, 60, 130, 96, (10, 9, 8), "CDE") + [glinster(40, 50, 0.8, GOUD)]
    return tekening(LAAG, "#e4f4ff", k, onder=boven)


TEKENINGEN = {f"kwis{n}": globals()[f"kwis{n}"] for n in range(8, 20)}

# The place (width, height in design units) where each drawing's screen shows it: the
# screens stretch a picture over its place, so each drawing is given that shape
# (vorm.py). tests/test_beeld_vorm.cpp fails when a screen and this table part.
PLEK = {"kwis8": (188, 470), "kwis9": (188, 470), "kwis10": (228, 200), "kwis11": (228, 200),
        "kwis12": (184, 440), "kwis13": (228, 252), "kwis14": (210, 252), "kwis15": (210, 252),
        "kwis16": (217, 260), "kwis17": (200, 240), "kwis18": (200, 240), "kwis19": (200, 240)}


def main():
    import vorm
    doel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(WORTEL, "resources", "beelden")
    for naam, maak in TEKENINGEN.items():
        with open(os.path.join(doel, naam + ".svg"), "w", encoding="utf-8") as uit:
            uit.write(vorm.herschik(maak(), *PLEK[naam]))
    print(f"{len(TEKENINGEN)} drawings in {os.path.normpath(doel)}")


if __name__ == "__main__":
    main()
