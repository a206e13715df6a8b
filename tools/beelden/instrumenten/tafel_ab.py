# SPDX-License-Identifier: GPL-3.0-or-later
"""Instruments of the listening tables A and B."""
import math
from stijl import *  # noqa: F401,F403

TARTAN = "#c0392b"


def _bezier(p0, p1, p2, p3, t):
    s = 1 - t
    return tuple(s ** 3 * a + 3 * s * s * t * b + 3 * s * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def _drone(x, y, lengte, hoek, dikte=7):
    """A bagpipe drone standing on (x, y), tilted by hoek degrees."""
    b = [rechthoek(-dikte / 2, -lengte, dikte, lengte, EBBEN, 1.5, 2)]
    for f in (0.12, 0.45, 0.78):
        b.append(rechthoek(-dikte / 2 - 1.5, -lengte * f - 4, dikte + 3, 6, "#f4ecd8", 1.5, 1.8))
    b.append(pad(f"M{-dikte / 2},{-lengte} L{-dikte / 2 - 4},{-lengte - 12} L{dikte / 2 + 4},{-lengte - 12} "
                 f"L{dikte / 2},{-lengte} Z", EBBEN, 2))
    b.append(rechthoek(-dikte / 2 - 5, -lengte - 15, dikte + 10, 5, "#f4ecd8", 1.5, 1.8))
    return groep(b, f"translate({x},{y}) rotate({hoek})")


def doedelzak():
    u = []
    # drones over the shoulder, joined by a cord with tassels
    u.append(_drone(100, 112, 72, 6))
    u.append(_drone(114, 116, 72, 14))
    u.append(_drone(128, 122, 100, 22, 8.5))
    u.append(pad("M118,58 C126,74 140,74 150,60", sw=2.5, stroke="#e8b04a"))
    u.append(pad("M106,56 C102,70 96,74 92,72", sw=2.5, stroke="#e8b04a"))
    # the tartan bag
    bag = []
    bag.append(ovaal(0, 0, 58, 42, TARTAN, 3))
    for x in (-36, -12, 12, 36):
        h = 42 * math.sqrt(max(0.0, 1 - (x / 58) ** 2)) - 2
        h2 = 42 * math.sqrt(max(0.0, 1 - ((x + 6) / 58) ** 2)) - 2
        bag.append(streep(x, -h, x, h, "#1f5f3f", 5, stroke_linecap="butt"))
        bag.append(streep(x + 6, -h2, x + 6, h2, "#ffcf4a", 1.3, stroke_linecap="butt"))
    for y in (-24, 0, 24):
        w = 58 * math.sqrt(max(0.0, 1 - (y / 42) ** 2)) - 2
        w2 = 58 * math.sqrt(max(0.0, 1 - ((y + 6) / 42) ** 2)) - 2
        bag.append(streep(-w, y, w, y, "#1f5f3f", 5, stroke_linecap="butt"))
        bag.append(streep(-w2, y + 6, w2, y + 6, "#2b2d42", 1.3, stroke_linecap="butt"))
    bag.append(ovaal(0, 0, 58, 42, "none", 3))
    u.append(groep(bag, "translate(84,146) rotate(-18)"))
    # blowpipe with mouthpiece
    u.append(groep([rechthoek(-4, -60, 8, 60, EBBEN, 1.5, 2),
                    rechthoek(-5.5, -14, 11, 6, "#f4ecd8", 1.5, 1.8),
                    pad("M-3,-60 L-2,-72 L2,-72 L3,-60 Z", "#f4ecd8", 1.8)],
                   "translate(46,116) rotate(-35)"))
    # chanter with finger holes and a flared sole
    ch = [rechthoek(-6, 0, 12, 8, "#f4ecd8", 1.5, 1.8),
          pad("M-4.5,8 L-6.5,76 L6.5,76 L4.5,8 Z", EBBEN, 2),
          pad("M-6.5,76 L-10,86 L10,86 L6.5,76 Z", "#f4ecd8", 2)]
    for i in range(7):
        ch.append(cirkel(0, 18 + i * 8, 2.1, "#d9c7a0", 0))
    u.append(groep(ch, "translate(52,168) rotate(14)"))
    return 180, 260, u


def maracas():
    u = []
    for hoek, kleur, band in ((-24, ROOD, GEEL), (24, "#3f9b5f", "#ff9f43")):
        b = [rechthoek(-5, 18, 10, 62, HOUT, 4, 2.5)]
        b.append(streep(-1.5, 24, -1.5, 74, "#f2b57a", 2))
        b.append(ovaal(0, -16, 32, 38, kleur, 3))
        b.append(pad("M-28,-22 Q-15,-30 0,-22 Q15,-14 28,-22", sw=6, stroke=band, stroke_linecap="butt"))
        b.append(pad("M-28,-6 Q-15,-14 0,-6 Q15,2 28,-6", sw=6, stroke=band, stroke_linecap="butt"))
        for x in (-18, 0, 18):
            b.append(cirkel(x, -38, 3, WIT, 1.5))
            b.append(cirkel(x, 10, 3, WIT, 1.5))
        b.append(ovaal(0, -16, 32, 38, "none", 3))
        b.append(ovaal(-14, -36, 5, 9, "#ffffff", 0, fill_opacity="0.45", transform="rotate(30 -14 -36)"))
        x = 76 if hoek < 0 else 144
        u.append(groep(b, f"translate({x},84) rotate({hoek})"))
    return 220, 180, u


def luit():
    b = []
    # pegbox bent back from the nut at a sharp angle, with side pegs
    kast = [pad("M-10,0 L-8,52 L8,52 L10,0 Z", HOUT3, 2.5)]
    for i in range(6):
        y = 6 + i * 8
        kast.append(pad(f"M-9,{y} L-16,{y - 2}", sw=3.5))
        kast.append(pad(f"M-9,{y} L-16,{y - 2}", sw=1.5, stroke="#f4e3c0"))
        kast.append(ovaal(-18, y - 2.5, 2.6, 2, "#f4e3c0", 1.2))
        kast.append(pad(f"M9,{y + 4} L16,{y + 2}", sw=3.5))
        kast.append(pad(f"M9,{y + 4} L16,{y + 2}", sw=1.5, stroke="#f4e3c0"))
        kast.append(ovaal(18, y + 1.5, 2.6, 2, "#f4e3c0", 1.2))
    b.append(groep(kast, "translate(0,-149) rotate(56)"))
    # neck with tied frets
    b.append(pad("M-12,-150 L-14,-68 L14,-68 L12,-150 Z", HOUT2))
    b.append(pad("M-11,-150 L-12.5,-70 L12.5,-70 L11,-150 Z", EBBEN, 1.5))
    for y in fretten(-150, 46, 8):
        b.append(streep(-12.5, y, 12.5, y, "#c9a77a", 1.6))
    b.append(rechthoek(-12, -152, 24, 3, "#f4ecd8", sw=1))
    # the big round-backed body, seen from the front, with a carved rosette
    b.append(pad("M0,-74 C36,-74 62,-32 62,8 C62,48 36,74 0,74 C-36,74 -62,48 -62,8 "
                 "C-62,-32 -36,-74 0,-74 Z", SPAR, 3))
    b.append(pad("M-60,14 C-58,50 -34,70 0,70", sw=1.2, stroke="#b9894e"))
    b.append(cirkel(0, -14, 19, "#6e4a2c", 2))
    b.append(cirkel(0, -14, 15, "#2b2d42", 1.5))
    for k in range(8):
        x1, y1 = punt_op_cirkel(0, -14, 15, k * 45)
        x2, y2 = punt_op_cirkel(0, -14, 15, k * 45 + 135)
        b.append(streep(x1, y1, x2, y2, "#e8c48a", 1.6))
    b.append(cirkel(0, -14, 5, "#e8c48a", 1.2))
    b.append(cirkel(0, -14, 15, "none", 2))
    # bridge glued on the soundboard
    b.append(pad("M-26,44 L26,44 L24,50 L-24,50 Z", HOUT3, 2))
    # eleven strings in six courses (five pairs and a single top string)
    xs = []
    for k in range(6):
        c = -10 + k * 4
        xs += [c] if k == 5 else [c - 0.8, c + 0.8]
    for x in xs:
        b.append(streep(x, -150, x * 2.2, 45, SNAAR, 0.8))
    return 180, 220, [groep(b, "translate(104,146) rotate(-24) scale(0.86)")]


def pauk():
    u = []
    cx, cy, rx, ry = 90, 82, 78, 20
    # base ring, legs and pedal
    u.append(ovaal(cx, 196, 52, 12, "#7d8695", 3))
    u.append(ovaal(cx, 196, 42, 8, "none", 1.5, stroke="#5a6272"))
    # the struts run from the base ring up under the kettle, which they carry
    for (x1, y1), (x2, y2) in (((32, 122), (40, 198)), ((148, 122), (140, 198)), ((90, 140), (90, 206))):
        u.append(pad(f"M{x1},{y1} L{x2},{y2}", sw=7))
        u.append(pad(f"M{x1},{y1} L{x2},{y2}", sw=3.5, stroke=ZILVER2))
    u.append(pad("M76,200 L104,200 L108,216 L72,216 Z", "#5a6272", 2.5))
    # the copper kettle
    u.append(pad(f"M{cx - rx},{cy} C{cx - rx},{cy + 86} {cx + rx},{cy + 86} {cx + rx},{cy} Z", KOPER, 3))
    u.append(vlak(f"M{cx - rx + 14},{cy + 12} C{cx - rx + 16},{cy + 46} {cx - 20},{cy + 62} {cx - 6},{cy + 64} "
                  f"C{cx - 40},{cy + 58} {cx - rx + 6},{cy + 40} {cx - rx + 8},{cy + 12} Z", "#f0a875"))
    # tension rods with T handles
    for f in (-0.9, -0.55, 0, 0.55, 0.9):
        x = cx + f * rx
        dy = ry * math.sqrt(1 - f * f)
        u.append(streep(x, cy + dy, x, cy + dy + 22 - 8 * abs(f), "#7d8695", 3))
        u.append(rechthoek(x - 3, cy + dy + 18 - 8 * abs(f), 6, 6, ZILVER, 1, 1.5))
    u.append(ovaal(cx, cy, rx, ry, VEL, 3))
    u.append(ovaal(cx, cy, rx - 10, ry - 4, "none", 1.2, stroke="#e0d6bc"))
    u.append(pad(rand_band(cx, cy - 2, rx + 2, ry + 1, 7), ZILVER))
    for f in (-0.9, -0.55, 0, 0.55, 0.9):
        x = cx + f * rx
        dy = ry * math.sqrt(1 - f * f)
        u.append(pad(f"M{x - 6},{cy + dy - 4} L{x + 6},{cy + dy - 4}", sw=3.5))
    # two felt mallets
    for d, (kx, ky) in (("M34,10 L98,70", (98, 72)), ("M150,8 L110,70", (110, 72))):
        u.append(pad(d, "none", 6))
        u.append(pad(d, "none", 3, stroke=HOUT))
        u.append(cirkel(kx, ky - 4, 9, "#f4efe2", 2.5))
    return 180, 220, u


def mandoline():
    u = []
    NUT, BRUG = 30, 184
    # teardrop body
    u.append(pad("M90,94 C110,94 148,140 148,172 C148,200 122,214 90,214 C58,214 32,200 32,172 "
                 "C32,140 70,94 90,94 Z", "#f0c987", 3))
    u.append(pad("M90,94 C110,94 148,140 148,172 C148,200 122,214 90,214 C58,214 32,200 32,172 "
                 "C32,140 70,94 90,94 Z", "none", 1.2, stroke=HOUT3, transform="translate(9,16.2) scale(0.9)"))
    u.append(pad("M38,160 Q90,150 142,160", sw=1.2, stroke="#c9a064"))     # bent top
    # tortoise guard, sound hole, bridge and end cover
    u.append(pad("M76,162 Q90,157 104,162 Q110,174 90,180 Q70,174 76,162 Z", "#7a3b22", 1.8))
    u.append(ovaal(90, 138, 15, 19, "none", 3.5, stroke="#7a3b22"))
    u.append(ovaal(90, 138, 11.5, 15, LIJN, 2))
    u.append(rechthoek(70, BRUG - 3, 40, 6, EBBEN, 1, 1.8))
    u.append(pad("M74,202 L106,202 L102,214 L78,214 Z", ZILVER, 2))
    # neck, frets and headstock with eight tuners
    u.append(rechthoek(81, NUT, 18, 98 - NUT, HOUT2, 0, 2.5))
    u.append(rechthoek(82, NUT + 2, 16, 118 - NUT, EBBEN, 1, 1.5))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 17)
    for y in f[1:]:
        u.append(streep(82, y, 98, y, ZILVER2, 1.2))
    for n in (5, 7, 10, 12):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.4, "#f4f1ea", 0.5))
    u.append(pad(f"M81,{NUT + 2} L77,4 Q90,-2 103,4 L99,{NUT + 2} Z", HOUT3))
    for i in range(4):
        y = 8 + i * 6
        u.append(pad(f"M79,{y} L70,{y}", sw=1.8))
        u.append(ovaal(66, y, 4, 2.6, "#f4f1ea", 1.5))
        u.append(pad(f"M101,{y} L110,{y}", sw=1.8))
        u.append(ovaal(114, y, 4, 2.6, "#f4f1ea", 1.5))
    u.append(rechthoek(81, NUT, 18, 3, "#f4ecd8", sw=1))
    # eight strings in four pairs
    for k, c in enumerate(verdeel(84, 96, 4)):
        for d in (-1, 1):
            x = c + d * 0.9
            xb = 90 + (c - 90) * 1.6 + d * 1.3
            u.append(streep(x, NUT + 2, xb, 207, SNAAR, 0.7))
    return 180, 220, u


def sitar():
    b = []
    # drawn upright around the gourd's centre, then tilted: a long neck on a big gourd
    TOP, NEKVOET = -180, -34
    b.append(cirkel(0, TOP + 22, 17, "#c9793a", 2.5))              # upper gourd behind the neck
    for i in range(12):
        y = TOP + 70 + i * 8
        b.append(pad(f"M10,{y} L19,{y - 2}", sw=3.5))
        b.append(pad(f"M10,{y} L19,{y - 2}", sw=1.5, stroke="#f4e3c0"))
        b.append(cirkel(20, y - 2.2, 1.8, "#f4e3c0", 1))
    b.append(rechthoek(-12, TOP, 24, NEKVOET - TOP + 6, HOUT3, 2))
    b.append(rechthoek(-9.5, TOP + 2, 19, NEKVOET - TOP, "#e9c48b", 1, 1.5))
    for i, y in enumerate((TOP + 6, TOP + 17, TOP + 28)):
        b.append(pad(f"M-10,{y} L-24,{y - 3}", sw=5))
        b.append(pad(f"M-10,{y} L-24,{y - 3}", sw=2.5, stroke="#f4e3c0"))
        b.append(ovaal(-27, y - 4, 4.5, 3, "#f4e3c0", 1.5))
    for y in (TOP + 12, TOP + 24):
        b.append(cirkel(0, y, 3.6, "#f4e3c0", 1.5))
    # curved (arched) metal frets
    for y in fretten(TOP + 34, 2, 19):
        if y < NEKVOET - 4:
            b.append(pad(f"M-11,{y + 2} Q0,{y - 5} 11,{y + 2}", sw=2.4, stroke="#6f7888"))
    # the big gourd with its decorated top plate
    b.append(ovaal(0, 0, 44, 38, "#c9793a", 3))
    b.append(ovaal(0, 2, 35, 29, "#e9c48b", 2))
    b.append(ovaal(0, 2, 35, 29, "none", 4, stroke="#7a3b22", stroke_dasharray="2,5"))
    b.append(pad(f"M-15,{NEKVOET} L15,{NEKVOET} L10,{NEKVOET + 10} L-10,{NEKVOET + 10} Z", "#f4ecd8", 2))
    b.append(pad("M-13,4 L13,4 L11,11 L-11,11 Z", "#f4ecd8", 2))   # wide bone bridge
    b.append(cirkel(0, 36, 3.5, "#f4ecd8", 1.5))
    for x in verdeel(-6, 6, 7):
        b.append(streep(x, TOP + 34, x * 1.6, 6, SNAAR, 0.8))
    for x in verdeel(-4, 4, 4):
        b.append(streep(x + 0.5, TOP + 70, x * 1.2, 6, "#c9ccd6", 0.5))
    b.append(rechthoek(-9.5, TOP + 32, 19, 3, "#f4ecd8", sw=1))
    return 180, 220, [groep(b, "translate(112,176) rotate(-18)")]


def klavecimbel():
    u = []
    GROEN_K = "#2f6f5a"
    GOUD = "#e8b04a"
    W, L = 80, 200
    # seen from the player's seat, a little from above: plan coordinates
    # (a along the case from the keyboard, b across it from the spine) and height h

    def p(a, b, h=0.0):
        return 14 + 1.9 * b + 0.36 * a, 120 - 0.42 * a - h

    def d(punten, dicht=True):
        t = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in punten)
        return t + (" Z" if dicht else "")

    def zijkant(a):                      # bent side: hugs the spine, sweeps out near the keyboard
        return 18 + (W - 18) * ((L - 10 - a) / (L - 60)) ** 2.4 if a > 50 else W

    rand = [(0, 0), (L, 0), (L - 10, 18)] + [(a, zijkant(a)) for a in range(L - 20, 49, -10)] + [(0, W)]
    # legs, then the case walls (outline lowered by the wall height), then the top
    for a, b in ((6, 6), (6, W - 6), (110, zijkant(110) - 6), (L - 14, 8)):
        x, y = p(a, b, -20)
        u.append(pad(f"M{x:.1f},{y:.1f} L{x:.1f},{y + 36:.1f}", sw=8))
        u.append(pad(f"M{x:.1f},{y:.1f} L{x:.1f},{y + 36:.1f}", sw=4.5, stroke=GOUD))
        u.append(ovaal(x, y + 14, 4.5, 5.5, GOUD, 2))
    onder = [p(a, b, -20) for a, b in rand]
    boven = [p(a, b) for a, b in rand]
    u.append(pad(d(onder), GROEN_K, 3))
    for i in range(len(rand) - 1):
        u.append(vlak(d([boven[i], boven[i + 1], onder[i + 1], onder[i]]), GROEN_K))
    u.append(pad(d(boven), GROEN_K, 3))
    for a, b in ((0, 0), (0, W)):
        x, y = p(a, b)
        u.append(streep(x, y, x, y + 20, LIJN, 3))
    x0, y0 = p(0, 0, -10)
    x1, y1 = p(0, W, -10)
    u.append(streep(x0 + 4, y0, x1 - 4, y1, GOUD, 2))
    # soundboard inside the rim, with rosette and painted flowers
    binnen = [(34, 5), (L - 14, 5)] + [(a, zijkant(a) - 5) for a in range(L - 20, 49, -10)] + [(34, W - 5)]
    u.append(pad(d([p(a, b) for a, b in binnen]), "#f3dcaa", 1.5))
    xr, yr = p(110, 30)
    u.append(ovaal(xr, yr, 8, 4, "#b57a2e", 1.5))
    u.append(ovaal(xr, yr, 4.5, 2.2, GOUD, 1))
    for a, b in ((150, 12), (70, 58), (90, 20)):
        x, y = p(a, b)
        for k in range(5):
            px, py = punt_op_cirkel(x, y, 3, k * 72)
            u.append(cirkel(px, py, 2, "#e06c7a", 0))
        u.append(cirkel(x, y, 1.5, GEEL, 0))
    # strings from the wrest plank to the bridge that follows the bent side
    for i in range(22):
        b = 8 + i * 3.2
        a_eind = L - 22
        while a_eind > 40 and zijkant(a_eind) - 8 < b:
            a_eind -= 2
        x0, y0 = p(36, b)
        x1, y1 = p(a_eind, b)
        u.append(streep(x0, y0, x1, y1, "#8a8fa0", 0.6))
    brug = [p(a, max(zijkant(a) - 8, 6)) for a in range(L - 22, 39, -6)]
    u.append(pad(d(brug, False), sw=2, stroke=HOUT3))
    u.append(pad(d([p(30, 5), p(36, 5), p(36, W - 5), p(30, W - 5)]), "#3a2418", 1.5))   # jack rail
    # two manuals: black naturals, white sharps
    for a0, a1, h in ((12, 28, 4), (-6, 12, 0)):
        n = 15
        b0, b1 = 6, W - 6
        stap = (b1 - b0) / n
        u.append(pad(d([p(a0, b0, h), p(a1, b0, h), p(a1, b1, h), p(a0, b1, h)]), EBBEN, 1.5))
        u.append(pad(d([p(a0, b0, h), p(a0, b1, h), p(a0, b1, h - 3), p(a0, b0, h - 3)]), "#1e1f28", 1.2))
        for i in range(1, n):
            b = b0 + i * stap
            xa, ya = p(a0, b, h)
            xb, yb = p(a1, b, h)
            u.append(streep(xa, ya, xb, yb, "#8a8ea6", 0.8))
        for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):
            b = b0 + i * stap
            am = a0 + (a1 - a0) * 0.45
            u.append(pad(d([p(am, b - 1.3, h + 1), p(a1, b - 1.3, h + 1), p(a1, b + 1.3, h + 1),
                            p(am, b + 1.3, h + 1)]), "#fbf6e8", 0.8))
    for b in (0, W - 6):
        u.append(pad(d([p(-6, b, 0), p(30, b, 0), p(30, b + 6, 0), p(-6, b + 6, 0)]), GROEN_K, 1.5))
    return 220, 180, u


def trombone():
    u = []
    m = MESSING
    # bell section: tuning bow at the back, the bell in front
    u.append(buis("M70,112 L70,84 L34,84 C18,84 18,56 34,56 L112,56", m, 7))
    u.append(pad("M108,51 L120,51 C138,49 150,36 158,20 L158,92 C150,76 138,63 120,61 L108,61 Z", m))
    u.append(ovaal(158, 56, 6, 36, MESSING2))
    u.append(vlak("M118,54 C136,52 148,42 154,32 L155,38 C146,50 134,57 118,58 Z", MESSING_GLANS))
    # the long slide: two tubes and the U at the end
    u.append(buis("M44,112 L200,112 C212,112 212,126 200,126 L60,126", m, 5.5))
    u.append(buis("M118,112 L196,112 M118,126 L196,126", m, 7))
    u.append(rechthoek(112, 108, 8, 22, MESSING2, 2, 2))
    u.append(rechthoek(58, 108, 8, 22, MESSING2, 2, 2))
    u.append(pad("M114,119 L66,119", sw=2))
    # braces and the mouthpiece
    u.append(buis("M92,61 L92,107", m, 4))
    u.append(pad("M24,106 L24,118 C28,118 30,114 38,113 L46,113 L46,111 L38,111 C30,110 28,106 24,106 Z",
                 ZILVER, 2))
    u.append(streep(70, 112, 70, 116, LIJN, 2))
    return 220, 180, u


def fagot():
    u = []
    HOUT_F = "#a4552e"
    # about 1.3 m high and slim: the long joint with the bell (back) and the wing joint
    # (front) stand side by side in the boot, where the tube turns back up
    u.append(rechthoek(80, 24, 12, 156, HOUT_F, 2, 2.5))                  # long joint
    u.append(pad("M79,26 L79,8 Q86,4 93,8 L93,26 Z", HOUT_F, 2.5))         # bell
    u.append(rechthoek(78.5, 4, 15, 6, "#f4ecd8", 2, 2.2))                # bell ring
    u.append(rechthoek(79, 24, 14, 4, ZILVER, 1, 1.6))
    u.append(pad("M92,176 L92,100 Q92,94 97,92 L104,92 L104,176 Z", HOUT_F, 2.5))   # wing joint
    u.append(rechthoek(91.5, 90, 13, 4, ZILVER, 1, 1.6))
    u.append(pad("M79,172 L105,172 L105,206 Q105,216 96,216 L88,216 Q79,216 79,206 Z", HOUT_F, 2.5))
    u.append(rechthoek(78, 170, 28, 5, ZILVER, 1, 1.6))
    u.append(pad("M81,208 Q92,213 103,208", sw=1.3, stroke=ZILVER))
    u.append(streep(84, 30, 84, 166, "#c77a4e", 1.8))
    u.append(streep(96, 100, 96, 166, "#c77a4e", 1.8))
    # left thumb keys along the long joint
    for y in (40, 58, 76, 140):
        u.append(rechthoek(86, y, 3.5, 9, ZILVER, 1.5, 1.1))
        u.append(streep(87.8, y + 9, 87.8, y + 15, ZILVER2, 1.1))
    # three finger holes for the left hand on the wing joint, three for the right on the boot
    for y in (110, 124, 138, 182, 193, 204):
        u.append(cirkel(99, y, 2.6, LIJN, 0))
    u.append(cirkel(99, 182, 4.2, "none", 1.1, stroke=ZILVER2))        # ring key round the first
    for y in (178, 196):
        u.append(rechthoek(103, y, 7, 3.5, ZILVER, 1.5, 1.1))          # right thumb keys
    # the bent metal bocal with the double reed
    u.append(buis("M98,92 C98,70 102,58 116,52 C126,48 130,44 134,38", ZILVER, 2.6))
    u.append(pad("M133,39 L140,30 L144,33 L137,42 Z", "#e2b86a", 1.4))
    u.append(pad("M133,39 L136,36 L139,39 L137,42 Z", "#c0392b", 1.1))
    return 180, 220, [groep(u, "rotate(-8 92 120)")]


def woodblock():
    u = []
    # the block in a three-quarter view with its slot
    u.append(pad("M40,76 L64,56 L194,56 L170,76 Z", "#e6a866"))
    u.append(pad("M170,76 L194,56 L194,114 L170,134 Z", "#b5652a"))
    u.append(rechthoek(40, 76, 130, 58, HOUT, 3))
    u.append(pad("M52,94 L158,94 Q162,98 158,102 L52,102 Q48,98 52,94 Z", "#3a2418", 2))
    u.append(pad("M176,78 L188,68 L188,75 L176,85 Z", "#3a2418", 1.5))
    for y in (112, 120):
        u.append(pad(f"M48,{y} Q100,{y - 4} 162,{y + 2}", sw=1.2, stroke="#b5652a"))
    # stick with a wooden tip
    u.append(pad("M30,166 L182,146", "none", 8))
    u.append(pad("M30,166 L182,146", "none", 4.5, stroke="#e9c48b"))
    u.append(ovaal(186, 145, 6, 4.5, "#e9c48b", 2.5, transform="rotate(-8 186 145)"))
    return 220, 180, u


def harp():
    u = []
    # neck curve (top), soundbox line; strings run between them
    n0, n1, n2, n3 = (36, 22), (76, 0), (120, 60), (164, 30)
    base = (48, 232)
    top = (160, 44)

    def hals(x):
        lo, hi = 0.0, 1.0
        for _ in range(40):
            mid = (lo + hi) / 2
            if _bezier(n0, n1, n2, n3, mid)[0] < x:
                lo = mid
            else:
                hi = mid
        return _bezier(n0, n1, n2, n3, lo)[1]

    def kast(x):
        return base[1] + (x - base[0]) * (top[1] - base[1]) / (top[0] - base[0])

    snaren = []
    xs = [46 + i * 4.6 for i in range(24)]
    for i, x in enumerate(xs):
        kleur = ROOD if i % 7 == 0 else ("#3d5a99" if i % 7 == 3 else "#f4ecd8")
        y0 = hals(x) + 8
        y1 = kast(x) - 4
        if y1 - y0 > 8:
            snaren.append(streep(x, y0, x, y1, kleur, 1.6 if kleur != "#f4ecd8" else 1.3))
    u.append(pad("M40,236 L162,36 L174,40 L68,240 Z", HOUT, 3))          # soundbox
    u.append(pad("M52,232 L164,44", sw=2, stroke="#a0622e"))
    u += snaren
    u.append(pad(f"M{n0[0]},{n0[1]} C{n1[0]},{n1[1]} {n2[0]},{n2[1]} {n3[0]},{n3[1]} "
                 f"L{n3[0] + 6},{n3[1] + 12} C{n2[0] + 2},{n2[1] + 14} {n1[0]},{n1[1] + 14} {n0[0]},{n0[1] + 12} Z",
                 "#c9793a", 3))
    for x in xs:
        y = hals(x) + 7
        u.append(cirkel(x, y, 1.4, MESSING2, 0))
    # pillar with crown, base with pedals
    u.append(rechthoek(22, 28, 14, 206, "#e8b04a", 4, 3))
    u.append(streep(27, 40, 27, 226, "#fff1b0", 2))
    u.append(pad("M16,30 L42,30 L38,14 Q29,2 20,14 Z", "#e8b04a", 3))
    u.append(pad("M14,234 L76,234 L80,254 L10,254 Z", "#c9793a", 3))
    # seven pedals, one per note name: D C B for the left foot, E F G A for the right
    for x in (20, 28, 36, 52, 60, 68, 76):
        u.append(rechthoek(x - 2, 250, 4, 8, ZILVER2, 1, 1.2))
    return 180, 260, u


def orgel():
    u = []
    u.append(rechthoek(16, 14, 188, 118, HOUT3, 3))
    u.append(pad("M10,14 L110,0 L210,14 Z", "#a0622e"))
    # pipes in three towers, tallest in the middle
    def pijp(x, top, onder, w=9):
        r = [rechthoek(x, top, w, onder - top, ZILVER, 1.5, 1.8),
             streep(x + 2.5, top + 3, x + 2.5, onder - 12, WIT, 1.5),
             pad(f"M{x + 1.5},{onder - 10} L{x + w - 1.5},{onder - 10} L{x + w / 2},{onder - 16} Z", LIJN, 0)]
        r.append(pad(f"M{x},{onder} L{x + w / 2 - 1.5},{onder + 10} L{x + w / 2 + 1.5},{onder + 10} "
                      f"L{x + w},{onder} Z", ZILVER2, 1.5))
        return r
    for i in range(5):
        u += pijp(84 + i * 10.5, 12 + abs(i - 2) * 6, 80)
    for kant in (-1, 1):
        for i in range(5):
            x = 110 + kant * (36 + i * 12) - 5
            u += pijp(x, 26 + i * 7, 86, 9)
    u.append(rechthoek(16, 96, 188, 8, "#a0622e", 1, 2))
    # console: stops, two manuals and the pedalboard
    u.append(rechthoek(36, 104, 148, 48, "#a0622e", 2))
    for kant in (44, 170):
        for r in range(3):
            for k in range(2):
                kleur = (WIT, ROOD, "#3f9b5f")[r]
                u.append(cirkel(kant + k * 7 - 3, 112 + r * 9, 3, kleur, 1.3))
    for y in (112, 130):
        u.append(rechthoek(58, y, 104, 15, WIT, 1, 1.8))
        n = 14
        b = 104 / n
        for i in range(1, n):
            u.append(streep(58 + i * b, y, 58 + i * b, y + 15, LIJN, 0.9))
        for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):
            u.append(rechthoek(58 + i * b - 2.2, y, 4.4, 9, LIJN, 0.6, 0.8))
    u.append(rechthoek(30, 152, 160, 8, HOUT3, 1, 2))
    # the pedalboard: two octaves C..B, black keys grouped 2-3-2-3 as on a manual
    u.append(pad("M40,160 L180,160 L188,176 L32,176 Z", "#e9c48b", 2))
    n = 14
    for i in range(1, n):
        x = 40 + i * 140 / n
        u.append(streep(x, 161, x + (i - n / 2) * 0.6, 176, HOUT3, 1.2))
    for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):
        x = 40 + i * 140 / n
        u.append(rechthoek(x - 2.6, 160, 5.2, 7, LIJN, 1, 0.8))
    return 220, 180, u


def tuba():
    u = []
    m = MESSING
    # the big bottom bow from the bell branch round to the valve branch
    u.append(buis("M70,96 L70,176 C70,214 146,214 146,176 L146,150", m, 26))
    u.append(buis("M146,150 L146,122", m, 14))
    # valve slides sticking out to the right
    for y in (112, 124, 136):
        u.append(buis(f"M150,{y} L166,{y} C174,{y} 174,{y + 8} 166,{y + 8} L150,{y + 8}", m, 4))
    # the wide bell pointing up
    u.append(pad("M56,108 L84,108 C86,70 112,40 132,22 L8,22 C28,40 54,70 56,108 Z", m))
    u.append(ovaal(70, 22, 62, 12, MESSING2))
    u.append(ovaal(70, 22, 54, 8, "#b98a1c", 1.5))
    u.append(vlak("M60,104 C60,72 46,44 26,28 L34,28 C50,44 66,72 66,104 Z", MESSING_GLANS))
    u.append(vlak("M70,118 L70,176 C70,200 84,206 96,206 C82,200 78,190 78,176 L78,118 Z", MESSING_GLANS))
    # four upright valves with buttons
    for i, x in enumerate((112, 124, 136, 148)):
        u.append(pad(f"M{x},96 L{x},86", sw=5))
        u.append(pad(f"M{x},96 L{x},86", sw=2.2, stroke=ZILVER))
        u.append(ovaal(x, 84, 6, 3, "#f6f0e4", 1.8))
        u.append(rechthoek(x - 5.5, 96, 11, 48, m, 2, 2.2))
        u.append(rechthoek(x - 6.5, 96, 13, 6, MESSING2, 2, 1.8))
        u.append(rechthoek(x - 6.5, 138, 13, 6, MESSING2, 2, 1.8))
    # lead pipe and mouthpiece
    u.append(buis("M112,146 C96,164 50,162 40,132 C37,123 34,120 26,120", m, 5))
    u.append(pad("M6,110 L6,130 C12,130 14,124 22,122 L30,122 L30,118 L22,118 C14,116 12,110 6,110 Z",
                 ZILVER, 2))
    return 180, 220, u


def bouzouki():
    u = []
    NUT, BRUG = 28, 200
    lijf = ("M90,134 C116,134 130,156 130,178 C130,202 114,216 90,216 C66,216 50,202 50,178 "
            "C50,156 64,134 90,134 Z")
    # a sliver of the round, ribbed back
    u.append(pad(lijf, "#8e4a26", 3, transform="translate(6,0)"))
    for dx in (14, 24, 32):
        u.append(pad(f"M{94 + dx * 0.3},136 C{94 + dx},150 {96 + dx},196 {94 + dx * 0.4},214", sw=1.2,
                     stroke="#e6a866"))
    u.append(pad(lijf, "#f0c987", 3))
    # guard with a pearl edge, sound hole with rosette, bridge, tailpiece
    u.append(pad("M72,172 Q90,180 108,172 Q116,186 104,195 Q90,200 76,195 Q64,186 72,172 Z", "#7a3b22", 2))
    u.append(pad("M75,176 Q90,183 105,176 Q111,186 102,192 Q90,196 78,192 Q69,186 75,176 Z", "none", 1,
                 stroke="#f4ecd8"))
    u.append(cirkel(90, 156, 11, "none", 3.5, stroke="#7a3b22"))
    u.append(cirkel(90, 156, 7.5, LIJN, 2))
    u.append(rechthoek(76, BRUG - 3, 28, 5, EBBEN, 1, 1.6))
    u.append(pad("M82,208 L98,208 L96,215 L84,215 Z", ZILVER, 1.8))
    # long neck with many frets
    u.append(rechthoek(83, NUT, 14, 138 - NUT, HOUT2, 0, 2.5))
    u.append(rechthoek(84, NUT + 2, 12, 142 - NUT, EBBEN, 0.5, 1.3))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 26)
    for y in f[1:]:
        if y < 144:
            u.append(streep(84, y, 96, y, ZILVER2, 1.1))
    for n in (3, 5, 7, 10, 12, 15):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.2, "#f4f1ea", 0.4))
    u.append(pad(f"M83,{NUT + 2} L79,2 L101,2 L97,{NUT + 2} Z", HOUT3))
    for i in range(4):
        y = 6 + i * 6
        u.append(pad(f"M80,{y} L72,{y}", sw=1.8))
        u.append(ovaal(68, y, 4, 2.6, "#f4f1ea", 1.5))
        u.append(pad(f"M100,{y} L108,{y}", sw=1.8))
        u.append(ovaal(112, y, 4, 2.6, "#f4f1ea", 1.5))
    u.append(rechthoek(83, NUT, 14, 3, "#f4ecd8", sw=1))
    # eight strings in four courses
    for c in verdeel(86, 94, 4):
        for d in (-0.7, 0.7):
            u.append(streep(c + d, NUT + 2, 90 + (c - 90) * 1.6 + d * 1.2, 210, SNAAR, 0.6))
    return 180, 220, u


def synthesizer():
    u = []
    u.append(rechthoek(16, 40, 188, 110, "#3a3b48", 4))
    u.append(rechthoek(6, 36, 14, 118, HOUT2, 4))
    u.append(rechthoek(200, 36, 14, 118, HOUT2, 4))
    # display, knobs and sliders
    u.append(rechthoek(26, 50, 40, 18, "#7fd39b", 2, 2))
    u.append(pad("M30,62 L36,56 L42,62 L48,54 L54,62 L60,58", sw=1.5, stroke="#1f5f3f"))
    for i in range(6):
        for r in range(2):
            x, y = 80 + i * 14, 54 + r * 18
            u.append(cirkel(x, y, 5, ("#ff9f43", "#3d9be9")[r], 1.8))
            a = math.radians(-130 + i * 47 + r * 30)
            u.append(streep(x, y, x + 4 * math.sin(a), y - 4 * math.cos(a), LIJN, 1.5))
    for i in range(5):
        x = 170 + i * 6 - 8
        u.append(rechthoek(x - 1, 48, 2, 34, "#1e1f28", 0, 1))
        y = 54 + (i * 11) % 24
        u.append(rechthoek(x - 2.5, y, 5, 6, ZILVER, 1, 1.2))
    # pitch and modulation wheels
    for x in (24, 38):
        u.append(rechthoek(x, 98, 9, 44, "#1e1f28", 2, 1.5))
        u.append(rechthoek(x + 1.5, 108, 6, 24, "#7d8695", 2, 1.2))
    # keyboard: two octaves and a C
    x0, x1 = 52, 198
    u.append(rechthoek(x0, 94, x1 - x0, 52, WIT, 1, 2))
    n = 15
    b = (x1 - x0) / n
    for i in range(1, n):
        u.append(streep(x0 + i * b, 94, x0 + i * b, 146, LIJN, 1.2))
    for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):
        u.append(rechthoek(x0 + i * b - 3.2, 94, 6.4, 32, LIJN, 1, 1))
    u.append(rechthoek(16, 90, 188, 4, "#1e1f28", 0, 1))
    return 220, 180, u


def castagnetten():
    u = []
    schelp = ("M-16,-46 Q0,-54 16,-46 L18,-32 C42,-26 50,0 46,18 C42,42 20,50 0,50 "
              "C-20,50 -42,42 -46,18 C-50,0 -42,-26 -18,-32 Z")
    for x, hoek, kleur in ((72, -16, "#7a3b22"), (148, 16, "#8e4a26")):
        b = [pad(schelp, "#5a2c16", 3, transform="translate(5,4)"),     # the second shell behind
             pad(schelp, kleur, 3),
             pad("M-32,-12 C-38,10 -28,34 -2,40", sw=2, stroke="#c27a4a"),
             pad("M-22,-24 C-26,-10 -24,2 -16,10", sw=2, stroke="#c27a4a"),
             cirkel(-7, -40, 2.6, LIJN, 0),
             cirkel(7, -40, 2.6, LIJN, 0),
             # the cord through both ears, with its loop for the thumb
             pad("M-7,-40 C-14,-62 14,-62 7,-40", sw=2.5, stroke="#c0392b"),
             pad("M0,-56 C-10,-76 10,-76 0,-56", sw=2.5, stroke="#c0392b")]
        u.append(groep(b, f"translate({x},104) rotate({hoek})"))
    return 220, 180, u


def djembe():
    u = []
    # goblet body
    u.append(pad("M28,42 C30,90 60,112 68,134 C66,150 56,176 50,206 L130,206 C124,176 114,150 112,134 "
                 "C120,112 150,90 152,42 Z", "#9a5a2e", 3))
    u.append(vlak("M40,52 C44,86 64,108 72,128 L78,128 C70,106 52,86 50,52 Z", "#c27a4a"))
    u.append(pad("M57,190 L123,190 M59,180 L121,180", sw=2, stroke="#e8b04a"))
    for i in range(5):
        x = 60 + i * 12
        u.append(pad(f"M{x},180 L{x + 6},190 L{x + 12},180", sw=1.8, stroke="#e8b04a"))
    # rope: top ring, bottom ring at the waist, zigzag verticals
    xs_top = [36 + i * 12 for i in range(10)]
    xs_bot = [68 + i * 5 for i in range(9)]
    for i in range(9):
        a = xs_top[i] + 6
        b = 66 + i * 6
        u.append(streep(xs_top[i], 46, b, 132, "#f4ecd8", 2.2))
        u.append(streep(xs_top[i + 1], 46, b, 132, "#f4ecd8", 2.2))
    u.append(pad("M66,134 Q90,142 114,134", sw=5, stroke=LIJN))
    u.append(pad("M66,134 Q90,142 114,134", sw=2.5, stroke="#f4ecd8"))
    # skin head with its ring
    u.append(ovaal(90, 36, 64, 14, "#e9d7b0", 3))
    u.append(ovaal(90, 36, 54, 10, "none", 1.2, stroke="#c9b48a"))
    u.append(pad(rand_band(90, 36, 64, 14, 10), "#f4ecd8", 2.5))
    return 180, 220, u


def _rietblazer(lengte, beker, stuk, d=12):
    """Black wooden body with silver keys along -y from the bell (0) upwards; stuk: mouth end."""
    b = []
    b += beker
    b.append(rechthoek(-d / 2, -lengte, d, lengte - 14, EBBEN, 2, 2.5))
    b.append(streep(-d / 4, -lengte + 6, -d / 4, -20, EBBEN_GLANS, 2))
    # the joints: bell, lower joint, upper joint
    for y in (0.2, 0.58):
        b.append(rechthoek(-d / 2 - 1, -lengte * y - 3, d + 2, 6, ZILVER, 1.5, 1.8))
    b.append(streep(d / 2 - 1, -lengte + 10, d / 2 - 1, -22, ZILVER2, 1.5))
    # six finger holes in front: three for the left hand on the upper joint, three for the
    # right hand on the lower joint, none on the bell (the thumb hole is at the back)
    for f in (0.9, 0.81, 0.72, 0.5, 0.41, 0.32):
        y = -lengte * f
        b.append(cirkel(0, y, d * 0.3, ZILVER, 1.5))
        b.append(cirkel(0, y, 1.3, LIJN, 0))
    for y in (0.2, 0.5, 0.8):
        b.append(rechthoek(d / 2 - 3, -lengte * y, 6, 9, ZILVER, 2, 1.3))
    b += stuk
    return b


def hobo():
    L = 168
    # small bulb-shaped bell, no wide flare
    beker = [pad("M-4.5,-16 C-8,-10 -8,-4 -6,0 L6,0 C8,-4 8,-10 4.5,-16 Z", EBBEN, 2.5),
             rechthoek(-7, -3, 14, 4, ZILVER, 1.5, 1.8)]
    stuk = [rechthoek(-4.5, -L - 4, 9, 6, ZILVER, 1.5, 1.8),
            rechthoek(-3, -L - 14, 6, 10, "#c9a064", 1, 1.5),
            rechthoek(-3, -L - 14, 6, 6, "#3f9b5f", 1, 1.5),
            pad(f"M-2.5,{-L - 14} L-3.5,{-L - 30} Q0,{-L - 32} 3.5,{-L - 30} L2.5,{-L - 14} Z", "#e8c07a", 1.6),
            streep(0, -L - 30, 0, -L - 27, LIJN, 1)]
    return 180, 220, [groep(_rietblazer(L, beker, stuk, 9), "translate(80,212) rotate(12)")]


def klarinet():
    L = 158
    beker = [pad("M-6,-20 C-7,-10 -14,-4 -18,0 L18,0 C14,-4 7,-10 6,-20 Z", EBBEN, 2.5),
             rechthoek(-19, -3, 38, 5, ZILVER, 2, 1.8)]
    stuk = [pad(f"M-7,{-L} L-8,{-L - 16} L8,{-L - 16} L7,{-L} Z", EBBEN, 2.5),     # barrel
            rechthoek(-8.5, -L - 2, 17, 4, ZILVER, 1, 1.5),
            rechthoek(-8.5, -L - 18, 17, 4, ZILVER, 1, 1.5),
            pad(f"M-6,{-L - 18} L-5,{-L - 40} Q0,{-L - 44} 4,{-L - 40} L6,{-L - 18} Z", EBBEN, 2.5),
            pad(f"M4,{-L - 40} L7,{-L - 20} L9,{-L - 20} L6,{-L - 40} Z", "#e8c07a", 1.5),   # reed
            rechthoek(-7, -L - 30, 16, 6, ZILVER, 1.5, 1.5),                                 # ligature
            cirkel(11, -L - 27, 2, ZILVER, 1)]
    return 180, 220, [groep(_rietblazer(L, beker, stuk, 13), "translate(80,210) rotate(12)")]


def balalaika():
    u = []
    NUT, BRUG = 30, 190
    # triangular body, apex up where the neck joins
    u.append(pad("M90,104 C112,130 140,176 158,206 Q160,212 152,212 L28,212 Q20,212 22,206 "
                 "C40,176 68,130 90,104 Z", "#e8a54e", 3))
    for x in (60, 76, 104, 120):
        u.append(pad(f"M90,108 L{x + (x - 90) * 0.6},210", sw=1, stroke="#c9833a"))
    u.append(pad("M66,172 Q90,160 114,172 L118,192 Q90,184 62,192 Z", "#7a3b22", 1.8))
    u.append(cirkel(90, 148, 8, LIJN, 2))
    u.append(cirkel(90, 148, 11, "none", 2, stroke="#7a3b22"))
    u.append(rechthoek(80, BRUG - 2, 20, 4, HOUT3, 1, 1.5))
    u.append(rechthoek(84, 206, 12, 6, ZILVER, 1, 1.5))
    # neck with metal frets, three-peg head
    u.append(rechthoek(82, NUT, 16, 100 - NUT, HOUT3, 0, 2.5))
    u.append(rechthoek(83, NUT + 2, 14, 108 - NUT, EBBEN, 0.5, 1.3))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 18)
    for y in f[1:]:
        if y < 110:
            u.append(streep(83, y, 97, y, ZILVER2, 1.2))
    u.append(pad(f"M82,{NUT + 2} L76,6 Q90,-2 104,6 L98,{NUT + 2} Z", HOUT2))
    for y, s in ((12, -1), (24, -1), (18, 1)):
        u.append(pad(f"M{90 + s * 12},{y} L{90 + s * 20},{y}", sw=1.8))
        u.append(ovaal(90 + s * 24, y, 4.2, 2.8, "#f4f1ea", 1.5))
    u.append(rechthoek(82, NUT, 16, 3, "#f4ecd8", sw=1))
    for i, x in enumerate(verdeel(86, 94, 3)):
        u.append(streep(x, NUT + 2, 90 + (x - 90) * 1.3, 207, SNAAR, 1.1))
    return 180, 220, u


ALLE = {f.__name__: f for f in (doedelzak, maracas, luit, pauk, mandoline, sitar, klavecimbel, trombone,
                                fagot, woodblock, harp, orgel, tuba, bouzouki, synthesizer, castagnetten,
                                djembe, hobo, klarinet, balalaika)}
