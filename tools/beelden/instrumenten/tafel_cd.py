# SPDX-License-Identifier: GPL-3.0-or-later
"""Instruments of the listening tables C and D."""
import math
from stijl import *  # noqa: F401,F403


def basgitaar():
    u = []
    NUT, BRUG = 30, 200
    # body: offset double cutaway, the bass-side horn the longer one (drawn large, then scaled)
    lijf = [pad("M78,128 C72,116 62,98 50,98 C38,98 37,112 41,126 C45,140 44,150 36,162 "
                "C28,174 26,198 44,209 C62,219 118,219 136,209 C154,198 152,174 144,162 "
                "C137,150 135,142 137,132 C139,120 146,110 136,106 C126,102 112,116 102,128 Z", ROOD, 3.2),
            pad("M78,134 C66,128 56,132 56,144 C56,156 66,160 72,170 L78,178 L102,178 "
                "C110,170 126,166 126,150 C126,136 112,132 102,134 Z", "#f4f1ea", 2.5),
            cirkel(126, 190, 6, ZILVER, 2.5),
            cirkel(136, 176, 6, ZILVER, 2.5)]
    u.append(groep(lijf, "translate(90,216) scale(0.8) translate(-90,-216)"))
    # headstock with four tuners in one row on the bass side
    u.append(pad(f"M80,{NUT + 2} L78,6 C78,1 84,-1 91,0 L105,3 C111,5 110,12 105,14 L100,18 L100,{NUT + 2} Z",
                 SPAR))
    posten = [NUT - 4, NUT - 11, NUT - 18, NUT - 25]
    for y in posten:
        u.append(pad(f"M79,{y} L70,{y}", sw=2))
        u.append(ovaal(66, y, 4.5, 3.2, ZILVER, 2))
    # neck and fingerboard
    u.append(rechthoek(80, NUT, 20, 140 - NUT, SPAR, sw=2.5))
    u.append(rechthoek(81.5, NUT + 2, 17, 136 - NUT, HOUT3, sw=1.5))
    f = [NUT + 2] + fretten(NUT + 2, BRUG, 20)
    for y in f[1:]:
        if y < 138:
            u.append(streep(81.5, y, 98.5, y, ZILVER2, 1.4))
    for n in (3, 5, 7, 9, 15, 17):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.8, "#f4f1ea", 0.8))
    y = (f[11] + f[12]) / 2
    u.append(cirkel(86, y, 1.8, "#f4f1ea", 0.8))
    u.append(cirkel(94, y, 1.8, "#f4f1ea", 0.8))
    u.append(rechthoek(80, NUT, 20, 3, "#f4f1ea", sw=1))
    # split pickup and bridge
    u.append(rechthoek(78, 158, 12, 8, EBBEN, 2, 1.8))
    u.append(rechthoek(90, 164, 12, 8, EBBEN, 2, 1.8))
    for x in (81.5, 86.5):
        u.append(cirkel(x, 162, 1.3, ZILVER, 0.6))
    for x in (93.5, 98.5):
        u.append(cirkel(x, 168, 1.3, ZILVER, 0.6))
    u.append(rechthoek(76, BRUG - 4, 28, 9, ZILVER, 2, 2))
    # four strings
    nut = verdeel(83.5, 96.5, 4)
    brug = verdeel(80, 100, 4)
    for i in range(4):
        u.append(streep(nut[i], NUT + 2, brug[i], BRUG, "#f4f4f4", 1.6))
        u.append(streep(nut[i], NUT + 2, 86, posten[i], "#f4f4f4", 1.2))
        u.append(cirkel(86, posten[i], 2, ZILVER, 1))
    return 180, 220, u


def bongo():
    u = []
    # the two drums joined by a wooden bridge
    u.append(rechthoek(96, 88, 46, 18, HOUT2, 3))
    for cx, top, rx, ry, bodem, rxb in ((66, 54, 46, 13, 150, 36), (166, 66, 36, 10, 150, 28)):
        u.append(pad(f"M{cx - rx},{top} L{cx - rxb},{bodem} A{rxb},{ry * 0.8} 0 0 0 {cx + rxb},{bodem} "
                     f"L{cx + rx},{top} Z", HOUT))
        u.append(vlak(f"M{cx - rx + 12},{top + 14} L{cx - rxb + 9},{bodem - 4} L{cx - rxb + 15},{bodem - 2} "
                      f"L{cx - rx + 19},{top + 14} Z", "#f2b57a"))
        u.append(ovaal(cx, top, rx, ry, VEL, 2.5))
        u.append(pad(rand_band(cx, top, rx + 2, ry + 1, 8), ZILVER))
        # tension lugs
        for f in (-0.62, 0, 0.62):
            x = cx + f * rx
            xb = cx + f * (rx - 4)
            u.append(streep(x, top + 12, xb, top + 44, "#7d8695", 2.5))
            u.append(rechthoek(xb - 4, top + 42, 8, 10, ZILVER, 2, 1.8))
    return 220, 180, u


def mondharmonica():
    u = []
    u.append(vlak("M22,132 L202,132 L196,140 L28,140 Z", "#000000", fill_opacity="0.12"))
    # upper cover seen a little from above, comb with ten holes, lower cover
    u.append(pad("M26,50 L194,50 Q204,50 206,60 L208,78 L12,78 L14,60 Q16,50 26,50 Z", ZILVER))
    u.append(pad("M30,58 L190,58", sw=1.5, stroke="#b9c1cc"))
    u.append(pad("M28,66 L192,66", sw=1.5, stroke="#b9c1cc"))
    u.append(rechthoek(12, 78, 196, 26, ROOD, 2, 2.5))
    for i in range(10):
        x = 21 + i * 18.4
        u.append(rechthoek(x, 84, 11, 14, LIJN, 2.5, 1))
    u.append(pad("M12,104 L208,104 L206,122 Q204,130 194,130 L26,130 Q16,130 14,122 Z", ZILVER))
    u.append(pad("M26,112 L194,112", sw=1.5, stroke="#b9c1cc"))
    for x in (18, 202):
        u.append(cirkel(x, 69, 2.3, ZILVER2, 1.2))
        u.append(cirkel(x, 117, 2.3, ZILVER2, 1.2))
    return 220, 180, u


def triangel():
    u = []
    # the holder clip and its cord
    u.append(pad("M90,44 L82,20 M90,44 L98,20", sw=2, stroke="#b0413e"))
    u.append(rechthoek(74, 8, 32, 14, ROOD, 4, 2.5))
    # the steel rod, one corner left open
    d = "M48,170 L140,170 Q152,170 146,159 L95,56 Q90,47 85,56 L34,158"
    u.append(pad(d, "none", 12))
    u.append(pad(d, "none", 7, stroke=ZILVER))
    u.append(pad("M52,167 L136,167", sw=1.5, stroke=WIT))
    # beater
    u.append(pad("M112,206 L168,118", sw=7))
    u.append(pad("M112,206 L168,118", sw=3, stroke=ZILVER))
    u.append(pad("M112,206 L124,187", sw=9))
    u.append(pad("M112,206 L124,187", sw=5, stroke=ROOD))
    return 180, 220, u


def accordeon():
    u = []
    # bellows in the middle
    u.append(rechthoek(70, 34, 82, 122, "#2f3142", 1, 2.5))
    for i in range(1, 10):
        x = 70 + i * 8.2
        u.append(streep(x, 36, x, 154, "#8a8ea6" if i % 2 else "#555a70", 2))
    for y in (34, 156):
        for i in range(10):
            x = 70 + i * 8.2
            u.append(vlak(f"M{x},{y} L{x + 8.2},{y} L{x + 4.1},{y + (5 if y == 34 else -5)} Z", ZILVER))
    # treble side with the piano keyboard
    u.append(rechthoek(12, 26, 60, 138, ROOD, 6))
    u.append(rechthoek(18, 32, 34, 126, WIT, 1, 2))
    wit = 15
    h = 126 / wit
    for i in range(1, wit):
        u.append(streep(18, 32 + i * h, 52, 32 + i * h, LIJN, 1.2))
    for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):
        y = 32 + i * h
        u.append(rechthoek(32, y - 2.6, 20, 5.2, LIJN, 1, 1))
    u.append(rechthoek(56, 40, 10, 110, "#b8323f", 3, 1.5))
    for y in range(46, 148, 10):
        u.append(streep(58, y, 64, y, "#f4d35e", 2))
    # bass side with buttons
    u.append(rechthoek(150, 26, 58, 138, ROOD, 6))
    for r in range(9):
        for k in range(4):
            x = 162 + k * 11 + (5 if r % 2 else 0)
            y = 40 + r * 13.5
            if x < 202:
                kleur = "#f4d35e" if (r == 4 and k == 1) else WIT
                u.append(cirkel(x, y, 4, kleur, 1.5))
    # straps and clasp
    u.append(rechthoek(104, 16, 14, 20, "#7a4a2a", 3, 2))
    u.append(rechthoek(104, 154, 14, 20, "#7a4a2a", 3, 2))
    return 220, 180, u


def trompet():
    u = []
    m = MESSING
    # lead pipe from the mouthpiece to the tuning slide at the front
    u.append(buis("M22,80 L172,80 C190,80 190,106 172,106 L142,106", m, 6))
    # back bow and the bell branch
    u.append(buis("M92,104 L52,104 C30,104 30,60 52,60 L150,60", m, 7))
    # valve slides
    for x in (98, 116, 134):
        u.append(buis(f"M{x - 3},114 L{x - 3},128 C{x - 3},134 {x + 3},134 {x + 3},128 L{x + 3},114", m, 4))
    # three piston valves
    for x in (98, 116, 134):
        u.append(pad(f"M{x},44 L{x},34", sw=5))
        u.append(pad(f"M{x},44 L{x},34", sw=2.2, stroke=ZILVER))
        u.append(ovaal(x, 31, 7, 3.5, "#f6f0e4", 2))
        u.append(rechthoek(x - 7, 44, 14, 74, m, 2, 2.5))
        u.append(rechthoek(x - 8, 44, 16, 8, MESSING2, 2, 2))
        u.append(rechthoek(x - 8, 110, 16, 8, MESSING2, 2, 2))
        u.append(streep(x - 3, 54, x - 3, 106, MESSING_GLANS, 2))
    # bell
    u.append(pad("M148,55 L162,55 C186,53 200,40 210,24 L210,96 C200,80 186,67 162,65 L148,65 Z", m))
    u.append(ovaal(210, 60, 6, 36, MESSING2))
    u.append(vlak("M160,58 C184,56 198,46 206,34 L207,40 C198,52 184,60 160,61 Z", MESSING_GLANS))
    # mouthpiece
    u.append(pad("M8,74 L8,86 C12,86 14,82 22,81 L30,81 L30,79 L22,79 C14,78 12,74 8,74 Z", ZILVER, 2))
    # water key lever and finger hook
    u.append(rechthoek(60, 56, 14, 8, MESSING2, 2, 2))
    return 220, 180, u


def bekkens():
    u = []
    for cx, cy, hoek in ((78, 94, -22), (142, 94, 22)):
        b = []
        b.append(ovaal(0, 0, 58, 38, MESSING))
        for r in (48, 38, 28):
            b.append(ovaal(0, 0, r, r * 38 / 58, "none", 1.2, stroke=MESSING2))
        b.append(ovaal(0, 0, 16, 11, MESSING2, 2))
        b.append(ovaal(-3, -2, 8, 5, MESSING_GLANS, 0))
        b.append(vlak("M-40,-20 C-30,-30 -10,-34 6,-33 C-12,-28 -28,-22 -36,-14 Z", MESSING_GLANS))
        # leather strap
        b.append(pad("M-7,-8 C-10,-26 10,-26 7,-8", "none", 7))
        b.append(pad("M-7,-8 C-10,-26 10,-26 7,-8", "none", 3.5, stroke="#8a5a3a"))
        u.append(groep(b, f"translate({cx},{cy}) rotate({hoek})"))
    # a little flash where they meet
    for x1, y1, x2, y2 in ((110, 26, 110, 12), (96, 30, 88, 18), (124, 30, 132, 18)):
        u.append(streep(x1, y1, x2, y2, "#f39c34", 3))
    return 220, 180, u


def _fluit(lengte, kleur, glans, sleutels, kopkleur=None, kop=60):
    """A flute body along the x axis from 0 to lengte (mouth end at 0)."""
    b = []
    kopkleur = kopkleur or kleur
    b.append(rechthoek(0, -6, lengte, 12, kleur, 3, 2.5))
    b.append(rechthoek(0, -6, kop, 12, kopkleur, 3, 2.5))
    b.append(streep(4, -2.5, lengte - 4, -2.5, glans, 2))
    b.append(rechthoek(-4, -7, 7, 14, ZILVER, 2, 2))            # crown
    b.append(ovaal(kop * 0.32, -4, 9, 5, ZILVER, 2))            # lip plate
    b.append(ovaal(kop * 0.32, -4.5, 3.6, 2.2, LIJN, 0))        # mouth hole
    b.append(rechthoek(kop - 2, -7, 5, 14, ZILVER, 1, 1.8))     # joint ring
    b.append(streep(kop + 6, -7.5, lengte - 10, -7.5, ZILVER2, 1.5))  # key rod
    for x in sleutels:
        b.append(cirkel(kop + x, -2, 4.6, ZILVER, 1.8))
        b.append(cirkel(kop + x, -2, 1.5, LIJN, 0))
    return b


def dwarsfluit():
    keys = [14, 26, 38, 54, 66, 78, 92, 104, 116, 128]
    b = _fluit(226, ZILVER, WIT, keys, kop=64)
    b.append(rechthoek(196, -7, 4, 14, ZILVER, 1, 1.8))
    for x in (204, 214):
        b.append(rechthoek(x - 4, -9, 8, 7, ZILVER, 2, 1.5))
    return 220, 180, [groep(b, "translate(12,150) rotate(-30)")]


def piccolo():
    keys = [10, 19, 28, 40, 49, 58, 68, 77]
    b = _fluit(128, EBBEN, EBBEN_GLANS, keys, kopkleur=ZILVER, kop=42)
    b.append(rechthoek(124, -7, 5, 14, ZILVER, 1, 1.8))
    return 220, 180, [groep(b, "translate(26,124) rotate(-16) scale(1.3)")]


def folkgitaar():
    u = []
    half = ("C120,110 140,112 140,130 C140,148 128,150 130,160 C132,172 150,178 150,196 "
            "C150,212 120,216 90,216")
    links = ("C60,216 30,212 30,196 C30,178 48,172 50,160 C52,150 40,148 40,130 "
             "C40,112 60,110 90,110 Z")
    u.append(pad(f"M90,110 {half} {links}", SPAR, 3))
    u.append(pad(f"M90,110 {half} {links}", "none", 1.2, stroke=HOUT3, transform="translate(9,16.3) scale(0.9)"))
    # pickguard on the treble side of the sound hole
    u.append(pad("M101,128 C114,124 128,136 127,152 C126,168 112,174 102,166 "
                 "C98,163 98,160 100,158 A17,17 0 0 0 101,128 Z", "#7a3b22", 2))
    u.append(cirkel(90, 143, 18, "none", 4, stroke="#7a3b22"))
    u.append(cirkel(90, 143, 14, LIJN, 2))
    # bridge with six pins
    u.append(pad("M64,184 L116,184 Q120,189 116,194 L64,194 Q60,189 64,184 Z", HOUT3, 2))
    u.append(streep(76, 186.5, 104, 186.5, "#f4f1ea", 1.6))
    brug = verdeel(80, 100, 6)
    for x in brug:
        u.append(cirkel(x, 190.5, 1.4, "#f4f1ea", 0.6))
    # neck, fingerboard, frets and dots
    u.append(rechthoek(80, 30, 20, 86, HOUT2, 0, 2.5))
    u.append(rechthoek(81, 34, 18, 92, EBBEN, 0, 1.5))
    f = [34] + fretten(34, 187, 19)
    for y in f[1:]:
        if y < 125:
            u.append(streep(81, y, 99, y, ZILVER2, 1.3))
    for n in (3, 5, 7, 9):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.6, "#f4f1ea", 0.6))
    y12 = (f[11] + f[12]) / 2
    u.append(cirkel(86, y12, 1.6, "#f4f1ea", 0.6))
    u.append(cirkel(94, y12, 1.6, "#f4f1ea", 0.6))
    # headstock 3 + 3
    u.append(pad("M80,34 L76,6 Q76,2 80,2 L100,2 Q104,2 104,6 L100,34 Z", HOUT3))
    for y in (10, 18, 26):
        u.append(pad(f"M77,{y} L70,{y}", sw=2))
        u.append(ovaal(66, y, 4.5, 3, ZILVER, 1.8))
        u.append(pad(f"M103,{y} L110,{y}", sw=2))
        u.append(ovaal(114, y, 4.5, 3, ZILVER, 1.8))
    u.append(rechthoek(80, 32, 20, 3, "#f4f1ea", sw=1))
    nut = verdeel(82.5, 97.5, 6)
    for i in range(6):
        u.append(streep(nut[i], 34, brug[i], 187, "#e7d7a8" if i < 3 else SNAAR, 1.1 if i > 2 else 1.4))
        py = (26, 18, 10)[i] if i < 3 else (10, 18, 26)[i - 3]
        px = 82 if i < 3 else 98
        u.append(streep(nut[i], 34, px, py, SNAAR, 1))
        u.append(cirkel(px, py, 1.8, ZILVER, 0.8))
    return 180, 220, u


def piano():
    u = []
    # upright piano: case, music desk, keyboard, legs and pedals
    u.append(rechthoek(18, 14, 184, 100, HOUT3, 4))
    u.append(rechthoek(12, 10, 196, 10, HOUT2, 3))
    u.append(rechthoek(32, 28, 156, 50, "#a86b45", 3, 2))
    u.append(rechthoek(44, 36, 132, 34, HOUT3, 2, 1.5))
    u.append(rechthoek(84, 80, 52, 12, "#f4f1ea", 1, 1.5))   # music sheet
    for y in (83, 86, 89):
        u.append(streep(88, y, 132, y, "#9aa0b0", 0.8))
    u.append(rechthoek(14, 98, 192, 10, HOUT2, 2))           # key bed lip
    wit = 15
    x0, x1 = 22, 198
    b = (x1 - x0) / wit
    u.append(rechthoek(x0, 106, x1 - x0, 34, WIT, 1, 2))
    for i in range(1, wit):
        u.append(streep(x0 + i * b, 106, x0 + i * b, 140, LIJN, 1.3))
    for i in (1, 2, 4, 5, 6, 8, 9, 11, 12, 13):     # C# D#, F# G# A#
        x = x0 + i * b
        u.append(rechthoek(x - 3.6, 106, 7.2, 21, LIJN, 1, 1))
    u.append(rechthoek(8, 98, 14, 46, HOUT2, 2))             # cheeks
    u.append(rechthoek(198, 98, 14, 46, HOUT2, 2))
    u.append(rechthoek(18, 140, 184, 10, HOUT3, 1))
    u.append(rechthoek(18, 150, 184, 16, HOUT3, 1))
    u.append(rechthoek(10, 144, 14, 28, HOUT2, 2))           # toe blocks
    u.append(rechthoek(196, 144, 14, 28, HOUT2, 2))
    for x in (98, 110, 122):
        u.append(pad(f"M{x - 3},164 L{x - 4},174 L{x + 4},174 L{x + 3},164 Z", MESSING, 1.5))
    return 220, 180, u


def kleinetrom():
    u = []
    cx, top, rx, ry, h = 110, 64, 80, 24, 54
    u.append(pad(f"M{cx - rx},{top} L{cx - rx},{top + h} A{rx},{ry} 0 0 0 {cx + rx},{top + h} "
                 f"L{cx + rx},{top} Z", ROOD))
    u.append(vlak(f"M{cx - rx + 14},{top + 18} L{cx - rx + 14},{top + h + 10} L{cx - rx + 24},{top + h + 14} "
                  f"L{cx - rx + 24},{top + 22} Z", "#f07e88"))
    u.append(pad(rand_band(cx, top + h - 2, rx + 2, ry, 7), ZILVER))
    # lugs and tension rods
    for f in (-0.85, -0.45, 0, 0.45, 0.85):
        x = cx + f * rx
        dy = ry * math.sqrt(1 - f * f)
        u.append(streep(x, top + dy + 6, x, top + dy + 20, "#7d8695", 2.5))
        u.append(rechthoek(x - 4, top + dy + 18, 8, 16, ZILVER, 3, 1.8))
        u.append(streep(x, top + dy + 34, x, top + dy + h - 2, "#7d8695", 2.5))
    # the snare wires stretched under the bottom head, with their end plates
    yb = top + h + ry + 6
    u.append(rechthoek(cx - 40, yb - 1, 80, 8, "#e4e8ee", 1, 1.5))
    for k in range(54):                      # the coiled wires
        x = cx - 38 + k * 1.45
        u.append(streep(x, yb, x + 1.2, yb + 6, "#7d8695", 0.6))
    u.append(rechthoek(cx - 46, yb - 2, 8, 10, ZILVER, 1.5, 1.5))
    u.append(rechthoek(cx + 38, yb - 2, 8, 10, ZILVER, 1.5, 1.5))
    # snare strainer lever
    u.append(rechthoek(cx - 28, top + 40, 16, 12, "#4a4d5e", 2, 1.8))
    u.append(ovaal(cx, top, rx, ry, VEL, 2.5))
    u.append(ovaal(cx, top, rx - 8, ry - 3, "none", 1, stroke="#e0d6bc"))
    u.append(pad(rand_band(cx, top - 2, rx + 2, ry + 1, 7), ZILVER))
    # two sticks
    for d in ("M40,46 L150,82", "M52,86 L178,30"):
        u.append(pad(d, "none", 8))
        u.append(pad(d, "none", 4.5, stroke=HOUT))
    u.append(ovaal(154, 83, 4, 3, HOUT, 2))
    u.append(ovaal(181, 29, 4, 3, HOUT, 2))
    return 220, 180, u


def didjeridoo():
    b = []
    L = 218
    b.append(pad(f"M0,-8 L{L},-14 L{L},14 L0,8 Z", "#b8743a"))
    b.append(streep(6, -3, L - 6, -6, "#d9995c", 3))
    # painted bands with dots
    for x0, kleur in ((40, "#f4efe2"), (100, "#f4c542"), (160, "#f4efe2")):
        h = 8 + 6 * x0 / L
        b.append(pad(f"M{x0},{-h} L{x0 + 26},{-h - 0.7} L{x0 + 26},{h + 0.7} L{x0},{h} Z", "#7a3b22", 1.5))
        for i in range(4):
            for j in (-1, 0, 1):
                b.append(cirkel(x0 + 4 + i * 6, j * h * 0.55, 1.5, kleur, 0))
    for x0 in (70, 130, 190):
        b.append(pad(f"M{x0},-8 q4,6 8,0 q4,-6 8,0 q4,6 8,0", sw=1.8, stroke="#f4efe2",
                     transform="translate(0,8)"))
    b.append(rechthoek(-6, -9, 10, 18, "#2f2420", 3, 2))     # beeswax mouthpiece
    b.append(ovaal(L, 0, 6, 14, "#5a3a22", 2.5))
    b.append(ovaal(L, 0, 3.5, 10, "#2f2420", 0))
    return 220, 180, [groep(b, "translate(16,148) rotate(-30)")]


def contrabas():
    u = []
    rechts = ("C106,96 114,102 124,114 C132,124 136,132 134,146 C132,158 122,160 124,170 "
              "C126,180 142,188 144,208 C146,236 122,252 90,252")
    links = ("C58,252 34,236 36,208 C38,188 54,180 56,170 C58,160 48,158 46,146 "
             "C44,132 48,124 56,114 C66,102 74,96 90,96 Z")
    u.append(pad(f"M90,96 {rechts} {links}", HOUT2, 3))
    u.append(pad(f"M90,96 {rechts} {links}", "none", 1.3, stroke="#7a3b22",
                 transform="translate(9,17.4) scale(0.9)"))
    # f-holes
    for s in (-1, 1):
        x = 90 + s * 24
        u.append(pad(f"M{x + 3 * s},172 C{x - 4 * s},182 {x + 6 * s},196 {x - 2 * s},208", sw=2.5))
        u.append(cirkel(x + 3 * s, 171, 2.2, LIJN, 0))
        u.append(cirkel(x - 2 * s, 209, 2.2, LIJN, 0))
        # the notches halfway: the bridge's feet stand level with them
        u.append(streep(x + 0.9 * s - 3.4, 189.5, x + 0.9 * s + 3.4, 189.5, LIJN, 1.6))
    # tailpiece, end pin
    u.append(pad("M82,218 L98,218 L94,246 L86,246 Z", EBBEN, 2))
    u.append(pad("M90,252 L90,260", sw=4))
    # neck, scroll with machine heads
    u.append(pad("M83,28 L81,100 L99,100 L97,28 Z", HOUT2))
    u.append(rechthoek(82, 10, 16, 22, HOUT2, 3))
    u.append(cirkel(90, 9, 8, HOUT2))
    u.append(pad("M90,9 m-4,0 a4,4 0 1 1 4,4", sw=1.6))
    for y in (16, 25):
        for s in (-1, 1):
            u.append(pad(f"M{90 + s * 8},{y} L{90 + s * 14},{y}", sw=2))
            u.append(ovaal(90 + s * 17, y, 3.5, 3, ZILVER, 1.5))
    u.append(pad("M84,30 L96,30 L100.5,158 L79.5,158 Z", EBBEN, 2))
    # bridge
    u.append(pad("M76,184 L104,184 L102,177 Q90,172 78,177 Z", "#f0c987", 2))
    u.append(pad("M80,184 L80,189.5 L86,189.5 M100,184 L100,189.5 L94,189.5", sw=2))
    for i, x in enumerate(verdeel(86, 94, 4)):
        xb = 80 + i * 6.7
        xs = 86 + i * 2.7
        u.append(streep(x, 30, xb, 176, SNAAR, 1.3))
        u.append(streep(xb, 176, xs, 220, SNAAR, 1.3))
    u.append(rechthoek(82, 28, 16, 3, "#f4f1ea", sw=1))
    return 180, 260, u


def hoorn():
    u = []
    m = MESSING
    cx, cy = 88, 98

    def spiraal(r0, r1, g0, g1, stappen=90):
        """Points of a coil from angle g0 to g1 (degrees) while the radius grows from r0 to r1."""
        pts = []
        for i in range(stappen + 1):
            t = i / stappen
            g = math.radians(g0 + (g1 - g0) * t)
            r = r0 + (r1 - r0) * t
            pts.append(f"{cx + r * math.cos(g):.1f},{cy + r * math.sin(g):.1f}")
        return "M" + " L".join(pts)

    # one tube from the mouthpiece to the bell: lead pipe, the three valves, then two and a half
    # turns of the coil widening outwards, and out into the bell
    kleppen = ((50, 62), (63, 53), (77, 46))
    u.append(buis("M26,124 C30,104 36,78 50,62", m, 5))                         # lead pipe
    u.append(buis(spiraal(16, 57, 990, 90, 160), m, 6.5))                      # the coil
    u.append(buis("M50,62 L63,53 L77,46 C100,40 106,82 88,82", m, 6))         # through the valves
    # the bell grows out of the coil's last turn, pointing backwards
    u.append(pad("M88,151 C126,150 160,132 198,88 L198,172 C160,166 126,158 88,158 Z", m))
    u.append(ovaal(198, 130, 8, 42, MESSING2))
    u.append(vlak("M104,151 C134,150 160,136 186,108 L190,112 C164,140 136,155 104,155 Z", MESSING_GLANS))
    # mouthpiece
    u.append(pad("M12,118 L8,130 C12,131 15,128 20,128 L26,128 L27,125 L21,124 C16,123 15,119 12,118 Z",
                 ZILVER, 2))
    # three rotary valves: round casings with caps, each turned by a flat lever
    # (the keys lie side by side under the left hand's fingers, beside the lead pipe)
    for i, (x, y) in enumerate(kleppen):
        u.append(cirkel(x, y, 8, m, 2.5))
        u.append(cirkel(x, y, 5, MESSING2, 1.5))
        u.append(streep(x, y, x - 4, y + 4, LIJN, 2))                          # crank on the rotor
        kx, ky = 30 + i * 9, 86 - i * 4                                       # the key's hinge
        u.append(streep(x - 4, y + 4, kx + 6, ky - 4, ZILVER2, 1.6))           # linkage
        u.append(pad(f"M{kx},{ky} L{kx - 14},{ky + 20}", sw=7))
        u.append(pad(f"M{kx},{ky} L{kx - 14},{ky + 20}", sw=4, stroke=ZILVER))
        u.append(cirkel(kx, ky, 2.2, ZILVER2, 1.2))
    return 220, 180, u


def gong():
    u = []
    # frame
    u.append(rechthoek(16, 24, 12, 180, HOUT3, 2))
    u.append(rechthoek(152, 24, 12, 180, HOUT3, 2))
    u.append(rechthoek(6, 200, 32, 12, HOUT3, 3))
    u.append(rechthoek(142, 200, 32, 12, HOUT3, 3))
    u.append(pad("M4,26 Q4,12 14,14 L166,14 Q176,12 176,26 L166,32 L14,32 Z", "#a0402e"))
    # cords
    u.append(pad("M66,32 L74,62 M114,32 L106,62", sw=2.5, stroke="#c0392b"))
    # the bronze disc with its turned edge and boss
    u.append(cirkel(90, 118, 60, "#c98a2e", 3))
    u.append(cirkel(90, 118, 52, MESSING, 2))
    u.append(cirkel(90, 118, 40, "none", 1.2, stroke=MESSING2))
    u.append(cirkel(90, 118, 16, MESSING2, 2))
    u.append(cirkel(86, 114, 7, MESSING_GLANS, 0))
    u.append(vlak("M52,98 C58,82 70,74 82,72 C72,80 62,90 58,102 Z", MESSING_GLANS))
    # mallet with padded head
    u.append(pad("M176,210 L136,156", sw=8))
    u.append(pad("M176,210 L136,156", sw=4, stroke=HOUT))
    u.append(cirkel(130, 148, 13, "#e85d5d", 2.5))
    u.append(pad("M121,142 Q130,150 139,142", sw=1.5, stroke="#b03a3a"))
    return 180, 220, u


def banjo():
    u = []
    # proportions of a real five-string: pot 28 cm, scale 67 cm, bridge 7 cm from the tail edge
    R, CY, NUT = 36, 176, 42
    TOP = CY - R
    BRUG = TOP + 2 * R * 21 / 28
    u.append(pad(f"M72,4 Q90,-2 108,4 L104,{NUT - 6} L98,{NUT} L82,{NUT} L76,{NUT - 6} Z", HOUT3))
    pegs = ((12, -1), (28, -1), (12, 1), (28, 1))
    for y, s in pegs:
        u.append(pad(f"M{90 + s * 15},{y} L{90 + s * 24},{y}", sw=2))
        u.append(ovaal(90 + s * 27, y, 4.5, 3, "#f4f1ea", 1.8))
    u.append(rechthoek(82, NUT - 2, 16, TOP - NUT + 10, HOUT2, 0, 2.5))
    u.append(rechthoek(83, NUT, 14, TOP - NUT + 6, EBBEN, 0, 1.5))
    f = [NUT] + fretten(NUT, BRUG, 22)
    for y in f[1:]:
        if y < TOP + 4:
            u.append(streep(83, y, 97, y, ZILVER2, 1.3))
    for n in (5, 7, 10, 12, 15):
        u.append(cirkel(90, (f[n - 1] + f[n]) / 2, 1.5, "#f4f1ea", 0.6))
    # the drum body: metal rim with brackets, white head
    u.append(cirkel(90, CY, R + 4, ZILVER, 3))
    for i in range(20):
        x, y = punt_op_cirkel(90, CY, R + 1, i * 18 + 9)
        x2, y2 = punt_op_cirkel(90, CY, R + 6, i * 18 + 9)
        u.append(streep(x, y, x2, y2, "#7d8695", 2.5))
    u.append(cirkel(90, CY, R - 1, "#fbf8ee", 2.5))
    u.append(rechthoek(83, TOP - 2, 14, 12, EBBEN, 0, 1.5))
    # tailpiece and bridge
    u.append(pad(f"M85,{BRUG + 3} L95,{BRUG + 3} L98,{CY + R - 1} L82,{CY + R - 1} Z", ZILVER, 2))
    u.append(rechthoek(77, BRUG - 3, 26, 4, HOUT, 1, 1.6))
    brug = verdeel(80, 100, 5)
    nut = verdeel(85.5, 94.5, 4)
    for i in range(4):
        u.append(streep(nut[i], NUT, brug[i + 1], BRUG - 2, SNAAR, 1.1))
        y, s = pegs[(1, 0, 2, 3)[i]]
        u.append(streep(nut[i], NUT, 90 + s * 13, y, SNAAR, 0.9))
    for i in range(5):
        u.append(streep(brug[i], BRUG + 1, 87 + i * 1.5, BRUG + 6, SNAAR, 0.9))
    # the short fifth string, its peg at the fifth fret on the bass side
    y5 = f[5] - 1.5
    u.append(streep(84.5, y5, brug[0], BRUG - 2, SNAAR, 1.1))
    u.append(pad(f"M82,{y5} L72,{y5}", sw=2))
    u.append(ovaal(68, y5, 4.5, 3, "#f4f1ea", 1.8))
    u.append(cirkel(84.5, y5, 1.6, ZILVER, 0.8))
    u.append(rechthoek(82, NUT - 2, 16, 3, "#f4f1ea", sw=1))
    return 180, 220, u


def pipa():
    u = []
    u.append(pad("M90,62 C114,62 124,90 132,122 C142,162 140,214 90,214 "
                 "C40,214 38,162 48,122 C56,90 66,62 90,62 Z", "#b5652a", 3))
    u.append(pad("M90,68 C110,68 118,92 126,122 C136,160 134,208 90,208 "
                 "C46,208 44,160 54,122 C62,92 70,68 90,68 Z", "#efc98c", 2))
    # head: pegbox bent slightly back, four side pegs, carved top
    u.append(pad("M80,30 L78,8 Q90,-2 102,8 L100,30 Z", HOUT3))
    u.append(pad("M84,6 C84,-2 96,-2 96,6 C96,10 90,10 90,6", sw=2))
    for y, s in ((12, -1), (24, -1), (12, 1), (24, 1)):
        u.append(pad(f"M{90 + s * 11},{y} L{90 + s * 20},{y - 3}", sw=5))
        u.append(pad(f"M{90 + s * 11},{y} L{90 + s * 20},{y - 3}", sw=2, stroke="#f4e3c0"))
        u.append(ovaal(90 + s * 23, y - 4, 5, 3.5, "#f4e3c0", 1.8))
    u.append(rechthoek(80, 28, 20, 40, HOUT3, 0, 2))
    # the four high "xiang" on the neck and the bamboo frets running down the body
    for y in (34, 43, 52, 61):
        u.append(pad(f"M81,{y} L99,{y} L96,{y + 5} L84,{y + 5} Z", "#f4e3c0", 1.5))
    y = 72
    step = 8.5
    for i in range(12):
        w = 10 + i * 0.6
        u.append(rechthoek(90 - w, y, 2 * w, 3, "#e0c58e", 1, 1.2))
        y += step
        step *= 0.95
    # bridge (string holder) near the bottom
    u.append(pad("M62,186 Q90,180 118,186 L116,194 Q90,190 64,194 Z", HOUT3, 2))
    for x in verdeel(82, 98, 4):
        xb = 90 + (x - 90) * 2.2
        u.append(streep(x, 30, xb, 188, SNAAR, 1.1))
    return 180, 220, u


def tamboerijn():
    u = []
    cx, cy, rx, ry, h = 110, 76, 86, 40, 26
    u.append(pad(rand_band(cx, cy, rx, ry, h), "#d8434f"))
    # slots with pairs of jingles
    for f in (-0.82, -0.42, 0, 0.42, 0.82):
        x = cx + f * rx
        dy = ry * math.sqrt(1 - f * f)
        u.append(rechthoek(x - 9, cy + dy + 4, 18, h - 8, "#6a1f28", 2, 1.5))
        for k in (0, 6):
            u.append(ovaal(x, cy + dy + 10 + k, 11, 4, MESSING, 1.6))
        u.append(streep(x, cy + dy + 4, x, cy + dy + h - 4, "#7d8695", 1.2))
    u.append(ovaal(cx, cy, rx, ry, VEL, 3))
    u.append(ovaal(cx, cy, rx - 8, ry - 4, "none", 1.5, stroke="#e0d6bc"))
    u.append(ovaal(cx, cy, rx, ry, "none", 6, stroke="#d8434f"))
    u.append(ovaal(cx, cy, rx + 3, ry + 3, "none", 2.5))
    u.append(ovaal(cx, cy, rx - 3, ry - 3, "none", 2))
    return 220, 180, u


def xylofoon():
    u = []
    # frame rails
    # the two rails run under the nodal points (about 22 % from each end of every bar)
    u.append(pad("M8,63 L212,79 L212,89 L8,73 Z", HOUT3))
    u.append(pad("M8,123 L212,107 L212,117 L8,133 Z", HOUT3))
    n = 10
    for i in range(n):
        x = 16 + i * 19.2
        L = 108 - i * 6.2
        y = 98 - L / 2
        u.append(rechthoek(x, y, 15, L, "#c46a32", 3, 2.2))
        u.append(streep(x + 4, y + 5, x + 4, y + L - 5, "#e09a62", 2))
        for yy in (y + L * 0.224, y + L * 0.776):
            u.append(cirkel(x + 7.5, yy, 1.8, ZILVER, 1))
    # two mallets with hard round heads
    for d, kop in (("M120,170 L196,142", (118, 171)), ("M104,162 L186,128", (101, 163))):
        u.append(pad(d, "none", 6))
        u.append(pad(d, "none", 3, stroke=HOUT))
        u.append(cirkel(kop[0], kop[1], 8, ROOD, 2.5))
        u.append(cirkel(kop[0] - 2, kop[1] - 2, 2.5, "#f08a94", 0))
    return 220, 180, u


ALLE = {f.__name__: f for f in (basgitaar, bongo, mondharmonica, triangel, accordeon, trompet, bekkens,
                                dwarsfluit, folkgitaar, piano, kleinetrom, didjeridoo, contrabas, hoorn,
                                piccolo, gong, banjo, pipa, tamboerijn, xylofoon)}
