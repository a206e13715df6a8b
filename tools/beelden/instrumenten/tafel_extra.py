# SPDX-License-Identifier: GPL-3.0-or-later
"""The twenty instruments shown only by the naming and family screens."""
import math
from stijl import *  # noqa: F401,F403

LAK = "#a4521f"            # violin varnish
LAK_DONKER = "#7e3a18"
BAMBOE = "#e3c16f"
BAMBOE2 = "#b8923e"
PAREL = "#fbf6e8"


def _p(x, y):
    return f"{x:.1f},{y:.1f}"


# ---------------------------------------------------------------- violin family

def _kast(s, L, Wu, Wc, Wl, dy=0.0):
    """Outline of a violin-family body in px: x from the centre line, y from the top of the body.

    Measures in cm; the curve is laid out on a violin (35.5 cm) and stretched to L."""
    k = L / 35.5
    hu, hc, hl = Wu / 2, Wc / 2, Wl / 2
    rechts = [
        ((0, 0), (hu * 0.55, 0), (hu, 1.8), (hu, 6.0)),
        ((hu, 6.0), (hu, 9.0), (hu - 0.3, 11.2), (hu - 0.7, 12.5)),        # upper corner
        ((hu - 0.7, 12.5), (hc + 1.4, 12.6), (hc, 13.9), (hc, 16.6)),      # C-bout
        ((hc, 16.6), (hc, 19.4), (hl - 3.0, 21.1), (hl - 1.2, 21.4)),      # lower corner
        ((hl - 1.2, 21.4), (hl - 0.8, 22.6), (hl, 23.6), (hl, 26.6)),
        ((hl, 26.6), (hl, 32.4), (hl * 0.55, 35.5), (0, 35.5)),
    ]

    def q(pt, sx=1):
        return _p(sx * pt[0] * s, (pt[1] * k + dy) * s)

    d = "M" + q(rechts[0][0])
    for a, b, c, e in rechts:
        d += f" C{q(b)} {q(c)} {q(e)}"
    for a, b, c, e in reversed(rechts):
        d += f" C{q(c, -1)} {q(b, -1)} {q(a, -1)}"
    return d + " Z"


def _strijker(s, m, kleur, kinsteun=True, eindpen=0.0):
    """A violin-family instrument seen from the front; origin at the top of the body, px = cm * s."""
    u = []
    L, hals, kop = m["L"], m["hals"], m["kop"]
    kast = _kast(s, L, m["Wu"], m["Wc"], m["Wl"])
    # the ribs show on one side: the deeper the instrument, the wider the band
    u.append(pad(kast, LAK_DONKER, 2.5, transform=f"translate({m['rib'] * s * 0.6:.1f},{m['rib'] * s * 0.12:.1f})"))
    if eindpen:
        u.append(pad(f"M0,{L * s} L0,{(L + eindpen) * s}", sw=5))
        u.append(pad(f"M0,{L * s} L0,{(L + eindpen) * s - 1}", sw=2.4, stroke=ZILVER))
    u.append(pad(kast, kleur, 2.8))
    u.append(pad(_kast(s, L - 1.0, m["Wu"] - 1.1, m["Wc"] - 1.1, m["Wl"] - 1.1, 0.5), "none", 1.1,
                 stroke="#5a2a10"))                                       # purfling
    k = L / 35.5
    hl = m["Wl"] / 2
    u.append(vlak(f"M{-hl * 0.75 * s:.1f},{25 * k * s:.1f} C{-hl * 0.8 * s:.1f},{31 * k * s:.1f} "
                  f"{-hl * 0.3 * s:.1f},{33.5 * k * s:.1f} {-hl * 0.1 * s:.1f},{33.6 * k * s:.1f} "
                  f"C{-hl * 0.5 * s:.1f},{32 * k * s:.1f} {-hl * 0.65 * s:.1f},{29 * k * s:.1f} "
                  f"{-hl * 0.75 * s:.1f},{25 * k * s:.1f} Z", "#c8733a"))
    # f-holes with their eyes
    for z in (-1, 1):
        a = (z * 2.3 * k * s, 14.8 * k * s)
        e = (z * 5.3 * k * s, 22.5 * k * s)
        u.append(pad(f"M{_p(*a)} C{_p(z * 5.0 * k * s, 16.4 * k * s)} {_p(z * 2.6 * k * s, 20.6 * k * s)} "
                     f"{_p(*e)}", sw=max(2.2, 0.55 * s)))
        u.append(cirkel(a[0], a[1], max(1.8, 0.5 * s), LIJN, 0))
        u.append(cirkel(e[0], e[1], max(2.0, 0.6 * s), LIJN, 0))
        for y in (18.4,):
            u.append(streep(z * 3.3 * k * s, y * k * s, z * 4.4 * k * s, y * k * s, LIJN, 1.2))
    # tailpiece with its gut to the end button
    st, bw = m["staart"], m["brugb"]
    u.append(pad(f"M{-bw * 0.48 * s:.1f},{st * s:.1f} L{bw * 0.48 * s:.1f},{st * s:.1f} "
                 f"L{bw * 0.24 * s:.1f},{(L - 1.4) * s:.1f} Q0,{(L - 0.8) * s:.1f} "
                 f"{-bw * 0.24 * s:.1f},{(L - 1.4) * s:.1f} Z", EBBEN, 2))
    u.append(cirkel(0, L * s, max(2.2, 0.5 * s), EBBEN, 1.5))
    if m.get("stemmers"):
        for i in range(m["stemmers"]):
            x = (-1.5 + i * 1.0) * bw / 4.1 * s if m["stemmers"] == 4 else 1.5 * bw / 4.1 * s
            u.append(cirkel(x, (st + 1.2 * bw / 4.1) * s, max(1.4, 0.35 * s), ZILVER, 1))
    if kinsteun:
        kx, ky = -(hl - 4.6) * s, (L - 2.4) * s
        u.append(pad(f"M{kx - 3.2 * s:.1f},{ky:.1f} C{kx - 3.2 * s:.1f},{ky - 2.4 * s:.1f} "
                     f"{kx + 3.0 * s:.1f},{ky - 2.4 * s:.1f} {kx + 3.0 * s:.1f},{ky + 0.2 * s:.1f} "
                     f"C{kx + 2.0 * s:.1f},{ky + 1.6 * s:.1f} {kx - 2.4 * s:.1f},{ky + 1.8 * s:.1f} "
                     f"{kx - 3.2 * s:.1f},{ky:.1f} Z", EBBEN, 2))
    # neck, fingerboard, pegbox with four pegs, scroll
    nb, eb = m["nutb"], m["toetsb"]
    t0, t1 = -hals * s, (-hals + m["toets"]) * s
    u.append(pad(f"M{-nb * 0.55 * s:.1f},{t0 - 1:.1f} L{nb * 0.55 * s:.1f},{t0 - 1:.1f} "
                 f"L{eb * 0.5 * s:.1f},{2:.1f} L{-eb * 0.5 * s:.1f},{2:.1f} Z", kleur, 2.2))
    kb = nb * 0.62 * s
    top = -(hals + kop) * s
    u.append(pad(f"M{-kb:.1f},{t0:.1f} L{-kb * 0.8:.1f},{top + kop * 0.34 * s:.1f} "
                 f"L{kb * 0.8:.1f},{top + kop * 0.34 * s:.1f} L{kb:.1f},{t0:.1f} Z", kleur, 2.2))
    u.append(pad(f"M{-kb * 0.45:.1f},{t0 - 2:.1f} L{-kb * 0.4:.1f},{top + kop * 0.4 * s:.1f} "
                 f"L{kb * 0.4:.1f},{top + kop * 0.4 * s:.1f} L{kb * 0.45:.1f},{t0 - 2:.1f} Z", "#3a1d0c", 1))
    pegs = []
    for i, (z, f) in enumerate(((-1, 0.18), (1, 0.28), (-1, 0.46), (1, 0.56))):
        y = t0 - kop * f * s
        xr = z * kb * (1 - f * 0.35)
        xk = xr + z * 2.4 * m["nutb"] / 2.4 * s * 0.9
        u.append(pad(f"M{xr:.1f},{y:.1f} L{xk:.1f},{y:.1f}", sw=3.6))
        u.append(pad(f"M{xr:.1f},{y:.1f} L{xk:.1f},{y:.1f}", sw=1.6, stroke=EBBEN_GLANS))
        u.append(ovaal(xk + z * 1.0 * s * nb / 2.4, y, max(3.2, 1.0 * s * nb / 2.4),
                       max(2.4, 0.75 * s * nb / 2.4), EBBEN, 1.6))
        pegs.append((z * kb * 0.3, y))
    r = max(5.0, kop * 0.2 * s)
    yc = top + r
    u.append(cirkel(0, yc, r, kleur, 2.2))
    u.append(pad(f"M0,{yc:.1f} m{-r * 0.45:.1f},0 a{r * 0.45:.1f},{r * 0.45:.1f} 0 1 1 "
                 f"{r * 0.45:.1f},{r * 0.45:.1f}", sw=1.5))
    u.append(pad(f"M{-nb * 0.5 * s:.1f},{t0:.1f} L{nb * 0.5 * s:.1f},{t0:.1f} L{eb * 0.5 * s:.1f},{t1:.1f} "
                 f"Q0,{t1 + 0.8 * s:.1f} {-eb * 0.5 * s:.1f},{t1:.1f} Z", EBBEN, 2))
    u.append(rechthoek(-nb * 0.5 * s, t0 - 1.5, nb * s, 2.5, "#f4ecd8", sw=0.8))
    # bridge, then the four strings from the pegs over the nut and bridge to the tailpiece
    yb = m["brug"] * s
    hb = max(6.5, 2.0 * s)
    u.append(pad(f"M{-bw * 0.5 * s:.1f},{yb:.1f} Q0,{yb - hb * 0.9:.1f} {bw * 0.5 * s:.1f},{yb:.1f} "
                 f"L{bw * 0.42 * s:.1f},{yb + hb * 0.6:.1f} L{-bw * 0.42 * s:.1f},{yb + hb * 0.6:.1f} Z",
                 SPAR, 1.8))
    nut = verdeel(-nb * 0.32 * s, nb * 0.32 * s, 4)
    brug = verdeel(-bw * 0.37 * s, bw * 0.37 * s, 4)
    staart = verdeel(-bw * 0.3 * s, bw * 0.3 * s, 4)
    volgorde = (2, 0, 1, 3)
    for i in range(4):
        yt = yb - hb * 0.9 + abs(brug[i]) * hb * 0.5 / (bw * 0.5 * s) - 1
        u.append(streep(nut[i], t0, brug[i], yt, SNAAR, 1.2))
        u.append(streep(brug[i], yt, staart[i], (st + 0.6) * s, SNAAR, 1.2))
        px, py = pegs[volgorde[i]]
        u.append(streep(nut[i], t0, px, py, SNAAR, 0.9))
    return u


def _strijkstok(lengte, s, kop=1.0):
    """A bow along +x: frog at 0, tip at lengte (px)."""
    b = []
    gat = max(4.0, 1.4 * s)
    dik = max(2.2, 0.55 * s)
    b.append(streep(4.0 * s, gat, lengte - 1.0 * s, gat, LIJN, dik + 2.4))
    b.append(streep(4.0 * s, gat, lengte - 1.0 * s, gat, "#f7f1dc", dik))
    b.append(pad(f"M{-1.5 * s:.1f},0 Q{lengte * 0.5:.1f},{gat * 0.8:.1f} {lengte:.1f},{-0.4 * s:.1f}",
                 "none", dik + 3.6))
    b.append(pad(f"M{-1.5 * s:.1f},0 Q{lengte * 0.5:.1f},{gat * 0.8:.1f} {lengte:.1f},{-0.4 * s:.1f}",
                 "none", dik + 0.6, stroke=HOUT3))
    # tip with its ivory plate
    b.append(pad(f"M{lengte - 2.0 * s:.1f},{-0.8 * s:.1f} L{lengte + 0.6 * s:.1f},{-1.1 * s:.1f} "
                 f"L{lengte + 0.6 * s:.1f},{gat + 1:.1f} L{lengte - 1.2 * s:.1f},{gat + 1:.1f} Z", HOUT3, 1.6))
    b.append(streep(lengte + 0.6 * s, -1.1 * s + 1, lengte + 0.6 * s, gat + 1, PAREL, 1.6))
    # frog with its pearl eye and silver ferrule, and the screw button
    hk = gat + max(3.0, 0.9 * s)
    b.append(pad(f"M{0.4 * s:.1f},{-0.5:.1f} L{4.4 * s:.1f},{-0.5:.1f} L{4.4 * s:.1f},{gat + 1:.1f} "
                 f"L{1.6 * s:.1f},{hk:.1f} L{0.4 * s:.1f},{hk:.1f} Z", EBBEN, 1.6))
    b.append(cirkel(1.9 * s, gat * 0.55, max(1.4, 0.45 * s), PAREL, 0.8))
    b.append(rechthoek(3.8 * s, gat - 1.5, max(2.0, 0.6 * s), 3.2, ZILVER, 0.5, 1))
    b.append(rechthoek(-2.4 * s, -max(2.0, 0.5 * s), 2.2 * s, max(4.0, 1.0 * s), ZILVER, 1, 1.4))
    return b


VIOOL = dict(L=35.5, Wu=16.8, Wc=11.2, Wl=20.8, hals=13.0, kop=9.5, toets=27.0, brug=19.5, staart=24.6,
             brugb=4.1, nutb=2.4, toetsb=4.2, rib=3.1, stemmers=1)
ALTVIOOL = dict(L=41.5, Wu=20.2, Wc=13.8, Wl=24.6, hals=14.5, kop=10.5, toets=30.5, brug=22.8, staart=28.6,
                brugb=4.6, nutb=2.6, toetsb=4.7, rib=4.0, stemmers=1)
CELLO = dict(L=75.5, Wu=34.5, Wc=23.5, Wl=44.0, hals=28.0, kop=20.0, toets=58.0, brug=41.0, staart=52.0,
             brugb=9.0, nutb=3.3, toetsb=6.6, rib=12.0, stemmers=4)

# violin and viola share one scale, so that the viola is visibly the larger of the two
SCHAAL_VIOOL = 2.9


def viool():
    s = SCHAAL_VIOOL
    u = [groep(_strijker(s, VIOOL, LAK), "translate(92,84) rotate(-14)")]
    u.append(groep(_strijkstok(75 * s, s), "translate(20,196) rotate(-50)"))
    return 180, 220, u


def _altsleutel():
    """A scrap of staff with the alto clef: the clef a viola reads and hardly any other instrument."""
    u = [rechthoek(0, 0, 36, 34, "#fbf6e8", 3, 2)]
    lijnen = [7 + i * 5 for i in range(5)]
    for y in lijnen:
        u.append(streep(3, y, 33, y, LIJN, 1))
    mid = lijnen[2]
    u.append(rechthoek(6, lijnen[0] - 2.5, 3.6, lijnen[4] - lijnen[0] + 5, LIJN, 0, 0))
    u.append(rechthoek(11, lijnen[0] - 2.5, 1.3, lijnen[4] - lijnen[0] + 5, LIJN, 0, 0))
    for z in (-1, 1):                     # the two bows of the C meet on the middle line: C4
        u.append(pad(f"M13,{mid} L16,{mid + z * 3.5} C26,{mid + z * 2} 27,{mid + z * 12.5} 19.5,{mid + z * 11.5}",
                     sw=2.2))
        u.append(cirkel(20, mid + z * 9.6, 2.4, LIJN, 0))
    return u


def altviool():
    s = SCHAAL_VIOOL
    u = [groep(_strijker(s, ALTVIOOL, "#93461b"), "translate(90,86) rotate(-12)")]
    u.append(groep(_strijkstok(74 * s, s), "translate(16,204) rotate(-51)"))
    # the clef tells a viola from a violin, which a drawing of the body alone cannot
    u.append(groep(_altsleutel(), "translate(4,6)"))
    return 180, 220, u


def cello():
    s = 1.42
    u = [groep(_strijker(s, CELLO, "#9c4d1e", kinsteun=False, eindpen=22), "translate(96,72) rotate(-8)")]
    u.append(groep(_strijkstok(72 * s, s), "translate(46,152) rotate(-26)"))
    return 180, 220, u


# ---------------------------------------------------------------- wind

def blokfluit():
    b = []
    HB, RING = "#e6b672", "#b5652a"
    # foot with its bell, body, head with the beak (mouth end up)
    b.append(pad("M-6.5,-34 L-9,-8 C-10,-3 -11,-1 -11,0 L11,0 C11,-1 10,-3 9,-8 L6.5,-34 Z", HB, 2.5))
    b.append(rechthoek(-8.5, -38, 17, 6, RING, 2, 2))
    b.append(pad("M-7.5,-38 L-6.5,-132 L6.5,-132 L7.5,-38 Z", HB, 2.5))
    b.append(streep(-3.5, -128, -4, -42, "#f3d29a", 2.5))
    b.append(rechthoek(-9.5, -140, 19, 9, RING, 2.5, 2))
    b.append(pad("M-9,-140 L-9.5,-186 C-9.5,-196 -7,-204 -5,-210 L5,-210 C7,-204 9.5,-196 9.5,-186 L9,-140 Z",
                 HB, 2.5))
    b.append(pad("M-5,-210 L5,-210 L4.5,-205 L-4.5,-205 Z", "#c98a45", 1.2))     # the beak's lip
    b.append(streep(-4.5, -184, -4.5, -146, "#f3d29a", 2.5))
    # window with the labium edge
    b.append(rechthoek(-5, -176, 10, 8, LIJN, 1, 1.2))
    b.append(pad("M-5,-168 L5,-168 L3.5,-160 L-3.5,-160 Z", "#c98a45", 1.2))
    # seven finger holes in front (a gap between the hands); the lowest, on the foot, is turned
    # towards the right little finger (the player's right is our left)
    for y in (-120, -108, -96, -80, -68, -56):
        b.append(cirkel(1, y, 3.0, "#3a2418", 1))
    b.append(ovaal(-2.5, -24, 2.6, 2.9, "#3a2418", 1))
    # the thumb hole at the back shows at the edge
    b.append(ovaal(-5.0, -125, 2.0, 3.6, "#3a2418", 0.8))
    return 180, 220, [groep(b, "translate(78,214) rotate(14)")]


def saxofoon():
    u = []
    m = MESSING
    # body, bow and bell branch as one brass outline
    u.append(pad("M62,46 L64,168 C64,214 146,214 144,168 L146,112 C148,90 162,72 176,60 "
                 "L122,58 C126,72 118,92 116,110 L114,168 C114,184 94,184 94,168 L80,46 Z", m, 3))
    u.append(vlak("M68,52 L70,166 C70,196 96,204 112,200 C90,198 76,190 76,166 L74,52 Z", MESSING_GLANS))
    # bell rim
    u.append(ovaal(149, 59, 27, 9, MESSING2, 2.8, transform="rotate(4 149 59)"))
    u.append(ovaal(149, 60, 21, 5.5, "#b98a1c", 1.5, transform="rotate(4 149 60)"))
    # neck and mouthpiece with ligature and reed
    u.append(buis("M71,48 C71,28 64,18 46,18", m, 6))
    u.append(pad("M46,13 L46,23 L30,22 C24,22 20,20 20,18 C20,15 24,13 30,13 Z", EBBEN, 2.2))
    u.append(rechthoek(34, 11.5, 6, 13, ZILVER, 1, 1.5))
    u.append(pad("M22,21 L44,22.5 L44,25 L24,24 Z", "#e8c07a", 1.2))
    u.append(pad("M66,32 C60,26 60,20 64,16", sw=2.2, stroke=ZILVER2))            # octave key
    # the key rods on the side of the body and the big cups with pads
    u.append(streep(86, 56, 90, 170, ZILVER2, 1.6))
    for y in (58, 74, 90, 108, 126, 144, 160):
        u.append(cirkel(88 + (y - 56) * 0.035, y, 5.5, MESSING2, 1.8))
        u.append(cirkel(88 + (y - 56) * 0.035, y, 3, "#8a5a3a", 0))
    # pearl touches for the fingers: three for each hand
    for y in (62, 78, 94, 120, 136, 152):
        u.append(cirkel(70, y, 4.2, PAREL, 1.8))
        u.append(cirkel(70, y, 5.8, "none", 1.2, stroke=MESSING2))
    # palm and side keys
    for y in (54, 100, 112):
        u.append(rechthoek(58, y, 6, 9, MESSING2, 2, 1.5))
    # low keys on the bow with their guard, and a brace to the bell branch
    for x, y in ((124, 180), (134, 168), (132, 150)):
        u.append(cirkel(x, y, 6, MESSING2, 1.8))
        u.append(cirkel(x, y, 3.2, "#8a5a3a", 0))
    u.append(pad("M112,192 C126,198 144,190 148,176", sw=2.2, stroke=MESSING2))
    u.append(buis("M94,124 L114,124", m, 3))
    return 180, 220, u


def panfluit():
    u = []
    n = 10
    x0, w = 26, 16
    top = 22
    # diatonic pipes: each a step shorter, the lengths follow the pitch
    stappen = [0, 2, 4, 5, 7, 9, 11, 12, 14, 16]
    for i in range(n):
        x = x0 + i * (w + 1.2)
        L = 140 * 2 ** (-stappen[i] / 12)
        u.append(rechthoek(x, top, w, L, BAMBOE, 4, 2.5))
        u.append(streep(x + 4, top + 6, x + 4, top + L - 6, "#f4dd9e", 2.5))
        for f in (0.55,):
            if L > 60:
                u.append(streep(x + 1, top + L * f, x + w - 1, top + L * f, BAMBOE2, 1.6))
        u.append(ovaal(x + w / 2, top + 1, w / 2 - 1, 3.2, "#6b4a1e", 1.8))
        u.append(ovaal(x + w / 2, top + 1.2, w / 2 - 3.5, 1.8, "#2f2010", 0))
    # two binding bands of cane across the pipes
    for y in (46, 64):
        x1 = x0 + n * (w + 1.2) - 1.2
        u.append(rechthoek(x0 - 4, y, x1 - x0 + 8, 7, "#8e5a3c", 3, 2))
        for i in range(n + 1):
            x = x0 + i * (w + 1.2) - 0.6
            u.append(streep(x, y + 1, x, y + 6, "#5a3a22", 1.2))
    return 220, 180, [groep(u, "rotate(-6 110 90)")]


# ---------------------------------------------------------------- plucked strings

def gitaar():
    u = []
    NUT, BRUG = 30, 178
    # body: no guard; the twelfth fret meets the body
    lijf = ("M90,104 C118,104 134,108 134,126 C134,142 124,146 125,154 C126,164 146,170 146,190 "
            "C146,210 118,216 90,216 C62,216 34,210 34,190 C34,170 54,164 55,154 C56,146 46,142 46,126 "
            "C46,108 62,104 90,104 Z")
    u.append(pad(lijf, SPAR, 3))
    u.append(pad(lijf, "none", 1.2, stroke=HOUT3, transform="translate(7.2,12.8) scale(0.92)"))
    # sound hole with a mosaic rosette
    cy = 138
    u.append(cirkel(90, cy, 20, "#7a3b22", 1.5))
    u.append(cirkel(90, cy, 17.5, "#f4ecd8", 0))
    for k in range(30):
        x, y = punt_op_cirkel(90, cy, 17.5, k * 12)
        u.append(cirkel(x, y, 1.6, (GROEN, ROOD, "#2b2d42")[k % 3], 0))
    u.append(cirkel(90, cy, 15, "#7a3b22", 1.2))
    u.append(cirkel(90, cy, 12.5, LIJN, 1.5))
    # tie-block bridge: saddle in front, the strings tied behind it
    u.append(pad(f"M62,{BRUG - 4} L118,{BRUG - 4} L118,{BRUG + 11} L62,{BRUG + 11} Z", HOUT3, 2))
    u.append(rechthoek(72, BRUG - 1, 36, 3, "#f4f1ea", 0.5, 1))
    u.append(rechthoek(70, BRUG + 4, 40, 6, "#9a6a3c", 1, 1.2))
    # wide flat neck, fingerboard without dots, ending at the rosette
    u.append(rechthoek(79, NUT, 22, 76, HOUT2, 0, 2.5))
    u.append(rechthoek(79.5, NUT + 2, 21, 86, "#4a3028", 0, 1.5))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 19)
    for y in f[1:]:
        if y < 117:
            u.append(streep(79.5, y, 100.5, y, ZILVER2, 1.3))
    # slotted headstock: two slots with rollers, tuner knobs at the sides
    u.append(pad(f"M78,{NUT} L76,7 C80,2 86,6 90,3.5 C94,6 100,2 104,7 L102,{NUT} Z", HOUT3))
    rollen = (10, 17, 24)
    for x in (81, 94):
        u.append(rechthoek(x, 6, 5, 22, "#2f2420", 2.5, 1.5))
        for y in rollen:
            u.append(rechthoek(x - 0.5, y - 1.5, 6, 3, "#f4ecd8", 1, 0.8))
    for y in rollen:
        u.append(pad(f"M76.5,{y} L69,{y}", sw=2))
        u.append(ovaal(65, y, 4.5, 3, "#f4ecd8", 1.8))
        u.append(pad(f"M103.5,{y} L111,{y}", sw=2))
        u.append(ovaal(115, y, 4.5, 3, "#f4ecd8", 1.8))
    u.append(rechthoek(78, NUT - 1, 24, 3, "#f4f1ea", sw=1))
    # three wound bass strings, three clear nylon trebles
    nut = verdeel(81, 99, 6)
    brug = verdeel(76, 104, 6)
    for i in range(6):
        kleur, dik = (("#c8ccd6", 1.6) if i < 3 else ("#fffdf4", 1.3))
        u.append(streep(nut[i], NUT + 1, brug[i], BRUG + 6, kleur, dik))
        y = rollen[i] if i < 3 else rollen[5 - i]
        x = 83.5 if i < 3 else 96.5
        u.append(streep(nut[i], NUT + 1, x, y, kleur, 1))
        u.append(pad(f"M{brug[i] - 1.5:.1f},{BRUG + 7} q1.5,3 3,0", sw=1, stroke=kleur))
    return 180, 220, u


def elektrischegitaar():
    u = []
    NUT, BRUG = 40, 192
    LAKB = "#3f77c9"
    u.append(pad("M78,126 C72,114 62,98 50,98 C38,98 36,112 40,126 C44,140 42,148 34,160 "
                 "C24,174 24,200 42,210 C60,219 120,219 138,210 C156,200 156,176 148,164 "
                 "C141,153 137,145 139,135 C141,124 148,114 138,110 C128,106 114,118 104,128 Z", LAKB, 3))
    u.append(vlak("M44,112 C44,104 50,102 54,106 C50,110 48,118 50,128 C46,124 44,118 44,112 Z", "#8fb4ea"))
    # white scratch plate, three single-coil pickups, volume and tone knobs, selector
    u.append(pad("M78,130 L104,130 C112,130 116,138 114,148 C112,158 126,164 132,172 C138,182 136,196 "
                 "126,200 C114,204 106,194 100,196 L76,204 C64,206 54,196 58,184 C62,172 74,168 74,156 "
                 "C74,146 72,132 78,130 Z", "#f7f5ef", 2))
    for y, hoek in ((152, 0), (168, 0), (184, 8)):
        u.append(rechthoek(75, y - 4, 30, 8, WIT, 4, 1.8, transform=f"rotate({hoek} 90 {y})"))
        for x in verdeel(79.5, 100.5, 6):
            u.append(cirkel(x, y, 1.1, "#7d8695", 0, transform=f"rotate({hoek} 90 {y})"))
    for x, y in ((116, 176), (122, 188), (126, 176)):
        u.append(cirkel(x, y, 4.6, WIT, 1.8))
        u.append(streep(x, y - 3.8, x, y - 1.6, LIJN, 1))
    u.append(pad("M108,160 L116,168", sw=2.4))
    u.append(rechthoek(112, 164, 6, 5, WIT, 1, 1.4))
    u.append(cirkel(146, 194, 3.2, ZILVER, 1.6))                                       # jack
    # bridge plate with six saddles
    u.append(rechthoek(76, BRUG - 5, 28, 14, ZILVER, 2, 2))
    for x in verdeel(79, 101, 6):
        u.append(rechthoek(x - 1.6, BRUG - 3, 3.2, 5, "#b9c1cc", 0.5, 0.8))
    # neck and rosewood fingerboard with dots
    u.append(rechthoek(81, NUT, 18, 100, "#f0c987", 0, 2.5))
    u.append(rechthoek(81.5, NUT + 2, 17, 106, "#5a3222", 0, 1.5))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 21)
    for y in f[1:]:
        u.append(streep(81.5, y, 98.5, y, ZILVER2, 1.2))
    for n in (3, 5, 7, 9, 15, 17, 19, 21):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.5, "#f4f1ea", 0.6))
    y12 = (f[11] + f[12]) / 2
    u.append(cirkel(86, y12, 1.5, "#f4f1ea", 0.6))
    u.append(cirkel(94, y12, 1.5, "#f4f1ea", 0.6))
    # headstock with six tuners in a row
    u.append(pad(f"M81,{NUT} L79,6 C79,1 84,-1 90,1 L102,5 C109,7 110,14 104,17 L100,20 L99,{NUT} Z", "#f0c987"))
    posten = [NUT - 4 - i * 6 for i in range(6)]
    for y in posten:
        u.append(pad(f"M80,{y} L72,{y}", sw=2))
        u.append(ovaal(68, y, 4, 2.6, ZILVER, 1.8))
    u.append(rechthoek(81, NUT - 1, 18, 3, "#f4f1ea", sw=1))
    nut = verdeel(83.5, 96.5, 6)
    brug = verdeel(79, 101, 6)
    for i in range(6):
        u.append(streep(nut[i], NUT + 1, brug[i], BRUG, SNAAR, 1.5 - i * 0.12))
        u.append(streep(nut[i], NUT + 1, 85, posten[i], SNAAR, 0.9))
        u.append(cirkel(85, posten[i], 1.8, ZILVER, 0.9))
    return 180, 220, [groep(u, "translate(90,110) scale(0.98) translate(-90,-110)")]


def ukelele():
    u = []
    NUT, BRUG = 54, 166
    lijf = ("M90,110 C108,110 118,116 118,132 C118,144 110,148 112,156 C114,166 126,170 126,186 "
            "C126,202 110,208 90,208 C70,208 54,202 54,186 C54,170 66,166 68,156 C70,148 62,144 62,132 "
            "C62,116 72,110 90,110 Z")
    u.append(pad(lijf, "#c27a3a", 3))
    u.append(pad(lijf, "none", 1.2, stroke="#7a3b22", transform="translate(7.2,12.7) scale(0.92)"))
    u.append(vlak("M68,176 C66,188 70,198 80,202 C72,196 70,186 72,176 Z", "#e0a166"))
    u.append(cirkel(90, 136, 12, "none", 3, stroke="#7a3b22"))
    u.append(cirkel(90, 136, 9.5, LIJN, 2))
    u.append(pad(f"M72,{BRUG - 3} L108,{BRUG - 3} L106,{BRUG + 6} L74,{BRUG + 6} Z", HOUT3, 2))
    u.append(rechthoek(78, BRUG - 2, 24, 2.5, "#f4f1ea", 0.5, 0.8))
    # neck with twelve frets to the body
    u.append(rechthoek(82, NUT, 16, 60, HOUT2, 0, 2.5))
    u.append(rechthoek(82.5, NUT + 2, 15, 66, "#5a3222", 0, 1.5))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 14)
    for y in f[1:]:
        if y < 123:
            u.append(streep(82.5, y, 97.5, y, ZILVER2, 1.2))
    for n in (5, 7, 10):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.4, "#f4f1ea", 0.6))
    # head with two tuners each side
    u.append(pad(f"M82,{NUT} L79,28 Q90,20 101,28 L98,{NUT} Z", HOUT3))
    for y in (34, 46):
        u.append(pad(f"M80,{y} L72,{y}", sw=2))
        u.append(ovaal(68, y, 4.2, 3, "#f4f1ea", 1.6))
        u.append(pad(f"M100,{y} L108,{y}", sw=2))
        u.append(ovaal(112, y, 4.2, 3, "#f4f1ea", 1.6))
    u.append(rechthoek(82, NUT - 1, 16, 3, "#f4f1ea", sw=1))
    nut = verdeel(85, 95, 4)
    brug = verdeel(81, 99, 4)
    pen = ((83, 46), (83, 34), (97, 34), (97, 46))
    for i in range(4):
        u.append(streep(nut[i], NUT + 1, brug[i], BRUG, "#fffdf4", 1.3))
        u.append(streep(nut[i], NUT + 1, pen[i][0], pen[i][1], "#fffdf4", 1))
        u.append(cirkel(pen[i][0], pen[i][1], 1.6, ZILVER, 0.8))
    return 180, 220, u


def koto():
    b = []
    L, W = 98, 32            # half length, half width of the top
    # the long body: near side, top with grain, two ends
    b.append(pad(f"M{-L},{W} L{L},{W} L{L},{W + 8} L{-L},{W + 8} Z", HOUT3, 2.5))
    b.append(pad(f"M{-L},{-W + 2} Q0,{-W - 6} {L},{-W + 2} L{L},{W} L{-L},{W} Z", "#d9a066", 2.8))
    for y in (-10, 2, 14):
        b.append(pad(f"M{-L + 14},{y} Q-20,{y - 4} {L - 14},{y + 1}", sw=1, stroke="#c28448"))
    for x0, x1 in ((-L, -L + 16), (L - 22, L)):
        b.append(pad(f"M{x0},{-W + 2} L{x1},{-W + 0.5} L{x1},{W + 8} L{x0},{W + 8} Z", "#6b3a22", 2.2))
        b.append(streep(x0 + 3, -W + 6, x0 + 3, W + 4, MESSING, 1.5))
    # fixed bridges near both ends
    b.append(rechthoek(L - 30, -W + 1, 5, 2 * W - 2, "#f4ecd8", 1, 1.5))
    b.append(rechthoek(-L + 18, -W + 1, 4, 2 * W - 2, "#f4ecd8", 1, 1.5))
    # thirteen strings, each with its own movable bridge
    ys = verdeel(-W + 4, W - 3, 13)
    for y in ys:
        b.append(streep(-L + 16, y, L - 26, y, "#fbf8ee", 1.1))
    for i, y in enumerate(ys):
        x = -46 + i * 8 + (7 if i % 3 == 1 else 0)
        b.append(pad(f"M{x - 3.5},{y + 5} L{x - 1.2},{y - 5} L{x + 1.2},{y - 5} L{x + 3.5},{y + 5} Z",
                     "#fbf8ee", 1.3))
        b.append(streep(x - 3, y + 4.5, x + 3, y + 4.5, "#b9b4a6", 1.5))
    return 220, 180, [groep(b, "translate(110,90) rotate(-22)")]


# ---------------------------------------------------------------- percussion

def grotetrom():
    u = []
    cx, cy, rx, ry, diep = 84, 86, 54, 70, 58
    # stand: a frame on wheels holding the drum upright
    u.append(pad("M40,160 L40,172 M150,160 L150,172", sw=6))
    u.append(rechthoek(30, 150, 140, 10, "#7d8695", 3, 2.5))
    for x in (40, 150):
        u.append(cirkel(x, 172, 6, "#3a3b48", 2))
    u.append(pad(f"M{cx + diep - 30},{cy - 24} L{cx + diep - 30},150 M{cx + 10},150 L{cx + 10},{cy + 40}", sw=5))
    # shell seen from the side, back head just visible
    u.append(ovaal(cx + diep, cy, rx, ry, HOUT3, 3))
    u.append(rechthoek(cx, cy - ry, diep, 2 * ry, HOUT2, 0, 0))
    u.append(streep(cx, cy - ry, cx + diep, cy - ry, LIJN, 3))
    u.append(streep(cx, cy + ry, cx + diep, cy + ry, LIJN, 3))
    u.append(vlak(f"M{cx + 4},{cy - ry + 10} L{cx + diep},{cy - ry + 10} L{cx + diep},{cy - ry + 20} "
                  f"L{cx + 4},{cy - ry + 20} Z", "#d08a52"))
    # tension rods between both hoops
    for f in (-0.8, -0.4, 0, 0.4, 0.8):
        y = cy + f * ry
        xf = cx + rx * math.sqrt(1 - f * f)
        u.append(streep(xf - 4, y, xf + diep - 2, y, "#7d8695", 2.5))
        u.append(rechthoek(xf + diep / 2 - 6, y - 4, 12, 8, ZILVER, 2, 1.8))
    # front head in its hoop
    u.append(ovaal(cx, cy, rx + 4, ry + 4, ROOD, 3))
    u.append(ovaal(cx, cy, rx - 3, ry - 3, VEL, 2))
    u.append(ovaal(cx, cy, rx - 12, ry - 14, "none", 1.2, stroke="#e0d6bc"))
    u.append(vlak(f"M{cx - 34},{cy - 40} C{cx - 24},{cy - 56} {cx - 8},{cy - 62} {cx + 6},{cy - 62} "
                  f"C{cx - 10},{cy - 56} {cx - 22},{cy - 48} {cx - 30},{cy - 36} Z", WIT))
    # the soft mallet: a thick wool head on a stick
    u.append(pad("M196,170 L112,96", "none", 8))
    u.append(pad("M196,170 L112,96", "none", 4.5, stroke=HOUT))
    u.append(ovaal(102, 88, 20, 16, "#f1ece0", 2.5, transform="rotate(40 102 88)"))
    u.append(ovaal(96, 82, 7, 4.5, WIT, 0, transform="rotate(40 96 82)"))
    return 220, 180, u


def klokkenspel():
    u = []
    # open case lined with felt
    u.append(rechthoek(6, 14, 208, 136, "#3a3b48", 6, 3))
    u.append(rechthoek(14, 28, 192, 118, "#9c2f3a", 3, 2))
    for y in (40, 66, 92, 132):
        u.append(rechthoek(16, y, 188, 4, "#6e1f28", 1, 0))
    n = 15
    x0, x1 = 20, 200
    b = (x1 - x0) / n
    # naturals in front, sharps behind; steel bars, shorter to the right
    for i in (0, 1, 3, 4, 5, 7, 8, 10, 11, 12):
        x = x0 + (i + 1) * b - b * 0.4
        L = 36 - i * 0.9
        y = 53 - L / 2
        u.append(rechthoek(x, y, b * 0.8, L, ZILVER, 1.5, 2))
        u.append(streep(x + 2.5, y + 3, x + 2.5, y + L - 3, WIT, 1.5))
        for yy in (y + L * 0.22, y + L * 0.78):
            u.append(cirkel(x + b * 0.4, yy, 1.2, "#7d8695", 0))
    for i in range(n):
        x = x0 + i * b + b * 0.1
        L = 66 - i * 1.6
        y = 112 - L / 2
        u.append(rechthoek(x, y, b * 0.8, L, ZILVER, 1.5, 2))
        u.append(streep(x + 2.5, y + 3, x + 2.5, y + L - 3, WIT, 1.5))
        for yy in (y + L * 0.22, y + L * 0.78):
            u.append(cirkel(x + b * 0.4, yy, 1.2, "#7d8695", 0))
    # two mallets with small hard heads
    for d, (kx, ky) in (("M122,168 L208,146", (118, 169)), ("M102,160 L198,134", (98, 161))):
        u.append(pad(d, "none", 5))
        u.append(pad(d, "none", 2.5, stroke=HOUT))
        u.append(cirkel(kx, ky, 5.5, GEEL, 2))
    return 220, 180, u


def _staafspel(staaf, staaf2, buis_kleur, lengtes, aantal, breed, rail=HOUT2):
    """Frame, two rows of bars seen a little from above, resonators below (px, landscape)."""
    u = []
    x0, x1 = 12, 208
    # frame: end boards, legs with wheels, a stretcher
    for x in (x0 - 2, x1 - 8):
        u.append(rechthoek(x, 38, 10, 120, HOUT3, 2, 2.5))
        u.append(cirkel(x + 5, 166, 6, "#3a3b48", 2))
    u.append(rechthoek(x0, 140, x1 - x0, 7, HOUT3, 1, 2))
    breedtes = [breed[0] + (breed[1] - breed[0]) * i / (aantal - 1) for i in range(aantal)]
    gat = (x1 - x0 - 8 - sum(breedtes)) / (aantal - 1)
    xs = []
    x = x0 + 4
    for w in breedtes:
        xs.append((x, w))
        x += w + gat
    # resonators behind the front bars: long in the bass, short in the treble
    for i, (x, w) in enumerate(xs):
        L = lengtes(i / (aantal - 1))
        u.append(rechthoek(x + 1.5, 84, w - 3, L, buis_kleur, 2, 2))
        u.append(streep(x + 4, 88, x + 4, 82 + L - 4, "#ffffff", 1.5, stroke_opacity="0.45"))
    u.append(rechthoek(x0, 76, x1 - x0, 8, HOUT2, 1, 2.5))
    # back row: sharps over the gaps
    for i in range(aantal - 1):
        if (i % 7) in (2, 6):
            continue
        x, w = xs[i]
        xm = x + w + gat / 2
        u.append(rechthoek(xm - w * 0.42, 40, w * 0.84, 14, staaf2, 1.5, 1.8))
        u.append(rechthoek(xm - w * 0.42, 54, w * 0.84, 4, staaf, 0.5, 1.5))
    u.append(rechthoek(x0, 56, x1 - x0, 6, rail, 1, 2))
    # front row: naturals
    for x, w in xs:
        u.append(rechthoek(x, 58, w, 16, staaf2, 1.5, 1.8))
        u.append(rechthoek(x, 72, w, 5, staaf, 0.5, 1.5))
        u.append(streep(x + 2.5, 61, x + w - 2.5, 61, "#ffffff", 1.2, stroke_opacity="0.5"))
    return u, xs


def marimba():
    # rosewood bars, the resonators reach nearly to the floor in the bass
    u, xs = _staafspel("#7a3b22", "#a65a30", MESSING2, lambda t: 62 * (1 - t) ** 1.4 + 14, 13, (16.5, 11))
    # two yarn mallets
    for d, (kx, ky) in (("M176,20 L124,52", (120, 54)), ("M196,28 L150,56", (146, 58))):
        u.append(pad(d, "none", 5.5))
        u.append(pad(d, "none", 2.5, stroke=HOUT))
        u.append(cirkel(kx, ky, 7, "#6c4bb6", 2))
        u.append(pad(f"M{kx - 5},{ky - 2} Q{kx},{ky + 3} {kx + 5},{ky - 2}", sw=1, stroke="#b9a3ea"))
    return 220, 180, u


def vibrafoon():
    u, xs = _staafspel("#a9b2be", ZILVER, MESSING, lambda t: 50, 13, (13.5, 12.5), rail="#a8323c")
    # the fans on their shaft at the top of the resonators, driven by the motor
    u.append(streep(14, 88, 206, 88, "#4a4d5e", 2.5))
    for x, w in xs:
        u.append(ovaal(x + w / 2, 88, w / 2 - 3, 1.8, "#8a93a3", 1))
    u.append(streep(199, 112, 206, 88, LIJN, 1.6))
    u.append(cirkel(206, 88, 3, ZILVER, 1.2))
    u.append(rechthoek(188, 110, 22, 16, "#3a3b48", 3, 2))
    u.append(cirkel(199, 118, 3.5, ZILVER, 1.2))
    # damper bar of felt along the bars, the pedal that lifts it
    u.append(pad("M110,147 L110,164", sw=4))
    u.append(pad("M98,166 L126,162 L128,170 L98,172 Z", "#4a4d5e", 2))
    # two cord mallets
    for d, (kx, ky) in (("M176,20 L124,52", (120, 54)), ("M196,28 L150,56", (146, 58))):
        u.append(pad(d, "none", 5.5))
        u.append(pad(d, "none", 2.5, stroke="#e9c48b"))
        u.append(cirkel(kx, ky, 7, "#3d7be0", 2))
    return 220, 180, u


def conga():
    u = []
    cx, top, rx, ry = 90, 24, 40, 11
    # staved barrel body: widest a third of the way down
    romp = (f"M{cx - rx},{top} C{cx - rx - 22},{top + 70} {cx - rx - 8},{top + 140} {cx - 34},{top + 178} "
            f"A34,9 0 0 0 {cx + 34},{top + 178} C{cx + rx + 8},{top + 140} {cx + rx + 22},{top + 70} {cx + rx},{top} Z")
    u.append(pad(romp, "#b5652a", 3))
    for f in (-0.7, -0.35, 0, 0.35, 0.7):
        xm = cx + f * (rx + 14)
        u.append(pad(f"M{cx + f * rx:.1f},{top + ry * math.sqrt(1 - f * f):.1f} "
                     f"Q{xm + f * 14:.1f},{top + 100} {cx + f * 34:.1f},{top + 178 + 9 * math.sqrt(1 - f * f):.1f}",
                     sw=1.3, stroke="#7a3b22"))
    u.append(vlak(f"M{cx - rx + 4},{top + 14} C{cx - rx - 10},{top + 70} {cx - rx + 2},{top + 140} "
                  f"{cx - 30},{top + 174} L{cx - 22},{top + 176} C{cx - rx + 14},{top + 140} "
                  f"{cx - rx + 2},{top + 70} {cx - rx + 14},{top + 14} Z", "#d58a4e"))
    # a painted band round the belly
    y, h = top + 96, 8
    u.append(pad(f"M{cx - 55},{y} Q{cx},{y + 14} {cx + 55},{y} L{cx + 55},{y + h} "
                 f"Q{cx},{y + 14 + h} {cx - 55},{y + h} Z", "#f4c542", 2))
    # side plates with tension rods down from the rim
    for f in (-0.85, -0.3, 0.3, 0.85):
        x = cx + f * rx
        dy = ry * math.sqrt(1 - f * f)
        xb = cx + f * (rx + 12)
        u.append(streep(x, top + dy + 4, xb, top + dy + 34, "#7d8695", 3))
        u.append(rechthoek(xb - 4, top + dy + 30, 8, 18, ZILVER, 3, 1.8))
    u.append(ovaal(cx, top, rx, ry, VEL, 2.5))
    u.append(ovaal(cx, top, rx - 7, ry - 3, "none", 1, stroke="#e0d6bc"))
    u.append(pad(rand_band(cx, top - 2, rx + 3, ry + 1.5, 9), ZILVER))
    u.append(pad(f"M{cx - 32},{top + 178} A32,8 0 0 0 {cx + 32},{top + 178}", sw=4, stroke="#7d8695"))
    return 180, 220, u


def _bekken(cx, cy, rx, ry, hoek=0):
    b = [ovaal(0, 0, rx, ry, MESSING, 2.2),
         ovaal(0, 0, rx * 0.6, ry * 0.6, "none", 1, stroke=MESSING2),
         ovaal(0, -ry * 0.2, rx * 0.2, ry * 0.55, MESSING2, 1.5),
         cirkel(0, -ry * 0.5, 1.6, ZILVER2, 0.8)]
    return groep(b, f"translate({cx},{cy}) rotate({hoek})")


def drumstel():
    u = []
    SCHAAL = "#c23a48"
    # cymbal stands (behind the drums)
    u.append(pad("M40,46 L44,170 M43,150 L34,172 M43,150 L54,172", sw=2.5, stroke="#6f7888"))
    u.append(pad("M188,50 L182,170 M184,150 L172,172 M184,150 L196,172", sw=2.5, stroke="#6f7888"))
    u.append(_bekken(44, 42, 30, 7, -8))
    u.append(_bekken(186, 50, 30, 7, 10))
    # hi-hat: two cymbals on a rod, pedal on the floor
    u.append(pad("M22,84 L22,168 M22,150 L12,172 M22,150 L32,172", sw=2.5, stroke="#6f7888"))
    u.append(pad("M14,172 L28,166", sw=3.5))
    u.append(_bekken(22, 86, 19, 4.5))
    u.append(_bekken(22, 82, 19, 4.5))
    # bass drum seen from the front, with its spurs
    u.append(pad("M74,150 L60,174 M146,150 L160,174", sw=3.5, stroke="#6f7888"))
    u.append(cirkel(110, 128, 46, SCHAAL, 3))
    u.append(cirkel(110, 128, 40, VEL, 2))
    u.append(cirkel(110, 128, 40, "none", 2.5, stroke="#f4f4f4"))
    u.append(cirkel(110, 128, 26, "none", 3.5, stroke=SCHAAL))
    for k in range(10):
        x, y = punt_op_cirkel(110, 128, 43, k * 36 + 18)
        u.append(cirkel(x, y, 2.2, ZILVER, 1))
    # two toms mounted on the bass drum
    for tx, ty, rx in ((86, 70, 18), (134, 68, 20)):
        u.append(pad(f"M{tx},{ty + 20} L110,86", sw=3.5, stroke="#6f7888"))
        u.append(pad(f"M{tx - rx},{ty} L{tx - rx},{ty + 18} A{rx},{rx * 0.32} 0 0 0 {tx + rx},{ty + 18} "
                     f"L{tx + rx},{ty} Z", SCHAAL))
        u.append(ovaal(tx, ty, rx, rx * 0.32, VEL, 2.2))
        u.append(pad(rand_band(tx, ty - 1, rx + 1.5, rx * 0.32 + 1, 4), ZILVER, 1.6))
    # floor tom on three legs
    fx, fy, frx = 178, 108, 24
    u.append(pad(f"M{fx - 18},{fy + 40} L{fx - 24},{fy + 64} M{fx + 18},{fy + 40} L{fx + 24},{fy + 64}", sw=3,
                 stroke="#6f7888"))
    u.append(pad(f"M{fx - frx},{fy} L{fx - frx},{fy + 44} A{frx},8 0 0 0 {fx + frx},{fy + 44} L{fx + frx},{fy} Z",
                 SCHAAL))
    u.append(ovaal(fx, fy, frx, 8, VEL, 2.2))
    u.append(pad(rand_band(fx, fy - 1, frx + 1.5, 9, 5), ZILVER, 1.6))
    # snare drum on its stand, in front on the left
    sx, sy, srx = 50, 120, 24
    u.append(pad(f"M{sx},{sy + 24} L{sx},{sy + 34} L{sx - 14},{sy + 52} M{sx},{sy + 34} L{sx + 12},{sy + 52}",
                 sw=3, stroke="#6f7888"))
    u.append(pad(f"M{sx - srx},{sy} L{sx - srx},{sy + 16} A{srx},7 0 0 0 {sx + srx},{sy + 16} L{sx + srx},{sy} Z",
                 ZILVER))
    for f in (-0.6, 0, 0.6):
        x = sx + f * srx
        u.append(rechthoek(x - 2, sy + 6, 4, 8, "#7d8695", 1, 1))
    u.append(ovaal(sx, sy, srx, 7, VEL, 2.2))
    u.append(pad(rand_band(sx, sy - 1, srx + 1.5, 8, 4), ZILVER, 1.6))
    # sticks on the snare
    for d in ("M30,122 L80,104", "M34,110 L84,122"):
        u.append(pad(d, "none", 5.5))
        u.append(pad(d, "none", 2.8, stroke=HOUT))
    # drawn from the drummer's seat, shown from the audience: hi-hat and snare on our right
    return 220, 180, [groep(u, "translate(220,0) scale(-1,1)")]


def buisklokken():
    u = []
    # frame: two posts on feet with wheels, the top rail
    for x in (14, 160):
        u.append(rechthoek(x, 20, 8, 176, "#4a4d5e", 2, 2.5))
        u.append(rechthoek(x - 10, 194, 28, 8, "#4a4d5e", 3, 2.5))
        u.append(cirkel(x - 4, 208, 5, "#3a3b48", 2))
        u.append(cirkel(x + 12, 208, 5, "#3a3b48", 2))
    u.append(rechthoek(8, 12, 166, 12, "#4a4d5e", 3, 2.5))
    u.append(rechthoek(20, 150, 142, 6, "#4a4d5e", 2, 2))
    u.append(rechthoek(24, 38, 134, 6, "#a8323c", 2, 1.8))              # damper felt
    # the tubes hang on cords, longest (lowest) on the left
    n = 8
    for i in range(n):
        x = 30 + i * 16
        L = 172 * 2 ** (-i / 14)
        u.append(pad(f"M{x + 2},24 L{x + 5},32 L{x + 8},24", sw=1.3, stroke="#c0392b"))
        u.append(rechthoek(x, 32, 10, L - 44, ZILVER, 1.5, 2))
        u.append(streep(x + 3, 46, x + 3, L - 16, WIT, 2))
        u.append(rechthoek(x - 1.5, 30, 13, 7, MESSING, 2, 1.8))
    # damper pedal
    u.append(pad("M90,156 L90,188", sw=3, stroke="#6f7888"))
    u.append(pad("M78,190 L104,186 L106,194 L78,196 Z", "#4a4d5e", 2))
    # rawhide hammer with two round faces
    u.append(pad("M146,212 L102,118", "none", 7))
    u.append(pad("M146,212 L102,118", "none", 3.5, stroke=HOUT))
    u.append(groep([rechthoek(-16, -7, 32, 14, "#e9d7b0", 4, 2.5),
                    rechthoek(-19, -8, 5, 16, "#c9b48a", 2, 2),
                    rechthoek(14, -8, 5, 16, "#c9b48a", 2, 2)],
                   "translate(100,113) rotate(-25)"))
    return 180, 220, u


def steeldrum():
    u = []
    cx, cy, rx, ry = 110, 74, 94, 50
    u.append(pad(rand_band(cx, cy, rx, ry, 34), ZILVER, 3))
    u.append(vlak(f"M{cx - rx + 10},{cy + 22} L{cx - rx + 10},{cy + 52} L{cx - rx + 20},{cy + 60} "
                  f"L{cx - rx + 20},{cy + 30} Z", WIT))
    u.append(ovaal(cx, cy, rx, ry, "#c9d0da", 3))
    # the playing surface: note areas hammered into rings, seen at an angle
    noten = []
    for aantal, r, a, b in ((12, 74, 13, 9), (9, 44, 11, 8), (3, 14, 7, 5)):
        for k in range(aantal):
            hoek = k * 360 / aantal + (15 if aantal == 9 else 0) - 90
            x, y = punt_op_cirkel(0, 0, r, hoek)
            noten.append(groep([ovaal(0, 0, b, a, ZILVER, 1.6),
                                ovaal(-1.5, -2, b * 0.45, a * 0.45, WIT, 0)],
                               f"translate({x:.1f},{y:.1f}) rotate({hoek + 90:.1f})"))
    u.append(groep(noten, f"translate({cx},{cy}) scale(1,{ry / rx:.3f})"))
    u.append(ovaal(cx, cy, rx - 2, ry - 1, "none", 1.2, stroke="#7d8695"))
    # two sticks with rubber tips
    for d, (kx, ky) in (("M150,160 L206,118", (146, 163)), ("M168,166 L212,134", (164, 169))):
        u.append(pad(d, "none", 5))
        u.append(pad(d, "none", 2.4, stroke=ZILVER2))
        u.append(cirkel(kx, ky, 6.5, ROOD, 2))
    return 220, 180, u


def draailier():
    u = []
    cy = 100
    # body, lying with the crank to the right and the pegbox to the left
    u.append(pad(f"M40,{cy} C40,{cy - 28} 56,{cy - 32} 76,{cy - 30} C96,{cy - 28} 104,{cy - 22} 116,{cy - 22} "
                 f"C136,{cy - 40} 196,{cy - 42} 196,{cy} C196,{cy + 42} 136,{cy + 40} 116,{cy + 22} "
                 f"C104,{cy + 22} 96,{cy + 28} 76,{cy + 30} C56,{cy + 32} 40,{cy + 28} 40,{cy} Z", HOUT, 3))
    u.append(vlak(f"M48,{cy + 14} C50,{cy + 24} 60,{cy + 26} 74,{cy + 25} C60,{cy + 22} 54,{cy + 20} 50,{cy + 12} Z",
                  "#f2b57a"))
    for z in (-1, 1):
        u.append(pad(f"M176,{cy + z * 16} a6,6 0 1 {1 if z > 0 else 0} 0,{z * 12}", sw=2.4))
    # the wheel under its arched cover
    u.append(rechthoek(140, cy - 38, 22, 76, HOUT2, 9, 2.5))
    u.append(pad(f"M146,{cy - 30} L146,{cy + 30}", sw=2.5, stroke="#e0a166"))
    u.append(pad(f"M156,{cy - 30} L156,{cy + 30}", sw=1.5, stroke=HOUT3))
    # tailpiece, crank arm and handle
    u.append(rechthoek(182, cy - 14, 8, 28, EBBEN, 2, 2))
    u.append(pad(f"M196,{cy} L206,{cy} L206,{cy - 34}", sw=7))
    u.append(pad(f"M196,{cy} L206,{cy} L206,{cy - 34}", sw=3.5, stroke=ZILVER))
    u.append(rechthoek(200, cy - 50, 12, 18, HOUT3, 4, 2.2))
    # drone strings outside the keybox
    for y in (cy - 26, cy - 22):
        u.append(streep(26, y, 186, y, SNAAR, 1.2))
    # keybox with its keys sticking out towards the player
    u.append(rechthoek(28, cy - 18, 108, 28, HOUT2, 2, 2.5))
    u.append(rechthoek(32, cy - 14, 100, 6, HOUT3, 1, 1.2))
    for i in range(13):
        x = 36 + i * 7.5
        lang = i % 7 not in (2, 6)
        u.append(rechthoek(x - 2.2, cy + 10, 4.4, 12 if lang else 20, "#f4ecd8", 1.5, 1.4))
    for y in (cy - 8, cy + 6):
        u.append(streep(136, y, 186, y, SNAAR, 1.2))
    # pegbox with pegs and a carved scroll
    u.append(pad(f"M8,{cy - 24} L30,{cy - 26} L30,{cy + 10} L8,{cy + 8} Z", HOUT3, 2.5))
    # one peg for each of the four strings, their heads staggered so that all four show
    for i, x in enumerate((11.5, 16.5, 21.5, 26.5)):
        top = cy - (44 if i % 2 else 36)
        u.append(pad(f"M{x},{cy - 24} L{x},{top}", sw=3.5))
        u.append(pad(f"M{x},{cy - 24} L{x},{top}", sw=1.6, stroke="#f4e3c0"))
        u.append(ovaal(x, top - 3, 2.6, 3.4, "#f4e3c0", 1.4))
    u.append(cirkel(8, cy - 6, 8, HOUT3, 2.5))
    u.append(pad(f"M8,{cy - 6} m-3.5,0 a3.5,3.5 0 1 1 3.5,3.5", sw=1.5))
    return 220, 180, [groep(u, "translate(4,0)")]


def tabla():
    u = []
    # bayan: the larger metal bass drum on its cushion ring
    bx, by = 72, 62
    u.append(ovaal(bx, 164, 50, 10, "#4a3a6a", 2.5))
    u.append(pad(f"M{bx - 52},{by} C{bx - 66},{by + 60} {bx - 46},{by + 98} {bx},{by + 100} "
                 f"C{bx + 46},{by + 98} {bx + 66},{by + 60} {bx + 52},{by} Z", KOPER, 3))
    u.append(vlak(f"M{bx - 44},{by + 14} C{bx - 52},{by + 56} {bx - 36},{by + 86} {bx - 14},{by + 94} "
                  f"C{bx - 36},{by + 80} {bx - 44},{by + 54} {bx - 36},{by + 14} Z", "#f0a875"))
    for f in (-0.8, -0.4, 0, 0.4, 0.8):
        u.append(pad(f"M{bx + f * 52:.1f},{by + 12 * math.sqrt(1 - f * f):.1f} "
                     f"Q{bx + f * 64:.1f},{by + 60} {bx + f * 18:.1f},{by + 98}", sw=2.5, stroke="#6b3a22"))
    u.append(ovaal(bx, by, 52, 14, "#e9d7b0", 3))
    u.append(ovaal(bx, by, 46, 11, "none", 2, stroke="#c9a878"))
    u.append(ovaal(bx - 12, by + 1, 15, 5.5, "#22232c", 1.5))      # black spot off-centre
    u.append(pad(rand_band(bx, by - 2, 53, 15, 5), "#6b3a22", 2))
    # dayan: the smaller wooden treble drum, laced with straps over wooden blocks
    dx, dy = 160, 52
    u.append(ovaal(dx, 164, 34, 8, "#4a3a6a", 2.5))
    u.append(pad(f"M{dx - 30},{dy} C{dx - 38},{dy + 40} {dx - 38},{dy + 80} {dx - 30},{dy + 106} "
                 f"A30,8 0 0 0 {dx + 30},{dy + 106} C{dx + 38},{dy + 80} {dx + 38},{dy + 40} {dx + 30},{dy} Z",
                 HOUT2, 3))
    for i in range(7):
        f = -0.85 + i * 0.283
        xt = dx + f * 30
        xb = dx + f * 30
        u.append(streep(xt, dy + 8 * math.sqrt(1 - f * f), xb + f * 4, dy + 106 + 7 * math.sqrt(1 - f * f),
                        "#5a3a22", 2.6))
    for i in range(6):
        f = -0.7 + i * 0.28
        x = dx + f * 36
        u.append(rechthoek(x - 4, dy + 58, 8, 20, "#c9a878", 3, 1.8))
    u.append(ovaal(dx, dy, 30, 8, "#e9d7b0", 2.8))
    u.append(ovaal(dx, dy, 25, 6, "none", 1.6, stroke="#c9a878"))
    u.append(ovaal(dx, dy, 10, 3.2, "#22232c", 1.2))                # black spot in the middle
    u.append(pad(rand_band(dx, dy - 2, 31, 9, 4), "#6b3a22", 2))
    return 220, 180, u


ALLE = {f.__name__: f for f in (viool, altviool, cello, blokfluit, saxofoon, grotetrom, klokkenspel, gitaar,
                                elektrischegitaar, panfluit, ukelele, marimba, conga, drumstel, vibrafoon,
                                koto, buisklokken, steeldrum, draailier, tabla)}
