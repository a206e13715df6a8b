#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the flags of the anthem exercise as SVG, computed from each flag's
official construction sheet rather than drawn by hand.

    python3 tools/beelden/vlaggen.py [output folder]   (default: content/Beeld/vlaggen)

Every flag is drawn in the units of its own construction (the United Kingdom
in 60 x 30, Denmark in 37 x 28, ...) and declared 200 units high at its real
proportions; the screen stretches it into its box. A thin dark frame keeps
white flags visible on a white page. Only plain shapes are used (no clipping,
masks or gradients) so that every SVG renderer draws them the same.

Checks: run with --controle to print the measured geometry of the flags whose
construction is easy to get wrong (stars, crescents, saltires).
"""
import math
import os
import sys

HOOGTE = 200  # declared height of every flag
RAND = "#2b2d42"


def f(x):
    s = f"{x:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


class Vlag:
    def __init__(self, breedte, hoogte):
        self.b, self.h = breedte, hoogte
        self.delen = []

    def rect(self, x, y, w, h, kleur):
        self.delen.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{kleur}"/>')

    def poly(self, points, kleur):
        self.delen.append(f'<polygon points="{pts(points)}" fill="{kleur}"/>')

    def cirkel(self, cx, cy, r, kleur):
        self.delen.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{kleur}"/>')

    def ellips(self, cx, cy, rx, ry, kleur):
        self.delen.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{kleur}"/>')

    def pad(self, d, kleur, evenodd=False, extra=""):
        regel = ' fill-rule="evenodd"' if evenodd else ""
        self.delen.append(f'<path d="{d}" fill="{kleur}"{regel}{extra}/>')

    def lijn(self, d, kleur, dikte, extra=""):
        self.delen.append(f'<path d="{d}" fill="none" stroke="{kleur}" stroke-width="{f(dikte)}"'
                          f' stroke-linecap="round" stroke-linejoin="round"{extra}/>')

    def svg(self):
        breed = HOOGTE * self.b / self.h
        rand = 1.5 * self.h / HOOGTE  # 1.5 display units, in flag units
        d = "\n".join(self.delen)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{f(breed)}" height="{HOOGTE}" viewBox="0 0 {f(self.b)} {f(self.h)}" >\n{d}\n'
                f'<rect x="{f(rand / 2)}" y="{f(rand / 2)}" width="{f(self.b - rand)}" '
                f'height="{f(self.h - rand)}" fill="none" stroke="{RAND}" stroke-width="{f(rand)}"/>\n'
                f'</svg>\n')


# --- geometry helpers -------------------------------------------------------

def ster(cx, cy, r, hoek=-90.0, punten=5):
    """Regular star polygon; hoek is the direction of the first point in
    degrees (-90 = straight up, 180 = towards the hoist)."""
    binnen = r * math.sin(math.radians(18)) / math.sin(math.radians(54)) if punten == 5 else r * 0.5
    out = []
    for i in range(2 * punten):
        a = math.radians(hoek + i * 180.0 / punten)
        rr = r if i % 2 == 0 else binnen
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def knip(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman clip of a polygon to an axis-aligned rectangle."""
    def snij(p, q, binnen, kruis):
        out = []
        for i in range(len(p)):
            a, b = p[i - 1], p[i]
            ia, ib = binnen(a), binnen(b)
            if ib:
                if not ia:
                    out.append(kruis(a, b))
                out.append(b)
            elif ia:
                out.append(kruis(a, b))
        return out

    def kx(xx):
        return lambda a, b: (xx, a[1] + (b[1] - a[1]) * (xx - a[0]) / (b[0] - a[0]))

    def ky(yy):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yy - a[1]) / (b[1] - a[1]), yy)

    p = snij(poly, None, lambda a: a[0] >= x0, kx(x0))
    p = snij(p, None, lambda a: a[0] <= x1, kx(x1))
    p = snij(p, None, lambda a: a[1] >= y0, ky(y0))
    p = snij(p, None, lambda a: a[1] <= y1, ky(y1))
    return p


def band(p, q, van, tot):
    """Long strip along the line p-q, between the perpendicular offsets van
    and tot (positive to the left of p->q in screen coordinates), extended far
    beyond both ends so that clipping cuts it off."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    nx, ny = uy, -ux  # normal
    a = (p[0] - ux * n, p[1] - uy * n)
    b = (q[0] + ux * n, q[1] + uy * n)
    return [(a[0] + nx * van, a[1] + ny * van), (b[0] + nx * van, b[1] + ny * van),
            (b[0] + nx * tot, b[1] + ny * tot), (a[0] + nx * tot, a[1] + ny * tot)]


def strepen(v, kleuren, horizontaal=True, maten=None):
    maten = maten or [1] * len(kleuren)
    totaal = sum(maten)
    pos = 0.0
    for kleur, m in zip(kleuren, maten):
        if horizontaal:
            v.rect(0, v.h * pos / totaal, v.b, v.h * m / totaal, kleur)
        else:
            v.rect(v.b * pos / totaal, 0, v.b * m / totaal, v.h, kleur)
        pos += m


# --- the flags --------------------------------------------------------------

def duitsland():
    v = Vlag(5, 3)  # 3:5
    strepen(v, ["#000000", "#DD0000", "#FFCC00"])
    return v


def frankrijk():
    v = Vlag(3, 2)
    strepen(v, ["#002395", "#FFFFFF", "#ED2939"], horizontaal=False)
    return v


def belgie():
    v = Vlag(15, 13)  # 13:15
    strepen(v, ["#000000", "#FDDA24", "#EF3340"], horizontaal=False)
    return v


def israel():
    # 220 x 160; stripes 25 wide, 15 from the edges; the Shield of David of two
    # equilateral triangles with 5.5 wide lines, outer side 60.
    v = Vlag(220, 160)
    blauw = "#0038B8"
    v.rect(0, 0, 220, 160, "#FFFFFF")
    v.rect(0, 15, 220, 25, blauw)
    v.rect(0, 120, 220, 25, blauw)
    buiten = 60 / math.sqrt(3)  # circumradius of the outer edge
    binnen = buiten - 2 * 5.5   # moving each side 5.5 inwards
    for hoek in (-90, 90):
        d = ""
        for r in (buiten, binnen):
            hoeken = [(110 + r * math.cos(math.radians(hoek + k * 120)),
                       80 + r * math.sin(math.radians(hoek + k * 120))) for k in range(3)]
            d += "M" + " L".join(f"{f(x)},{f(y)}" for x, y in hoeken) + " Z "
        v.pad(d.strip(), blauw, evenodd=True)
    return v


def nederland():
    v = Vlag(3, 2)
    strepen(v, ["#AE1C28", "#FFFFFF", "#21468B"])
    return v


def europa():
    # Hoist 2h = 100 units here: twelve stars on a circle of radius 1/3 of the
    # hoist, each star's points on a circle of radius 1/18; all upright.
    v = Vlag(150, 100)
    v.rect(0, 0, 150, 100, "#003399")
    for k in range(12):
        a = math.radians(k * 30)
        cx, cy = 75 + 100 / 3 * math.sin(a), 50 - 100 / 3 * math.cos(a)
        v.poly(ster(cx, cy, 100 / 18), "#FFCC00")
    return v


def turkije_maten(g=100.0):
    a = g / 2            # centre of the outer circle from the hoist
    b = g / 2            # diameter of the outer circle
    c = g / 16           # between the centres of outer and inner circle
    d = 2 * g / 5        # diameter of the inner circle
    e = g / 3            # hoist side of the inner circle to the star's circle
    ff = g / 4           # diameter of the star's circle
    binnen_x = a + c
    ster_x = binnen_x - d / 2 + e + ff / 2
    return dict(g=g, buiten=(a, b / 2), binnen=(binnen_x, d / 2), ster=(ster_x, ff / 2))


def turkije():
    m = turkije_maten()
    g = m["g"]
    v = Vlag(1.5 * g, g)
    rood, wit = "#E30A17", "#FFFFFF"
    v.rect(0, 0, 1.5 * g, g, rood)
    v.cirkel(m["buiten"][0], g / 2, m["buiten"][1], wit)
    v.cirkel(m["binnen"][0], g / 2, m["binnen"][1], rood)
    # one point of the star lies on the axis, towards the crescent
    v.poly(ster(m["ster"][0], g / 2, m["ster"][1], hoek=180), wit)
    return v


def usa():
    # Hoist A = 100: fly 190, 13 stripes, canton 76 wide over 7 stripes;
    # stars of diameter 6.16 in 9 rows (6, 5, 6, ...), spacing E = F = 5.4
    # vertically and G = H = 6.3 horizontally.
    v = Vlag(190, 100)
    rood, blauw = "#B22234", "#3C3B6E"
    for i in range(13):
        v.rect(0, i * 100 / 13, 190, 100 / 13, rood if i % 2 == 0 else "#FFFFFF")
    v.rect(0, 0, 76, 700 / 13, blauw)
    for rij in range(9):
        kolommen = range(1, 12, 2) if rij % 2 == 0 else range(2, 11, 2)
        for k in kolommen:
            v.poly(ster(k * 6.3, (rij + 1) * 5.4, 6.16 / 2), "#FFFFFF")
    return v


def engeland_delen():
    """The Union Flag in 60 x 30: St Andrew's white saltire 6 wide, St
    Patrick's red saltire 2 wide, counterchanged (in the hoist's upper quarter
    the broad white lies above the red), St George's cross 6 wide with a white
    border of 2."""
    wit = []
    for p, q in (((0, 0), (60, 30)), ((0, 30), (60, 0))):
        wit.append(knip(band(p, q, -3, 3), 0, 0, 60, 30))
    rood = []
    # Per quarter: the diagonal through it, and the side of it the red takes
    # (the red is offset 180-degree symmetrically, so turned flags look wrong).
    kwartieren = [
        ((0, 0, 30, 15), (0, 0), (60, 30), "onder"),   # hoist, top
        ((30, 15, 60, 30), (0, 0), (60, 30), "boven"),  # fly, bottom
        ((30, 0, 60, 15), (0, 30), (60, 0), "boven"),   # fly, top
        ((0, 15, 30, 30), (0, 30), (60, 0), "onder"),   # hoist, bottom
    ]
    for (x0, y0, x1, y1), p, q, kant in kwartieren:
        # band(): positive offsets lie on the left of p->q, which for lines
        # running right is the upper side on screen
        vanaf, tot = (0, 2) if kant == "boven" else (-2, 0)
        rood.append(knip(band(p, q, vanaf, tot), x0, y0, x1, y1))
    return wit, rood


def engeland():
    v = Vlag(60, 30)  # 1:2
    blauw, rood, wit = "#012169", "#C8102E", "#FFFFFF"
    v.rect(0, 0, 60, 30, blauw)
    witte, rode = engeland_delen()
    for p in witte:
        v.poly(p, wit)
    for p in rode:
        v.poly(p, rood)
    v.rect(25, 0, 10, 30, wit)
    v.rect(0, 10, 60, 10, wit)
    v.rect(27, 0, 6, 30, rood)
    v.rect(0, 12, 60, 6, rood)
    return v


def marokko_maten(h=600.0):
    r = 0.2115 * h                          # the star's points from the centre
    tak = 2 * r * math.sin(math.radians(72))  # one branch, point to point
    return r, tak, tak / 20                 # branch width: 1/20 of its length


def marokko():
    v = Vlag(900, 600)
    v.rect(0, 0, 900, 600, "#C1272D")
    r, _, breed = marokko_maten()
    hoeken = [(450 + r * math.cos(math.radians(-90 + k * 72)),
               300 + r * math.sin(math.radians(-90 + k * 72))) for k in range(5)]
    volgorde = [hoeken[(2 * k) % 5] for k in range(5)]  # the pentagram: every second point
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in volgorde) + " Z"
    v.delen.append(f'<path d="{d}" fill="none" stroke="#006233" stroke-width="{f(breed)}" '
                   f'stroke-linejoin="miter" stroke-miterlimit="10"/>')
    return v


def italie():
    v = Vlag(3, 2)
    strepen(v, ["#009246", "#FFFFFF", "#CE2B37"], horizontaal=False)
    return v


def spanje():
    # Red-yellow-red 1:2:1; the arms 2/5 of the height high, their axis half
    # the flag's height from the hoist. The arms are simplified: crown, shield
    # of the four old kingdoms with Granada, the two pillars.
    v = Vlag(750, 500)
    rood, geel = "#AA151B", "#F1BF00"
    strepen(v, [rood, geel, rood], maten=[1, 2, 1])
    cx, cy = 250, 255
    lijn = ' stroke="#5a3a00" stroke-width="2.5" stroke-linejoin="round"'
    # pillars of Hercules with their ribbons
    for px in (cx - 78, cx + 78):
        v.pad(f"M{px - 12},{cy - 62} h24 v6 h-4 v104 h6 v8 h-28 v-8 h6 v-104 h-4 Z", "#dcdcdc", extra=lijn)
        v.pad(f"M{px - 14},{cy - 70} h28 v8 h-28 Z", "#e8b400", extra=lijn)
        v.pad(f"M{px - 20},{cy - 8} Q{px},{cy - 16} {px + 20},{cy - 8} v14 Q{px},{cy - 2} {px - 20},{cy + 6} Z",
              "#c8102e", extra=lijn)
    # crown
    v.pad(f"M{cx - 40},{cy - 72} L{cx - 46},{cy - 100} L{cx - 26},{cy - 86} L{cx - 14},{cy - 108} "
          f"L{cx},{cy - 90} L{cx + 14},{cy - 108} L{cx + 26},{cy - 86} L{cx + 46},{cy - 100} "
          f"L{cx + 40},{cy - 72} Z", "#e8b400", extra=lijn)
    v.cirkel(cx, cy - 112, 6, "#e8b400")
    v.rect(cx - 42, cy - 76, 84, 8, "#c8102e")
    # shield: quarters, with a rounded base
    sx0, sx1, sy0, sy1 = cx - 46, cx + 46, cy - 66, cy + 72
    v.rect(sx0, sy0, 46, 50, "#c8102e")          # Castile
    v.rect(cx, sy0, 46, 50, "#ffffff")            # Leon
    v.rect(sx0, sy0 + 50, 46, 50, "#f1bf00")      # Aragon
    for k in range(4):
        v.rect(sx0 + 5 + k * 10.5, sy0 + 50, 5.2, 50, "#c8102e")
    v.rect(cx, sy0 + 50, 46, 50, "#c8102e")       # Navarre
    v.pad(f"M{cx + 8},{sy0 + 58} L{cx + 38},{sy0 + 92} M{cx + 38},{sy0 + 58} L{cx + 8},{sy0 + 92} "
          f"M{cx + 23},{sy0 + 56} V{sy0 + 94} M{cx + 6},{sy0 + 75} H{cx + 40}", "none",
          extra=' stroke="#f1bf00" stroke-width="4"')
    v.pad(f"M{sx0},{sy0 + 100} H{sx1} Q{sx1},{sy1} {cx},{sy1} Q{sx0},{sy1} {sx0},{sy0 + 100} Z", "#ffffff")
    v.ellips(cx, sy0 + 116, 8, 10, "#c8102e")     # Granada's pomegranate
    v.pad(f"M{cx},{sy0 + 106} q4,-8 10,-8 q-2,6 -10,8 Z", "#2e8b3a")
    # castle of Castile and lion of Leon
    bx, by = sx0 + 23, sy0 + 26
    v.pad(f"M{bx - 14},{by + 16} v-18 h6 v-6 h4 v6 h8 v-12 h-3 v-6 h4 v3 h4 v-3 h4 v6 h-3 v12 h8 v-6 h4 v6 "
          f"h6 v18 Z", "#f1bf00", extra=' stroke="#5a3a00" stroke-width="1.2"')
    v.rect(bx - 3, by + 6, 6, 10, "#2255aa")
    lx, ly = cx + 23, sy0 + 26
    leeuw = [(-4, -18), (4, -19), (6, -12), (4, -8), (8, 0), (11, 7), (8, 14), (10, 20), (4, 20), (2, 14),
             (-2, 20), (-8, 20), (-4, 10), (-6, 2), (-14, -1), (-14, -5), (-7, -4), (-11, -9), (-8, -12),
             (-11, -13), (-9, -18)]
    v.pad("M" + " L".join(f"{lx + x},{ly + y}" for x, y in leeuw) + " Z", "#7b2d8e",
          extra=' stroke="#4a1050" stroke-width="1.2" stroke-linejoin="round"')
    v.lijn(f"M{lx + 9},{ly + 8} C{lx + 18},{ly + 6} {lx + 17},{ly - 8} {lx + 12},{ly - 10}", "#7b2d8e", 2.4)
    v.pad(f"M{sx0},{sy0} H{sx1} V{sy0 + 100} Q{sx1},{sy1} {cx},{sy1} Q{sx0},{sy1} {sx0},{sy0 + 100} Z",
          "none", extra=lijn)
    # Bourbon oval in the centre
    v.ellips(cx, sy0 + 50, 13, 16, "#2255aa")
    v.pad(f"M{cx},{sy0 + 42} l3,6 -3,5 -3,-5 Z M{cx - 6},{sy0 + 55} l3,5 -3,4 -3,-4 Z "
          f"M{cx + 6},{sy0 + 55} l3,5 -3,4 -3,-4 Z", "#f1bf00")
    v.delen.append(f'<ellipse cx="{cx}" cy="{sy0 + 50}" rx="13" ry="16" fill="none" '
                   f'stroke="#c8102e" stroke-width="2.5"/>')
    return v


def luxemburg():
    v = Vlag(5, 3)
    strepen(v, ["#EA141D", "#FFFFFF", "#51ADDA"])
    return v


def rusland():
    v = Vlag(3, 2)
    strepen(v, ["#FFFFFF", "#0039A6", "#D52B1E"])
    return v


def ierland():
    v = Vlag(2, 1)
    strepen(v, ["#169B62", "#FFFFFF", "#FF883E"], horizontaal=False)
    return v


def oostenrijk():
    v = Vlag(3, 2)
    strepen(v, ["#C8102E", "#FFFFFF", "#C8102E"])
    return v


def griekenland():
    # Nine stripes, blue at top and bottom; the canton is a blue square over
    # the first five stripes with a white cross one stripe wide.
    v = Vlag(27, 18)
    blauw = "#0D5EAF"
    strepen(v, [blauw if i % 2 == 0 else "#FFFFFF" for i in range(9)])
    v.rect(0, 0, 10, 10, blauw)
    v.rect(4, 0, 2, 10, "#FFFFFF")
    v.rect(0, 4, 10, 2, "#FFFFFF")
    return v


def japan():
    v = Vlag(300, 200)
    v.rect(0, 0, 300, 200, "#FFFFFF")
    v.cirkel(150, 100, 60, "#BC002D")  # diameter 3/5 of the height
    return v


# Left half of the maple leaf, from the foot of the stem up to the top point,
# in a 4800-unit square centred on 0,0: straight steps ("l", dx, dy) and the
# rounded notches between the points ("a", dx, dy, radius). The right half is
# its mirror image.
ESDOORN_LINKS = [
    ("l", 45, -863), ("a", -111, -98, 95), ("l", -859, 151), ("l", 116, -320), ("a", -20, -73, 65),
    ("l", -941, -762), ("l", 212, -99), ("a", 34, -79, 65), ("l", -186, -572), ("l", 542, 115),
    ("a", 73, -38, 65), ("l", 105, -247), ("l", 423, 454), ("a", 111, -57, 65), ("l", -204, -1052),
    ("l", 327, 189), ("a", 91, -27, 65), ("l", 332, -652),
]


def esdoornblad():
    stappen = list(ESDOORN_LINKS)
    # the right half: the same steps in reverse order, mirrored left-right and
    # walked backwards
    for s in reversed(ESDOORN_LINKS):
        if s[0] == "l":
            stappen.append(("l", s[1], -s[2]))
        else:
            stappen.append(("a", s[1], -s[2], s[3]))
    x, y = -90, 2030
    d = [f"M{x},{y}"]
    hoekpunten = [(x, y)]
    for s in stappen:
        x, y = x + s[1], y + s[2]
        if s[0] == "l":
            d.append(f"L{x},{y}")
        else:
            d.append(f"A{s[3]},{s[3]} 0 0 0 {x},{y}")
        hoekpunten.append((x, y))
    d.append("Z")
    return " ".join(d), hoekpunten


def canada():
    # 1:2: red bands a quarter of the length each, a white square with the
    # eleven-point maple leaf.
    v = Vlag(9600, 4800)
    rood = "#D52B1E"
    v.rect(0, 0, 9600, 4800, "#FFFFFF")
    v.rect(0, 0, 2400, 4800, rood)
    v.rect(7200, 0, 2400, 4800, rood)
    d, _ = esdoornblad()
    v.delen.append(f'<g transform="translate(4800,2400)"><path d="{d}" fill="{rood}"/></g>')
    return v


def zweden():
    v = Vlag(16, 10)  # fields 5:2:9 across, 4:2:4 down
    v.rect(0, 0, 16, 10, "#006AA7")
    v.rect(5, 0, 2, 10, "#FECC02")
    v.rect(0, 4, 16, 2, "#FECC02")
    return v


def zwitserland():
    # Square; the cross arms are 6 wide and 7 long beyond the centre square.
    v = Vlag(32, 32)
    v.rect(0, 0, 32, 32, "#DA291C")
    v.rect(13, 6, 6, 20, "#FFFFFF")
    v.rect(6, 13, 20, 6, "#FFFFFF")
    return v


def tunesie():
    # White disc of diameter 1/2 of the height; red crescent open to the fly
    # around a red star whose one point faces the hoist.
    v = Vlag(120, 80)
    rood = "#E70013"
    v.rect(0, 0, 120, 80, rood)
    v.cirkel(60, 40, 20, "#FFFFFF")
    v.cirkel(60, 40, 15, rood)
    v.cirkel(64, 40, 12, "#FFFFFF")
    v.poly(ster(64, 40, 9, hoek=180), rood)
    return v


def portugal():
    # Green 2/5, red 3/5; the armillary sphere (diameter 1/2 of the height)
    # centred on the border, the shield on it. Simplified: the sphere's rings
    # and the shield with its seven castles and five blue escutcheons.
    v = Vlag(300, 200)
    v.rect(0, 0, 120, 200, "#006600")
    v.rect(120, 0, 180, 200, "#FF0000")
    cx, cy, r = 120, 100, 50
    geel = "#FFE000"
    omtrek = ' stroke="#3a2a00" stroke-width="1.2"'
    v.pad(f"M{cx - r},{cy} A{r},{r} 0 1 1 {cx + r},{cy} A{r},{r} 0 1 1 {cx - r},{cy} Z "
          f"M{cx - r + 6},{cy} A{r - 6},{r - 6} 0 1 0 {cx + r - 6},{cy} A{r - 6},{r - 6} 0 1 0 {cx - r + 6},{cy} Z",
          geel, evenodd=True, extra=omtrek)
    for rx, ry, hoek in ((r - 3, 9, 0), (r - 3, 9, -28), (15, r - 3, 0)):
        v.delen.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#3a2a00" '
                       f'stroke-width="7.5" transform="rotate({hoek} {cx} {cy})"/>')
        v.delen.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{geel}" '
                       f'stroke-width="5" transform="rotate({hoek} {cx} {cy})"/>')
    # shield: red border with castles, white field with five blue escutcheons
    w, h = 50, 58
    x0, y0 = cx - w / 2, cy - h / 2 - 2
    schild = lambda x, y, ww, hh: (f"M{f(x)},{f(y)} h{f(ww)} v{f(hh * 0.55)} "
                                   f"Q{f(x + ww)},{f(y + hh)} {f(x + ww / 2)},{f(y + hh)} "
                                   f"Q{f(x)},{f(y + hh)} {f(x)},{f(y + hh * 0.55)} Z")
    v.pad(schild(x0, y0, w, h), "#FF0000", extra=' stroke="#3a2a00" stroke-width="1.5"')
    v.pad(schild(x0 + 9, y0 + 9, w - 18, h - 18), "#FFFFFF")
    for tx, ty in ((x0 + 4.5, y0 + 4.5), (cx, y0 + 4.5), (x0 + w - 4.5, y0 + 4.5),
                   (x0 + 4.5, y0 + 24), (x0 + w - 4.5, y0 + 24), (x0 + 10, y0 + 46), (x0 + w - 10, y0 + 46)):
        v.pad(f"M{f(tx - 3)},{f(ty + 3)} v-4.6 h1.4 v1.4 h1.1 v-1.4 h1.4 v1.4 h1.1 v-1.4 h1.4 v4.6 Z", geel)
    for ex, ey in ((cx, y0 + 17), (cx - 9, y0 + 27), (cx, y0 + 27), (cx + 9, y0 + 27), (cx, y0 + 37)):
        v.pad(schild(ex - 3.8, ey - 4.5, 7.6, 9.5), "#003399")
        for dx, dy in ((-1.6, -2), (1.6, -2), (0, 0), (-1.6, 2), (1.6, 2)):
            v.cirkel(ex + dx, ey + dy - 0.3, 0.7, "#FFFFFF")
    return v


def denemarken():
    v = Vlag(37, 28)  # 12 + 4 + 21 across, 12 + 4 + 12 down
    v.rect(0, 0, 37, 28, "#C8102E")
    v.rect(12, 0, 4, 28, "#FFFFFF")
    v.rect(0, 12, 37, 4, "#FFFFFF")
    return v


VLAGGEN = {
    "duitsland": duitsland, "frankrijk": frankrijk, "belgie": belgie, "israel": israel,
    "nederland": nederland, "europa": europa, "turkije": turkije, "usa": usa,
    "engeland": engeland, "marokko": marokko, "italie": italie, "spanje": spanje,
    "luxemburg": luxemburg, "rusland": rusland, "ierland": ierland, "oostenrijk": oostenrijk,
    "griekenland": griekenland, "japan": japan, "canada": canada, "zweden": zweden,
    "zwitserland": zwitserland, "tunesie": tunesie, "portugal": portugal, "denemarken": denemarken,
}


# Official proportions, height : width.
VERHOUDING = {
    "duitsland": (3, 5), "frankrijk": (2, 3), "belgie": (13, 15), "israel": (8, 11), "nederland": (2, 3),
    "europa": (2, 3), "turkije": (2, 3), "usa": (10, 19), "engeland": (1, 2), "marokko": (2, 3),
    "italie": (2, 3), "spanje": (2, 3), "luxemburg": (3, 5), "rusland": (2, 3), "ierland": (1, 2),
    "oostenrijk": (2, 3), "griekenland": (2, 3), "japan": (2, 3), "canada": (1, 2), "zweden": (5, 8),
    "zwitserland": (1, 1), "tunesie": (2, 3), "portugal": (2, 3), "denemarken": (28, 37),
}


def controle():
    """Asserts the constructions that are easiest to get wrong."""
    for naam, maak in VLAGGEN.items():
        v = maak()
        h, b = VERHOUDING[naam]
        assert abs(v.b / v.h - b / h) < 1e-9, naam
    print(f"{len(VLAGGEN)} flags at their official proportions")
    # Turkey: the star's hoist-side point lies 0.0154 G beyond the line
    # through the crescent's tips.
    m = turkije_maten(1.0)
    (ax, ar), (bx, br) = m["buiten"], m["binnen"]
    # tips: the two circles intersect where x satisfies both equations
    tip_x = (ar ** 2 - br ** 2 + bx ** 2 - ax ** 2) / (2 * (bx - ax))
    ster_punt = m["ster"][0] - m["ster"][1]
    assert abs((tip_x - (bx - br)) - 279 / 800) < 1e-9, tip_x
    assert abs((tip_x - ster_punt) - 0.0154) < 0.0005, tip_x - ster_punt
    print(f"turkije: tips at {tip_x:.5f} G, star point at {ster_punt:.5f} G "
          f"({tip_x - ster_punt:.4f} G beyond the tips)")
    # USA: 50 stars, 9 rows of 6 and 5, inside the canton
    v = usa()
    sterren = [d for d in v.delen if d.startswith("<polygon")]
    assert len(sterren) == 50
    streep = [d for d in v.delen if d.startswith("<rect")][:13]
    assert sum('fill="#B22234"' in s for s in streep) == 7
    print("usa: 50 stars, 7 red and 6 white stripes, canton 0.76 x 7/13 of the hoist")
    # Europe: 12 stars
    assert sum(d.startswith("<polygon") for d in europa().delen) == 12
    # UK: the red of each quarter touches its diagonal and lies on the side
    # that a half turn maps onto the next quarter's red.
    _, rode = engeland_delen()
    midden = [(sum(p[0] for p in q) / len(q), sum(p[1] for p in q) / len(q)) for q in rode]
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = midden
    assert y1 > x1 / 2, "hoist top: red below the diagonal"
    assert abs(x1 + x2 - 60) < 1e-6 and abs(y1 + y2 - 30) < 1e-6, "half turn symmetry"
    assert abs(x3 + x4 - 60) < 1e-6 and abs(y3 + y4 - 30) < 1e-6
    assert y3 < (60 - x3) / 2, "fly top: red above the diagonal"
    print("engeland: red saltire counterchanged, point-symmetric, broad white uppermost at the hoist")
    # Canada: the leaf closes on itself, is symmetric and fits the white square
    _, hp = esdoornblad()
    assert hp[-1] == (90, 2030)
    xs, ys = [p[0] for p in hp], [p[1] for p in hp]
    assert max(map(abs, xs)) < 2400 and -2400 < min(ys) and max(ys) < 2400
    # the points of the leaf: convex corners sharper than 70 degrees (the stem's
    # corners are square)
    punten = 0
    rand = hp[:-1]
    for i in range(len(rand)):
        a, b, c = rand[i - 1], rand[i], rand[(i + 1) % len(rand)]
        v1, v2 = (a[0] - b[0], a[1] - b[1]), (c[0] - b[0], c[1] - b[1])
        hoek = math.degrees(math.acos((v1[0] * v2[0] + v1[1] * v2[1]) / math.hypot(*v1) / math.hypot(*v2)))
        bol = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]) > 0
        punten += bol and hoek < 70 and b[1] < 2000
    assert punten == 11, punten
    spiegel = all((-x, y) in hp for x, y in hp)
    assert spiegel
    print(f"canada: leaf {max(xs) - min(xs)} x {max(ys) - min(ys)} in the 4800 square, "
          f"mirror-symmetric, {punten} points")
    r, tak, breed = marokko_maten(1.0)
    print(f"marokko: star radius {r:.4f} h, branch {tak:.4f} h, width {breed:.4f} h (1/20 branch)")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if "--controle" in sys.argv:
        controle()
        return
    hier = os.path.dirname(os.path.abspath(__file__))
    doel = args[0] if args else os.path.join(hier, "..", "..", "content", "Beeld", "vlaggen")
    os.makedirs(doel, exist_ok=True)
    controle()
    for naam, maak in VLAGGEN.items():
        with open(os.path.join(doel, naam + ".svg"), "w", encoding="utf-8") as uit:
            uit.write(maak().svg())
    print(f"{len(VLAGGEN)} flags in {os.path.normpath(doel)}")


if __name__ == "__main__":
    main()
