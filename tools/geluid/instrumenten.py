#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the 40 instrument fragments of the listening series (content/Geluid2).

    python3 tools/geluid/instrumenten.py [name ...]      (default: all forty)

Each fragment is a short phrase in the instrument's own idiom, 6-15 s, from a
score written below: rendered offline with FluidSynth and the FluidR3 General
MIDI soundfont where it has the instrument, otherwise synthesised by a
physical model (instr_modellen.py). Then trimmed, levelled to -18 LUFS, peak
limited under -1 dBFS, faded at both ends and encoded with lame's defaults
(niveau.py). Melodies are our own or traditional/public-domain tunes.

Needs: python3-numpy, python3-scipy, fluidsynth, fluid-soundfont-gm, lame.
Deterministic: a second run writes the same bytes.
"""
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
import niveau as nv                      # noqa: E402  (picks a python with numpy)
import numpy as np                       # noqa: E402
from scipy import signal                 # noqa: E402
import instr_modellen as mod             # noqa: E402
from instr_midi import DRUMS, Stuk, lees, toon  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HIER))
UIT = os.path.join(REPO, "content", "Geluid2")
SR = nv.SR

INSTRUMENTEN = {}


def instrument(naam, hoe, speelt, bereik=None, max_s=14.5):
    """Register a fragment: how it is made, what it plays, the real
    instrument's range in Hz (None for unpitched), and its longest length
    (a longer ring is faded out)."""
    def reg(f):
        INSTRUMENTEN[naam] = {"maak": f, "hoe": hoe, "speelt": speelt, "bereik": bereik, "max_s": max_s}
        return f
    return reg


def midi(s, **kw):
    return nv.render_midi(s.midi(), **kw)


def pan(x, breedte=0.15, rng=None, vertraging_ms=0.0):
    """A mono model in a little space: the same signal, a hair wider."""
    x = np.asarray(x, dtype=np.float64)
    d = int(vertraging_ms * SR / 1000)
    r = np.concatenate([np.zeros(d), x[: len(x) - d]]) if d else x
    return np.stack([x * (1 + breedte), r * (1 - breedte)], axis=1)


def galm(x, rng, t60=1.2, mix=0.12, sr=SR):
    """A small room: exponentially decaying noise, one per channel."""
    n = int(t60 * sr)
    t = np.arange(n) / sr
    x = nv.stereo(x)
    uit = np.zeros((len(x) + n - 1, 2))
    for c in range(2):
        ir = rng.normal(0, 1, n) * np.exp(-6.91 * t / t60)
        ir = mod.laagdoorlaat(ir, 5000.0, sr)
        ir[: int(0.01 * sr)] *= np.linspace(0, 1, int(0.01 * sr))
        ir /= np.sqrt(np.sum(ir ** 2))
        uit[:, c] = signal.fftconvolve(x[:, c], ir) * mix
        uit[: len(x), c] += x[:, c]
    return uit


# ===================================================================== table A

@instrument("doedelzak", "soundfont: Bagpipe (GM 109), chanter plus a second Bagpipe channel as drones on A2/A3",
            "a pipe march in A mixolydian with high-G grace notes, over drones that sound first", (392, 940))
def doedelzak():
    s = Stuk(88)
    s.programma(0, 109, volume=110, galm=30)
    s.programma(1, 109, volume=72, galm=30)
    s.noot(1, 0, 19.5, "A2", 100)
    s.noot(1, 0.15, 19.35, "A3", 90)
    mel = ("A4:0.75 B4:0.25 C#5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 F#5:0.75 E5:0.25 C#5:0.5 A4:0.5 B4:2 "
           "A4:0.75 B4:0.25 C#5:0.5 E5:0.5 A5:0.5 F#5:0.5 E5:0.5 C#5:0.5 B4:0.5 C#5:0.25 B4:0.25 "
           "A4:0.5 G4:0.5 A4:2")
    beat = 1.2
    genade = s.sec(0.045)
    for i, (tonen, d) in enumerate(lees(mel)):
        if i in (0, 3, 4, 7, 8, 11, 12, 15, 17, 21, 24):
            s.noot(0, beat - genade, genade * 0.95, "G5", 100)
        for t in tonen:
            s.noot(0, beat, d - (genade if i + 1 in (3, 4, 7, 8, 11, 12, 15, 17, 21, 24) else 0.02), t, 105)
        beat += d
    return midi(s)


@instrument("maracas", "soundfont: GM drum key 70 (Maracas)",
            "a steady Latin shaker pattern in sixteenths with accents, a roll, and a closing shake", None)
def maracas():
    s = Stuk(104)
    pat = [110, 45, 70, 45, 100, 45, 70, 55, 110, 45, 70, 45, 100, 55, 85, 60]
    b = 0.0
    for maat in range(4):
        for i, v in enumerate(pat):
            if maat == 3 and i >= 8:
                continue
            s.noot(DRUMS, b + i * 0.25, 0.2, 70, v)
        b += 4
    b -= 2
    # a quick shake (roll) that grows, then two accents
    for i in range(14):
        s.noot(DRUMS, b + i * 2 / 14, 0.1, 70, 40 + 5 * i)
    s.noot(DRUMS, b + 2.0, 0.2, 70, 120)
    s.noot(DRUMS, b + 2.5, 0.2, 70, 120)
    return midi(s)


def _akkoord_noten(tijd, tonen, a, spreid=0.018, ring=False, d=1.0):
    return [{"t": tijd + i * spreid, "d": d, "midi": t, "a": a * (0.85 if i else 1.0), "ring": ring}
            for i, t in enumerate(tonen)]


def _melodie_noten(tekst, bpm, t0=0.0, a=0.8, trem_vanaf=None, trem=12.0, legato=0.97, ring_laatste=True):
    uit = []
    t = t0
    ev = lees(tekst)
    for i, (tonen, duur) in enumerate(ev):
        sec = duur * 60.0 / bpm
        for tn in tonen:
            nt = {"t": t, "d": sec * legato, "midi": tn, "a": a}
            if trem_vanaf is not None and duur >= trem_vanaf:
                nt["trem"] = trem
            if ring_laatste and i == len(ev) - 1:
                nt["ring"] = True
            uit.append(nt)
        t += sec
    return uit, t


@instrument("luit", "model: extended Karplus-Strong gut strings in double courses (octave pairs on the bass "
            "courses), soft finger pluck, round-back body resonances near 110, 230, 400, 560 Hz",
            "Greensleeves (traditional, 16th c.) with bass notes and soft chords", (98, 784))
def luit():
    rng = np.random.default_rng(11)
    inst = mod.Tokkel("luit", body=[(112, 6, 1.4), (232, 7, 1.0), (395, 8, 0.8), (560, 7, 0.6), (1250, 3, 0.25)],
                      t60_laag=3.0, t60_hoog=1.3, demping=0.2, hardheid=0.7, pluk_pos=0.2,
                      koor=lambda m: [(0, 1.0), (12, 0.5)] if m < 55 else [(0, 1.0), (0, 0.9)],
                      ontstem_cent=3.0, koor_tijd_ms=4.0, laag_hz=60, lucht_hz=5000, seed=11)
    bpm = 120.0
    q = 60.0 / bpm
    mel = ("A4:1 C5:2 D5:1 E5:1.5 F5:0.5 E5:1 D5:2 B4:1 G4:1.5 A4:0.5 B4:1 "
           "C5:1.5 B4:0.5 A4:1 G#4:1.5 F#4:0.5 G#4:1 A4:3")
    noten, eind = _melodie_noten(mel, bpm, 0.0, 0.85)
    bas = [(1, ["A2", "E3"]), (4, ["C3", "G3"]), (7, ["G2", "D3"]), (10, ["E3", "B3"]),
           (13, ["A2", "E3"]), (16, ["E3", "B3"]), (19, ["A2", "E3", "A3"])]
    for beat, tonen in bas:
        noten += _akkoord_noten(beat * q - 0.01, [toon(x) for x in tonen], 0.6, spreid=0.03,
                                ring=beat == 19, d=2.6 * q)
    x = inst.render(noten, eind + 2.5)
    return galm(pan(x, 0.1, vertraging_ms=0.4), rng, 1.4, 0.14), SR


@instrument("pauk", "soundfont: Timpani (GM 47)",
            "a crescendo roll on A2, tonic-dominant strokes on D3 and A2, a final roll and a loud stroke",
            (73, 220))
def pauk():
    s = Stuk(100)
    s.programma(0, 47, volume=120, galm=45)
    b = 0.0
    n = 30
    for i in range(n):                   # roll: alternating sticks, growing
        s.noot(0, b + i * (3.0 / n), 0.4, "A2", int(35 + 80 * i / n) - (6 if i % 2 else 0))
    b = 3.0
    s.noot(0, b, 1.0, "D3", 120)
    b = s.reeks(0, b + 1, "A2:1 D3:1 A2:0.5 A2:0.5 D3:1 A2:1 D3:0.5 D3:0.5 A2:1 r:1",
                accenten=[95, 100, 80, 85, 105, 90, 85, 90, 110, 1])
    n = 24
    for i in range(n):
        s.noot(0, b + i * (2.0 / n), 0.4, "D3", int(40 + 75 * i / n) - (6 if i % 2 else 0))
    s.noot(0, b + 2.0, 3.0, "D3", 127)
    s.noot(0, b + 2.0, 3.0, "A2", 100)
    return midi(s)


@instrument("mandoline", "soundfont: Mandolin (bank 16, program 25)",
            "a Neapolitan-style serenade (our own) with tremolo on the long notes, ending in tremolo thirds",
            (196, 1976))
def mandoline():
    s = Stuk(84)
    s.programma(0, 25, bank=16, volume=115, galm=40)
    b = 0.0
    stuk = [("D4", 1, False), ("G4", 2, True), ("A4", 0.5, False), ("B4", 0.5, False), ("D5", 2, True),
            ("C5", 1, True), ("B4", 1, False), ("A4", 0.5, False), ("G4", 0.5, False), ("A4", 2, True),
            ("B4", 0.5, False), ("C5", 0.5, False), ("E5", 1.5, True), ("D5", 0.5, False), ("B4", 1, True)]
    for naam, d, trem in stuk:
        if trem:
            s.tremolo(0, b, d, [toon(naam)], per_sec=13.0, vel=(92, 72))
        else:
            s.noot(0, b, d * 0.9, naam, 95)
        b += d
    s.tremolo(0, b, 2.5, [toon("G4"), toon("B4")], per_sec=13.0, vel=(88, 68))
    return midi(s)


@instrument("sitar", "soundfont: Sitar (GM 104), melody with pitch-bend glides (meend) over a tanpura-like "
            "drone on a second Sitar channel",
            "a raga-style phrase in D (khamaj colour) with glides and a fast run, over a Pa-Sa-Sa-Sa drone",
            (130, 1100))
def sitar():
    s = Stuk(76)
    s.programma(0, 104, volume=115, galm=50)
    s.programma(1, 104, volume=70, galm=60, pan=50)
    s.buigbereik(0, 2)
    for k in range(5):                     # drone: Pa, Sa', Sa', Sa
        b = k * 2.4
        for j, n in enumerate(["A2", "D3", "D3", "D2"]):
            s.noot(1, b + j * 0.6, 1.4, n, 70 if j else 64)
    b = 0.6
    s.buig(0, 0, 0.0)
    s.noot(0, b, 1.4, "D4", 105)
    b += 1.5
    # meend: E4 glides up to F#4
    s.noot(0, b, 1.3, "E4", 100)
    s.glijd(0, b + 0.35, b + 0.75, 0.0, 1.0)
    s.buig(0, b + 1.35, 0.0)
    b += 1.5
    s.reeks(0, b, "G4:0.5 A4:1", vel=100)
    b += 1.5
    # from B4 down to A4 and back: ornamented glide
    s.noot(0, b, 1.6, "B4", 104)
    s.glijd(0, b + 0.5, b + 0.8, 0.0, -1.0)
    s.glijd(0, b + 1.1, b + 1.4, -1.0, 0.0)
    b += 1.75
    b = s.reeks(0, b, "D5:0.25 C5:0.25 B4:0.25 A4:0.25 G4:0.25 F#4:0.25 E4:0.25 F#4:0.25 G4:0.5 E4:0.5", vel=98)
    s.noot(0, b, 2.3, "D4", 108)
    s.glijd(0, b, b + 0.25, -1.0, 0.0, 10)
    return midi(s)


@instrument("klavecimbel", "soundfont: Harpsichord (GM 6)",
            "Minuet in G (Petzold, 1725, public domain), melody and bass", (44, 1397))
def klavecimbel():
    s = Stuk(126)
    s.programma(0, 6, volume=115, galm=35)
    rh = ("D5:1 G4:0.5 A4:0.5 B4:0.5 C5:0.5 D5:1 G4:1 G4:1 E5:1 C5:0.5 D5:0.5 E5:0.5 F#5:0.5 G5:1 G4:1 G4:1 "
          "C5:1 D5:0.5 C5:0.5 B4:0.5 A4:0.5 B4:1 C5:0.5 B4:0.5 A4:0.5 G4:0.5 A4:1 B4:0.5 A4:0.5 G4:0.5 F#4:0.5 "
          "G4:3")
    lh = ("G3+B3+D4:2 A3:1 B3:3 C4:3 B3:3 A3:3 G3:3 D4:1 D3:1 F#3:1 G3:2 G2:1")
    s.reeks(0, 0, rh, vel=100, legato=0.9)
    s.reeks(0, 0, lh, vel=92, legato=0.95)
    return midi(s)


@instrument("trombone", "soundfont: Trombone (GM 57), slide glissandi by pitch bend (range 12 semitones)",
            "a slide smear up, a swinging phrase and a fall-off", (82, 698))
def trombone():
    s = Stuk(96)
    s.programma(0, 57, volume=120, galm=40)
    s.buigbereik(0, 12)
    s.buig(0, 0, -7 / 12)
    s.noot(0, 0, 1.8, "F3", 105)                 # smear from Bb2 up to F3
    s.glijd(0, 0.15, 1.0, -7 / 12, 0.0, 30)
    b = s.reeks(0, 2.0, "F3:0.5 G3:0.5 Bb3:0.75 C4:0.25 D4:1 C4:0.5 Bb3:0.5 G3:1 F3:1 D3:1 r:0.5 F3:0.5 "
                "Bb3:0.5 A3:0.5 G3:0.5 F3:0.5", vel=100, legato=0.9)
    s.noot(0, b, 2.6, "Bb3", 108)
    s.glijd(0, b + 1.7, b + 2.5, 0.0, -5 / 12, 24)
    return midi(s)


@instrument("fagot", "soundfont: Bassoon (GM 70)",
            "a humorous staccato line, a legato phrase and a staccato arpeggio (our own)", (58, 659))
def fagot():
    s = Stuk(112)
    s.programma(0, 70, volume=120, galm=35)
    b = s.reeks(0, 0, "G2:0.5 D3:0.5 B2:0.5 D3:0.5 G2:0.5 D3:0.5 B2:0.5 G2:0.5 "
                "A2:0.5 C3:0.5 F#2:0.5 A2:0.5 D2:0.5 r:0.5 D3:0.5 r:0.5", vel=100, legato=0.45)
    b = s.reeks(0, b, "G3:1 F#3:0.5 E3:0.5 D3:1 B2:1 C3:0.5 E3:0.5 A2:0.5 C3:0.5 D3:2", vel=95, legato=0.97)
    b = s.reeks(0, b, "G2:0.5 B2:0.5 D3:0.5 G3:0.5 D3:0.5 B2:0.5 G2:1", vel=105, legato=0.45)
    return midi(s)


@instrument("woodblock", "soundfont: GM drum keys 76/77 (high and low wood block)",
            "tick-tock of a clock, a trotting horse, and a closing rhythm", None)
def woodblock():
    s = Stuk(112)
    b = 0.0
    for i in range(8):
        s.noot(DRUMS, b + i, 0.2, 76 if i % 2 == 0 else 77, 100)
    b = 8.0
    for maat in range(2):                # galloping: x.xx
        for k in range(4):
            for o, v in ((0, 110), (0.5, 80), (0.75, 90)):
                s.noot(DRUMS, b + k + o, 0.1, 77 if k % 2 else 76, v)
        b += 4
    for o, key, v in ((0, 76, 115), (0.5, 76, 90), (1, 77, 110), (1.5, 76, 90), (1.75, 76, 90),
                      (2, 77, 120), (3, 76, 125)):
        s.noot(DRUMS, b + o, 0.2, key, v)
    return midi(s)


# ===================================================================== table B

@instrument("harp", "soundfont: Orchestral Harp (GM 46)",
            "a sweeping glissando, rolled arpeggios of C, F, G, C and a glissando down", (31, 3322), max_s=11.0)
def harp():
    s = Stuk(80)
    s.programma(0, 46, volume=120, galm=60)
    schaal = [toon(n + str(o)) for o in (3, 4, 5) for n in "CDEFGAB"] + [toon("C6")]
    b = 0.0
    for i, n in enumerate(schaal):
        s.noot(0, b + i * 0.06, 2.5, n, 70 + i)
    b = 2.0
    for akk in (["C3", "G3", "C4", "E4", "G4", "C5", "E5"], ["F2", "C3", "F3", "A3", "C4", "F4", "A4"],
                ["G2", "D3", "G3", "B3", "D4", "G4", "B4"], ["C3", "G3", "C4", "E4", "G4", "C5", "E5", "G5"]):
        for i, n in enumerate(akk):
            s.noot(0, b + i * 0.25, 2.2, n, 85 if i == 0 else 78)
        b += 2.0
    for i, n in enumerate(reversed(schaal)):
        s.noot(0, b + i * 0.05, 2.0, n, 90 - i)
    s.noot(0, b + len(schaal) * 0.05, 3.0, "C3", 95)
    s.noot(0, b + len(schaal) * 0.05, 3.0, "C2", 90)
    return midi(s)


@instrument("orgel", "soundfont: Church Organ (GM 19)",
            "the opening of Toccata in D minor (Bach, public domain): mordent figure in octaves, "
            "a pedal D and a diminished chord resolving to D minor", (33, 2093))
def orgel():
    s = Stuk(60)                       # one beat = one second
    s.programma(0, 19, volume=120, galm=70)
    b = 0.1
    for okt in (5, 4):
        d = lambda n: [toon(n + str(okt)), toon(n + str(okt - 1))]
        for n, du in (("A", 0.12), ("G", 0.12), ("A", 1.1)):
            for t in d(n):
                s.noot(0, b, du * 0.95, t, 105)
            b += du
        b += 0.3
        for n, du in (("G", 0.13), ("F", 0.13), ("E", 0.13), ("D", 0.13)):
            for t in d(n):
                s.noot(0, b, du * 0.95, t, 105)
            b += du
        for t in [toon("C#" + str(okt)), toon("C#" + str(okt - 1))]:
            s.noot(0, b, 0.45, t, 105)
        b += 0.5
        for t in d("D"):
            s.noot(0, b, 1.3, t, 105)
        b += 1.6
    s.noot(0, b, 3.6, "D2", 110)           # pedal
    s.noot(0, b, 3.6, "D1", 100)
    for i, n in enumerate(["C#3", "E3", "G3", "Bb3", "C#4", "E4"]):
        s.noot(0, b + 0.15 * i, 1.6 - 0.15 * i, n, 100)
    b += 1.7
    for n in ["D3", "F3", "A3", "D4", "F4"]:
        s.noot(0, b, 1.9, n, 105)
    return midi(s)


@instrument("tuba", "soundfont: Tuba (GM 58)",
            "an oom-pah march bass and a low melody with a final low B-flat", (37, 349))
def tuba():
    s = Stuk(108)
    s.programma(0, 58, volume=120, galm=35)
    b = s.reeks(0, 0, "Bb1:1 r:1 F2:1 r:1 Eb2:1 r:1 F1:1 r:1",
                vel=110, legato=0.55)
    b = s.reeks(0, b, "Bb2:0.75 A2:0.25 Bb2:1 F2:1 D2:1 Eb2:0.5 D2:0.5 C2:0.5 Bb1:0.5 F1:1 F2:1",
                vel=105, legato=0.85)
    s.noot(0, b, 2.2, "Bb1", 115)
    return midi(s)


@instrument("bouzouki", "model: Karplus-Strong steel strings in double courses (octave pairs below D4), "
            "plectrum with pick click, bright body resonances near 190, 420, 950, 2200 Hz, tremolo",
            "a Greek-style phrase in D hijaz (our own): fast plectrum runs, tremolo on long notes, "
            "a closing chord", (131, 1319))
def bouzouki():
    rng = np.random.default_rng(14)
    inst = mod.Tokkel("bouzouki", body=[(190, 6, 0.8), (420, 6, 0.9), (950, 5, 0.6), (2200, 3, 0.5)],
                      t60_laag=4.0, t60_hoog=2.2, demping=0.06, hardheid=0.2, pluk_pos=0.12,
                      koor=lambda m: [(0, 1.0), (12, 0.7)] if m < 62 else [(0, 1.0), (0, 0.95)],
                      ontstem_cent=2.5, koor_tijd_ms=3.0, laag_hz=90, lucht_hz=9000, plectrum=0.15, seed=14)
    bpm = 116.0
    mel = ("A4:0.25 Bb4:0.25 A4:0.25 G4:0.25 F#4:0.25 G4:0.25 A4:0.5 D5:1 C5:0.5 Bb4:0.5 "
           "A4:0.25 Bb4:0.25 C5:0.25 Bb4:0.25 A4:0.25 G4:0.25 F#4:0.25 G4:0.25 A4:2 "
           "D4:0.25 Eb4:0.25 F#4:0.25 G4:0.25 A4:0.25 Bb4:0.25 C5:0.25 D5:0.25 Eb5:0.5 D5:0.5 C5:0.5 Bb4:0.5 "
           "A4:0.25 G4:0.25 F#4:0.25 Eb4:0.25 D4:1")
    noten, eind = _melodie_noten(mel, bpm, 0.0, 0.8, trem_vanaf=1.0, trem=14.0, legato=0.95, ring_laatste=False)
    akk = _akkoord_noten(eind, [toon(x) for x in ["D3", "A3", "D4", "F#4"]], 0.85, spreid=0.02, ring=True, d=1.5)
    x = inst.render(noten + akk, eind + 3.0)
    return galm(pan(x, 0.1, vertraging_ms=0.3), rng, 1.1, 0.12), SR


@instrument("synthesizer", "soundfont: Saw Wave lead (GM 81), Square lead arpeggiator (GM 80), "
            "Synth Bass 1 (GM 38), Warm Pad (GM 89)",
            "an electronic sequence: sixteenth-note arpeggios over Am-F-C-G with a saw-lead tune that "
            "bends into its first note", (27.5, 4186))
def synthesizer():
    s = Stuk(120)
    s.programma(0, 81, volume=105, galm=40)
    s.programma(1, 80, volume=72, galm=50, pan=40)
    s.programma(2, 38, volume=110, galm=20)
    s.programma(3, 89, volume=70, galm=70, pan=88)
    s.buigbereik(0, 2)
    akkoorden = [("A", ["A3", "C4", "E4"]), ("F", ["F3", "A3", "C4"]), ("C", ["C4", "E4", "G4"]),
                 ("G", ["G3", "B3", "D4"]), ("A", ["A3", "C4", "E4"])]
    for i, (grond, akk) in enumerate(akkoorden):
        b = i * 4.0
        arp = [toon(a) for a in akk] + [toon(akk[0]) + 12]
        for k in range(16 if i < 4 else 8):
            s.noot(1, b + k * 0.25, 0.2, arp[[0, 1, 2, 3, 2, 1][k % 6]], 80 + (15 if k % 4 == 0 else 0))
        basnoot = toon(grond + "2")
        for k in range(8 if i < 4 else 2):
            s.noot(2, b + k * 0.5, 0.4, basnoot + (12 if k % 2 else 0), 100)
        for a in akk:
            s.noot(3, b, 3.9 if i < 4 else 3.0, toon(a), 70)
    s.buig(0, 0, -1.0)
    s.glijd(0, 0.0, 0.4, -1.0, 0.0, 12)
    s.reeks(0, 0, "E5:1.5 D5:0.5 C5:1 A4:1 C5:1.5 A4:0.5 F5:2 E5:1.5 G5:0.5 E5:1 C5:1 D5:1 B4:1 G4:2 "
            "A4:3", vel=100, legato=0.95)
    return midi(s)


@instrument("castagnetten", "soundfont: GM drum key 85 (Castanets)",
            "flamenco castanet rhythms: rolls (carretilla) that end in accents, and a closing roll", None)
def castagnetten():
    s = Stuk(116)
    b = 0.0

    def roll(b, n=4, stap=0.125, eind=120):
        for i in range(n):
            s.noot(DRUMS, b + i * stap, 0.1, 85, 55 + 8 * i)
        s.noot(DRUMS, b + n * stap, 0.1, 85, eind)
        return b + n * stap

    for maat in range(3):
        roll(b)
        s.noot(DRUMS, b + 1.0, 0.1, 85, 100)
        roll(b + 1.5, 4)
        s.noot(DRUMS, b + 2.5, 0.1, 85, 95)
        s.noot(DRUMS, b + 3.0, 0.1, 85, 115)
        s.noot(DRUMS, b + 3.5, 0.1, 85, 100)
        b += 4
    for i in range(16):                   # long roll
        s.noot(DRUMS, b + i * 0.125, 0.1, 85, 50 + 4 * i)
    s.noot(DRUMS, b + 2.0, 0.1, 85, 127)
    s.noot(DRUMS, b + 2.5, 0.1, 85, 120)
    return midi(s)


@instrument("djembe", "model: modal synthesis of a goat-skin membrane (circular-membrane mode ratios) "
            "and the bowl's Helmholtz boom near 72 Hz; bass, tone and slap strokes; small room",
            "a West-African accompaniment pattern (bass, tones, slaps) turning into a solo break and a flam",
            None)
def djembe():
    rng = np.random.default_rng(17)
    bpm = 112.0
    z = 60.0 / bpm / 4                     # a sixteenth
    # B = bass, T = tone, S = slap, s = soft slap, . = rest
    patroon = ("B.TTS.TTB.TTS.SS" * 3) + "S.SSS.SST.TTB.B." + "SSSSTTTTSSTTB..."
    lengte = len(patroon) * z + 1.2
    uit = np.zeros(int(lengte * SR))
    kracht = {"B": 1.0, "T": 0.75, "S": 0.8, "s": 0.45}
    soort = {"B": "bas", "T": "toon", "S": "slap", "s": "slap"}
    for i, c in enumerate(patroon):
        if c == ".":
            continue
        t = i * z + rng.normal(0, 0.003) * (i > 0)
        acc = 1.15 if i % 4 == 0 else 1.0
        slag = mod.djembe_slag(soort[c], rng, kracht[c] * acc * rng.uniform(0.92, 1.0))
        s0 = int(max(0.0, t) * SR)
        e = min(len(uit), s0 + len(slag))
        uit[s0:e] += slag[: e - s0]
    s0 = int((len(patroon) * z) * SR)        # closing flam
    for dt, k in ((0.0, 0.5), (0.03, 1.2)):
        slag = mod.djembe_slag("slap", rng, k)
        a = s0 + int(dt * SR)
        e = min(len(uit), a + len(slag))
        uit[a:e] += slag[: e - a]
    return galm(pan(uit, 0.05), rng, 0.8, 0.1), SR


@instrument("hobo", "soundfont: Oboe (GM 68)", "a plaintive pastoral melody in E minor (our own)", (233, 1760))
def hobo():
    s = Stuk(88)
    s.programma(0, 68, volume=118, galm=55)
    s.reeks(0, 0, "B4:1 E5:1.5 F#5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1 B4:2 C5:1 B4:0.5 A4:0.5 G4:1 A4:1 "
            "F#4:1 G4:0.5 A4:0.5 B4:1 A4:0.5 F#4:0.5 E4:3", vel=100, legato=0.98)
    return midi(s)


@instrument("klarinet", "soundfont: Clarinet (GM 71)",
            "a dark low (chalumeau) phrase, a rising arpeggio to the clear upper register and a falling answer",
            (147, 2093))
def klarinet():
    s = Stuk(96)
    s.programma(0, 71, volume=120, galm=45)
    b = s.reeks(0, 0, "E3:1 G3:0.5 B3:0.5 E4:1.5 D4:0.5 C4:0.5 B3:0.5 A3:0.5 G3:0.5 E3:2", vel=100, legato=0.98)
    b = s.reeks(0, b, "E3:0.25 G#3:0.25 B3:0.25 E4:0.25 G#4:0.25 B4:0.25 E5:0.25 F#5:0.25 G#5:1.5 "
                "F#5:0.5 E5:0.5 D5:0.5 B4:0.5 C5:1 A4:1 E4:0.5 A4:2", vel=102, legato=0.97)
    return midi(s)


@instrument("balalaika", "model: Karplus-Strong prima balalaika (two nylon E4 strings, one steel A4), "
            "small triangular body (resonances near 280, 520, 1100, 2600 Hz), fast finger strums "
            "(drobj tremolo) on long notes",
            "Korobeiniki (Russian traditional) strummed with chords, tremolo on the long notes", (330, 1760))
def balalaika():
    rng = np.random.default_rng(20)
    inst = mod.Tokkel("balalaika", body=[(280, 6, 0.9), (520, 6, 0.8), (1100, 5, 0.6), (2600, 3, 0.4)],
                      t60_laag=1.4, t60_hoog=0.9, demping=0.1, hardheid=0.45, pluk_pos=0.15,
                      koor=lambda m: [(0, 1.0)], laag_hz=150, lucht_hz=6500, plectrum=0.15, seed=20)
    bpm = 150.0
    q = 60.0 / bpm
    mel = ("E5:1 B4:0.5 C5:0.5 D5:1 C5:0.5 B4:0.5 A4:1 A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 "
           "B4:1.5 C5:0.5 D5:1 E5:1 C5:1 A4:1 A4:2 "
           "r:0.5 D5:1 F5:0.5 A5:1 G5:0.5 F5:0.5 E5:1.5 C5:0.5 E5:1 D5:0.5 C5:0.5 "
           "B4:1 B4:0.5 C5:0.5 D5:1 E5:1 C5:1 A4:1 A4:2")
    # chord under each bar (the two E strings and the A string of a prima)
    akk = {0: ["E4", "G#4"], 1: ["E4", "A4"], 2: ["E4", "G#4"], 3: ["E4", "A4"], 4: ["F4", "A4"], 5: ["E4", "G4"],
           6: ["E4", "G#4"], 7: ["E4", "A4"]}
    noten = []
    t = 0.0
    beat = 0.0
    for i, (tonen, duur) in enumerate(lees(mel)):
        sec = duur * q
        if tonen:
            maat = int(beat // 4)
            stem = [toon(x) for x in akk[min(maat, 7)]] + tonen
            stem = sorted(set(stem))
            laatste = i == len(lees(mel)) - 1
            for j, m in enumerate(stem):
                a = 0.85 if m == tonen[0] else 0.45
                nt = {"t": t + j * 0.012, "d": sec * 0.96, "midi": m, "a": a, "ring": laatste}
                if duur >= 1:
                    nt["trem"] = 11.0
                noten.append(nt)
        t += sec
        beat += duur
    x = inst.render(noten, t + 1.5)
    return galm(pan(x, 0.1, vertraging_ms=0.3), rng, 1.0, 0.12), SR


# ===================================================================== table C

@instrument("basgitaar", "soundfont: Fingered Electric Bass (GM 33)",
            "a walking bass line in quarter notes through a C blues, with chromatic approach notes", (41, 400))
def basgitaar():
    s = Stuk(126)
    s.programma(0, 33, volume=122, galm=20)
    b = s.reeks(0, 0, "C2:1 E2:1 G2:1 A2:1 Bb2:1 A2:1 G2:1 E2:1 F2:1 A2:1 C3:1 D3:1 Eb3:1 D3:1 C3:1 A2:1 "
                "G2:1 B2:1 D3:1 F3:1 E3:1 D3:1 C3:1 B1:1", vel=100, legato=0.85,
                accenten=[110, 90, 100, 90])
    s.noot(0, b, 1.6, "C2", 112)
    s.noot(0, b + 2, 1.0, "G1", 100)
    s.noot(0, b + 3, 1.2, "C2", 115)
    return midi(s)


@instrument("bongo", "soundfont: GM drum keys 60/61 (high and low bongo)",
            "the martillo pattern in eighths with open tones, and a sixteenth-note fill", None)
def bongo():
    s = Stuk(112)
    mart = [(60, 105), (60, 60), (60, 90), (60, 60), (60, 100), (60, 60), (61, 110), (61, 85)]
    b = 0.0
    for maat in range(4):
        for i, (k, v) in enumerate(mart):
            s.noot(DRUMS, b + i * 0.5, 0.2, k, v)
        b += 4
    for i in range(12):
        s.noot(DRUMS, b + i * 0.25, 0.1, 60 if i % 4 < 2 else 61, 80 + 3 * i)
    s.noot(DRUMS, b + 3.0, 0.3, 61, 120)
    s.noot(DRUMS, b + 3.5, 0.3, 60, 125)
    return midi(s)


@instrument("mondharmonica", "soundfont: Harmonica (GM 22), bends by pitch bend, vibrato by bend wobble",
            "a blues in G on a C harmonica (cross harp): train-rhythm chords, bent notes, a shake",
            (262, 2093))
def mondharmonica():
    s = Stuk(100)
    s.programma(0, 22, volume=115, galm=40)
    s.buigbereik(0, 2)
    b = 0.0
    for i in range(8):                   # train chug: draw / blow chords
        akk = ["G4", "B4", "D5"] if i % 2 == 0 else ["C5", "E5", "G5"]
        for n in akk:
            s.noot(0, b, 0.45, n, 95 if i % 2 == 0 else 80)
        b += 0.5
    s.noot(0, b, 1.0, "D5", 105)         # bent up from C#
    s.glijd(0, b, b + 0.35, -0.5, 0.0, 12)
    b += 1.0
    b = s.reeks(0, b, "C5:0.5 Bb4:0.5 G4:1", vel=100)
    s.noot(0, b, 1.5, "Bb4", 100)        # bent down and up
    s.glijd(0, b + 0.1, b + 0.5, 0.0, -0.5, 10)
    s.glijd(0, b + 0.8, b + 1.2, -0.5, 0.0, 10)
    b += 1.5
    b = s.reeks(0, b, "A4:0.5 G4:0.5 F4:0.5 D4:0.5", vel=95)
    s.noot(0, b, 2.5, "G4", 105)
    s.noot(0, b, 2.5, "B4", 90)
    for i in range(24):                  # vibrato / hand tremolo
        s.buig(0, b + 0.5 + i * 0.08, 0.12 * np.sin(i * np.pi / 2))
    s.buig(0, b + 2.5, 0.0)
    b += 2.5
    for i in range(10):                  # shake between two holes
        s.noot(0, b + i * 0.125, 0.12, "D5" if i % 2 else "B4", 95)
        s.noot(0, b + i * 0.125, 0.12, "G5" if i % 2 else "D5", 85)
    s.noot(0, b + 1.25, 1.5, "G4", 100)
    s.noot(0, b + 1.25, 1.5, "B4", 90)
    s.noot(0, b + 1.25, 1.5, "D5", 90)
    return midi(s)


@instrument("triangel", "soundfont: GM drum keys 80/81 (mute and open triangle)",
            "a muted-open rhythm, ringing single strokes and a closing roll with a final stroke", None)
def triangel():
    s = Stuk(100)
    b = 0.0
    for maat in range(2):
        for i, k in enumerate([80, 80, 81, 80, 80, 80, 81, 80]):
            s.noot(DRUMS, b + i * 0.5, 0.2, k, 100 if k == 81 else 75)
        b += 4
    for i in range(3):
        s.noot(DRUMS, b + i * 1.0, 0.9, 81, 105)
    b += 3.0
    for i in range(28):                  # roll in the corner
        s.noot(DRUMS, b + i * (2.0 / 28), 0.1, 81, 60 + i)
    s.noot(DRUMS, b + 2.0, 1.0, 81, 120)
    return midi(s)


@instrument("accordeon", "soundfont: Accordion (bank 8, program 21: Italian accordion)",
            "a French musette waltz (our own): melody over the oom-pa-pa of bass and chord buttons",
            (41, 1760))
def accordeon():
    s = Stuk(160)
    s.programma(0, 21, bank=8, volume=112, galm=35)
    s.programma(1, 21, bank=8, volume=92, galm=35)
    s.reeks(0, 0, "E5:2 D#5:1 E5:1 F5:1 E5:1 D5:2 C5:1 B4:3 D5:2 C#5:1 D5:1 E5:1 D5:1 C5:2 B4:1 A4:2 "
            "E5:1 A5:3 r:1", vel=100, legato=0.95)
    akk = [("A2", "A3+C4+E4"), ("A2", "A3+C4+E4"), ("E2", "G#3+B3+E4"), ("E2", "G#3+B3+E4"),
           ("E2", "G#3+B3+D4"), ("E2", "G#3+B3+D4"), ("A2", "A3+C4+E4"), ("E2", "A3+C4+E4"),
           ("A2", "A3+C4+E4")]
    b = 0.0
    for bas, ak in akk:
        s.reeks(1, b, bas + ":1 " + ak + ":1 " + ak + ":1", vel=95, legato=0.6)
        b += 3
    return midi(s)


@instrument("trompet", "soundfont: Trumpet (GM 56)",
            "a fanfare with triplet calls rising to a held high C", (165, 1047))
def trompet():
    s = Stuk(112)
    s.programma(0, 56, volume=122, galm=45)
    t3 = 1.0 / 3
    s.reeks(0, 0, f"G4:{t3} G4:{t3} G4:{t3} C5:1 G4:0.5 C5:0.5 E5:1 C5:1 G5:2 "
                f"G5:{t3} G5:{t3} G5:{t3} E5:1 C5:0.5 E5:0.5 D5:1 B4:1 G4:1 r:1 "
                f"C5:{t3} E5:{t3} G5:{t3} C6:3", vel=110, legato=0.85)
    return midi(s)


@instrument("bekkens", "soundfont: GM drum keys 49/57 (crash cymbals 1 and 2) and 51 (ride, for the roll)",
            "crashes of a pair of cymbals, a suspended-cymbal roll growing into a big crash that rings", None)
def bekkens():
    s = Stuk(60)
    s.noot(DRUMS, 0.0, 2, 49, 110)
    s.noot(DRUMS, 0.01, 2, 57, 105)
    s.noot(DRUMS, 2.0, 2, 57, 100)
    s.noot(DRUMS, 2.01, 2, 49, 95)
    b = 3.6
    n = 45
    for i in range(n):                   # roll with soft mallets
        k = 49 if i % 2 else 51
        s.noot(DRUMS, b + i * 0.065, 0.1, k, int(20 + 75 * (i / n) ** 1.5))
    b += n * 0.065
    s.noot(DRUMS, b, 3, 49, 127)
    s.noot(DRUMS, b + 0.01, 3, 57, 124)
    return midi(s)


@instrument("dwarsfluit", "soundfont: Flute (GM 73)",
            "a lyrical melody with a rising scale run and a trill (our own)", (262, 2093))
def dwarsfluit():
    s = Stuk(100)
    s.programma(0, 73, volume=120, galm=55)
    b = s.reeks(0, 0, "G5:1 E5:0.5 D5:0.5 C5:1 G4:1 A4:0.25 B4:0.25 C5:0.25 D5:0.25 E5:0.25 F5:0.25 G5:0.25 "
                "A5:0.25 B5:1 A5:0.5 G5:0.5", vel=100, legato=0.97)
    for i in range(12):                 # trill on G5
        s.noot(0, b + i * 0.125, 0.12, "G5" if i % 2 == 0 else "A5", 95)
    b += 1.5
    b = s.reeks(0, b, "F#5:0.25 G5:0.25 E5:1 D5:0.5 C5:0.5 D5:1 C5:3", vel=100, legato=0.97)
    return midi(s)


@instrument("folkgitaar", "soundfont: Steel-string Acoustic Guitar (GM 25), each strum spread string by string",
            "strummed open chords G-C-G-D-G with a down-down-up-up-down-up pattern", (82, 988), max_s=12.0)
def folkgitaar():
    s = Stuk(100)
    s.programma(0, 25, volume=122, galm=35)
    greep = {"G": ["G2", "B2", "D3", "G3", "B3", "G4"], "C": ["C3", "E3", "G3", "C4", "E4"],
             "D": ["D3", "A3", "D4", "F#4"]}
    slagen = [(0.0, "d"), (1.0, "d"), (1.5, "u"), (2.5, "u"), (3.0, "d"), (3.5, "u")]
    b = 0.0
    for akk in ["G", "C", "G", "D"]:
        tonen = [toon(n) for n in greep[akk]]
        for o, r in slagen:
            reeks = tonen if r == "d" else list(reversed(tonen))[:4]
            for i, t in enumerate(reeks):
                s.noot(0, b + o + s.sec(0.011) * i, 1.0 - 0.1 * i if o != 3.5 else 0.45, t,
                       (100 if r == "d" else 78) - 2 * i)
        b += 4
    for i, t in enumerate([toon(n) for n in greep["G"]]):
        s.noot(0, b + s.sec(0.02) * i, 2.5, t, 105)
    return midi(s)


@instrument("piano", "soundfont: Acoustic Grand Piano (GM 0), with sustain pedal",
            "the opening of Für Elise (Beethoven, public domain), both hands", (27.5, 4186))
def piano():
    s = Stuk(100)
    s.programma(0, 0, volume=118, galm=40)
    z = 0.25
    rh = [("E5", 1), ("D#5", 1), ("E5", 1), ("D#5", 1), ("E5", 1), ("B4", 1), ("D5", 1), ("C5", 1),
          ("A4", 2), ("r", 1), ("C4", 1), ("E4", 1), ("A4", 1), ("B4", 2), ("r", 1), ("E4", 1), ("G#4", 1),
          ("B4", 1), ("C5", 2), ("r", 1), ("E4", 1), ("E5", 1), ("D#5", 1), ("E5", 1), ("D#5", 1),
          ("E5", 1), ("B4", 1), ("D5", 1), ("C5", 1), ("A4", 2), ("r", 1), ("C4", 1), ("E4", 1), ("A4", 1),
          ("B4", 2), ("r", 1), ("E4", 1), ("C5", 1), ("B4", 1), ("A4", 6)]
    b = 0.0
    for n, d in rh:
        if n != "r":
            s.noot(0, b * z, d * z * 1.4, n, 80 if n in ("E5", "D#5") else 76)
        b += d
    # left hand arpeggios under A, B, C, A, B, A (in sixteenths from the start)
    for start, akk in ((8, ["A2", "E3", "A3"]), (14, ["E2", "E3", "G#3"]), (20, ["A2", "E3", "A3"]),
                       (32, ["A2", "E3", "A3"]), (38, ["E2", "E3", "G#3"]), (44, ["A2", "E3", "A3"])):
        s.cc(0, start * z - 0.02, 64, 0)
        s.cc(0, start * z + 0.02, 64, 127)
        for i, n in enumerate(akk):
            s.noot(0, (start + i) * z, (6 - i) * z, n, 66)
    s.cc(0, 50 * z + 1.5, 64, 0)
    return midi(s)


# ===================================================================== table D

@instrument("kleinetrom", "soundfont: GM drum keys 38/40 (acoustic and electric snare, alternating like two sticks)",
            "a press roll growing to an accent, then a march cadence with flams and paradiddles, and a final "
            "roll with a rim-hard stroke", None)
def kleinetrom():
    s = Stuk(104)
    b = 0.0
    n = 40
    for i in range(n):                   # buzz roll, crescendo
        s.noot(DRUMS, b + i * (3.0 / n), 0.05, 38 if i % 2 else 40, int(25 + 80 * i / n))
    b = 3.0
    s.noot(DRUMS, b, 0.1, 38, 125)
    b += 1.0

    def flam(b, v=115):
        s.noot(DRUMS, b - s.sec(0.03), 0.05, 40, 45)
        s.noot(DRUMS, b, 0.05, 38, v)

    for maat in range(2):                # cadence: flams and a paradiddle (RLRR LRLL)
        flam(b)
        s.noot(DRUMS, b + 0.5, 0.05, 38, 80)
        flam(b + 1.0)
        s.noot(DRUMS, b + 1.5, 0.05, 38, 80)
        for i, hand in enumerate("RLRRLRLL"):
            s.noot(DRUMS, b + 2 + i * 0.25, 0.05, 38 if hand == "R" else 40, 110 if i in (0, 4) else 72)
        b += 4
    n = 24
    for i in range(n):
        s.noot(DRUMS, b + i * (1.5 / n), 0.05, 38 if i % 2 else 40, int(50 + 60 * i / n))
    s.noot(DRUMS, b + 1.5, 0.1, 38, 127)
    return midi(s)


@instrument("didjeridoo", "model: additive lip-buzz source at 69 Hz shaped by the tube and by three mouth "
            "formants that move with the rhythm, pulsed breath noise, circular-breathing accents, "
            "two overblown toots (x2.6)",
            "a rhythmic drone with 'wah' vowel changes, breath accents and toots", (55, 110))
def didjeridoo():
    rng = np.random.default_rng(32)
    bpm = 126.0
    achtste = 60.0 / bpm / 2
    # per eighth: (pressure accent, mouth shape)
    ritme = [(1.0, 0.1), (0.7, 0.8), (0.85, 0.3), (0.7, 0.9), (1.0, 0.1), (0.75, 0.6), (0.9, 0.2), (0.75, 1.0)]
    lengte = 11.0
    adem = [2.85, 6.65]                 # quick in-breath with a cheek push

    def patroon(t):
        k = int(t / achtste)
        f = (t / achtste) - k
        d0, m0 = ritme[k % 8]
        d1, m1 = ritme[(k + 1) % 8]
        g = f * f * (3 - 2 * f)
        druk = 0.55 + 0.35 * ((d0 + (d1 - d0) * g) - 0.7) / 0.3
        mond = m0 + (m1 - m0) * g
        for a in adem:
            if a <= t < a + 0.18:
                druk *= 0.45
            elif a + 0.18 <= t < a + 0.32:
                druk *= 1.3
        opkomst = min(1.0, t / 0.06)
        einde = min(1.0, max(0.0, (lengte - 0.15 - t) / 0.4))
        return druk * opkomst * einde, mond

    x = mod.didgeridoo(lengte, 69.0, patroon, rng, toots=[(4.75, 0.35), (9.3, 0.7)])
    return galm(pan(x, 0.05), rng, 1.0, 0.08), SR


@instrument("contrabas", "soundfont: Contrabass (GM 43, bowed) and Pizzicato Strings (GM 45) for the last notes",
            "a slow bowed waltz melody in the low register, closed with three plucked notes", (41, 400))
def contrabas():
    s = Stuk(104)
    s.programma(0, 43, volume=124, galm=45)
    s.programma(1, 45, volume=124, galm=40)
    b = s.reeks(0, 0, "G1:3 B1:1 D2:1 G2:1 F#2:2 E2:1 D2:3 C2:1 B1:1 A1:1 G1:3", vel=105, legato=0.97)
    s.reeks(1, b, "D2:1 G1:1 r:0.5 G1:1", vel=118, legato=0.9)
    return midi(s)


@instrument("hoorn", "soundfont: French Horn (GM 60)",
            "a hunting-horn call in 6/8 on the natural notes of F, then a broad lyrical answer", (62, 698))
def hoorn():
    s = Stuk(104)
    s.programma(0, 60, volume=124, galm=60)
    b = s.reeks(0, 0, "C4:0.5 F4:1 F4:0.5 A4:1 A4:0.5 C5:1.5 A4:1.5 F4:1 A4:0.5 C5:1 A4:0.5 F4:3",
                vel=108, legato=0.9)
    s.reeks(0, b, "C4:1.5 F4:1.5 A4:2 G4:1 F4:3", vel=98, legato=0.98)
    return midi(s)


@instrument("piccolo", "soundfont: Piccolo (GM 72)",
            "a bright march descant high above the staff, with a trill and a fast run down (our own)",
            (587, 4186))
def piccolo():
    s = Stuk(120)
    s.programma(0, 72, volume=115, galm=45)
    b = s.reeks(0, 0, "D6:0.5 E6:0.25 F#6:0.25 G6:0.5 A6:0.5 B6:1 A6:0.5 G6:0.5", vel=100, legato=0.8)
    for i in range(8):
        s.noot(0, b + i * 0.125, 0.11, "F#6" if i % 2 == 0 else "G6", 95)
    b += 1.0
    b = s.reeks(0, b, "E6:0.5 D6:0.5 A6:0.25 G6:0.25 F#6:0.25 E6:0.25 D6:0.25 C#6:0.25 B5:0.25 A5:0.25 "
                "D6:0.5 F#6:0.5 A6:0.5 D7:0.5 A6:0.5 F#6:0.5 D6:2", vel=100, legato=0.8)
    return midi(s)


@instrument("gong", "model: modal synthesis of a large gong: a low hum at 88 Hz (with a beating pair) "
            "and 140 inharmonic modes whose high part swells after the stroke (bloom) and decays over "
            "seconds; soft-beater thud",
            "a soft stroke, then a full stroke that blooms and rings out", (60, 150))
def gong():
    rng = np.random.default_rng(36)
    x = mod.gong(13.0, [(0.0, 0.45), (3.2, 1.0)], rng)
    t = np.arange(len(x)) / SR
    x *= np.clip((13.0 - t) / 2.5, 0, 1) ** 2      # let the ring die away before the loop
    return galm(pan(x, 0.1, vertraging_ms=0.6), rng, 2.2, 0.15), SR


@instrument("banjo", "soundfont: Banjo (GM 105)",
            "bluegrass three-finger forward rolls in G with the high fifth-string drone, chords G-C-G-D-G",
            (147, 1175))
def banjo():
    s = Stuk(120)
    s.programma(0, 105, volume=120, galm=30)
    # strings: 5th (G4 drone), 4th D3, 3rd G3, 2nd B3, 1st D4; fretted chord shapes
    vormen = {"G": ["G3", "B3", "D4"], "C": ["G3", "C4", "E4"], "D": ["F#3", "A3", "D4"]}
    b = 0.0
    for akk in ["G", "G", "C", "G", "D", "G"]:
        v = vormen[akk]
        snaren = [toon(v[0]), toon(v[1]), toon(v[2]), toon("G4")]
        # forward rolls (thumb, index, middle...) over [low, mid, high, fifth string]
        for i, k in enumerate([0, 1, 2, 3, 1, 2, 0, 3]):
            s.noot(0, b + i * 0.25, 0.6, snaren[k], 100 if i % 3 == 0 else 82)
        b += 2
    for i, n in enumerate(["D3", "G3", "B3", "D4", "G4"]):
        s.noot(0, b + s.sec(0.012) * i, 2.0, n, 108)
    return midi(s)


@instrument("pipa", "model: Karplus-Strong pipa strings plucked with nail-like picks (bright excitation, "
            "click), rolling four-finger tremolo (lunzhi) on long notes, slides by varispeed, "
            "flat wooden-front body (resonances near 260, 540, 1150, 2600 Hz)",
            "Mo Li Hua / Jasmine Flower (Chinese traditional), with lunzhi tremolo and sliding notes",
            (110, 1175))
def pipa():
    rng = np.random.default_rng(38)
    inst = mod.Tokkel("pipa", body=[(260, 6, 0.7), (540, 6, 0.8), (1150, 5, 0.7), (2600, 4, 0.5)],
                      t60_laag=2.2, t60_hoog=1.3, demping=0.09, hardheid=0.3, pluk_pos=0.1,
                      koor=lambda m: [(0, 1.0)], laag_hz=100, lucht_hz=6500, plectrum=0.2, seed=38)
    bpm = 66.0
    mel = ("B4:0.5 B4:0.25 D5:0.25 E5:0.25 G5:0.25 G5:0.25 E5:0.25 D5:0.5 D5:0.25 E5:0.25 D5:1 "
           "B4:0.5 B4:0.25 D5:0.25 E5:0.25 G5:0.25 G5:0.25 E5:0.25 D5:0.5 D5:0.25 E5:0.25 D5:1 "
           "B4:0.25 A4:0.25 B4:0.25 D5:0.25 B4:0.25 A4:0.25 G4:0.25 A4:0.25 G4:1.5")
    noten, eind = _melodie_noten(mel, bpm, 0.0, 0.8, trem_vanaf=1.0, trem=17.0, legato=0.97)
    # slides: the first E5 of each phrase from D5, the last note bends from A4 down
    for i in (3, 14):
        noten[i]["bend"] = [(0.0, -2.0), (0.12, 0.0)]
    noten[10]["bend"] = [(0.0, 0.0), (0.5, 0.0), (0.7, 0.35), (0.9, 0.0)]
    # the low open strings answer at the end
    noten += _akkoord_noten(eind - 1.5 * 60 / bpm, [toon("D3"), toon("G3")], 0.5, spreid=0.04, ring=True, d=1.5)
    x = inst.render(noten, eind + 2.0)
    return galm(pan(x, 0.1, vertraging_ms=0.3), rng, 1.2, 0.14), SR


@instrument("tamboerijn", "soundfont: GM drum key 54 (Tambourine)",
            "a shake, then a tarantella rhythm in 6/8 with accents, and a final shake and hit", None)
def tamboerijn():
    s = Stuk(126)
    b = 0.0
    for i in range(24):                  # shake
        s.noot(DRUMS, b + i * s.sec(0.045), 0.05, 54, int(50 + 40 * np.sin(np.pi * i / 24)))
    b = s.sec(1.3)
    e = 1.0 / 3 * 1.5                    # eighth in 6/8 at dotted-quarter = 126/1.5
    for maat in range(4):
        for i in range(6):
            v = 118 if i == 0 else (95 if i == 3 else 70)
            s.noot(DRUMS, b + i * e, 0.1, 54, v)
        b += 6 * e
    for i in range(20):
        s.noot(DRUMS, b + i * s.sec(0.04), 0.05, 54, 55 + i * 2)
    s.noot(DRUMS, b + 20 * s.sec(0.04), 0.1, 54, 127)
    return midi(s)


@instrument("xylofoon", "soundfont: Xylophone (GM 13)",
            "a lively tune with fast runs, repeated-note rolls and a glissando (our own)", (349, 4186))
def xylofoon():
    s = Stuk(132)
    s.programma(0, 13, volume=122, galm=35)
    b = s.reeks(0, 0, "C6:0.5 E6:0.5 G6:0.5 C7:0.5 G6:0.5 E6:0.5 C6:0.5 G5:0.5 "
                "A5:0.25 B5:0.25 C6:0.25 D6:0.25", vel=105, legato=0.5)
    for i in range(8):                   # roll on E6
        s.noot(0, b + i * 0.125, 0.1, "E6", 80 + (10 if i % 2 else 0))
    b += 1.0
    b = s.reeks(0, b, "D6:0.5 C6:0.5 B5:0.5 A5:0.5 G5:1 "
                "G5:0.25 A5:0.25 B5:0.25 C6:0.25 D6:0.25 E6:0.25 F6:0.25 G6:0.25", vel=105, legato=0.5)
    for i in range(12):
        s.noot(0, b + i * 0.125, 0.1, "C7", 85 + (10 if i % 2 else 0))
    b += 1.5
    schaal = [toon(n + o) for o in ("6", "5") for n in "BAGFEDC"]
    for i, n in enumerate(schaal):       # glissando down
        s.noot(0, b + i * 0.06, 0.1, n, 90)
    b += len(schaal) * 0.06 + 0.1
    s.noot(0, b, 0.5, "C5", 110)
    s.noot(0, b, 0.5, "C6", 110)
    b = s.reeks(0, b + 1.0, "G5:0.5 G5:0.5 A5:0.25 G5:0.25 F5:0.25 E5:0.25 D5:0.5 G5:0.5 C5:1",
                vel=105, legato=0.5)
    for i in range(10):                  # closing roll on C6 and C5 together
        s.noot(0, b + i * 0.1, 0.09, "C6", 85 + 3 * i)
        s.noot(0, b + i * 0.1 + 0.05, 0.09, "C5", 80 + 3 * i)
    s.noot(0, b + 1.0, 0.6, "C6", 120)
    s.noot(0, b + 1.0, 0.6, "C5", 115)
    return midi(s)


# ===================================================================== main

def maak(naam):
    x, sr = INSTRUMENTEN[naam]["maak"]()
    y = nv.schrijf_fragment(os.path.join(UIT, naam + ".mp3"), x, sr, max_s=INSTRUMENTEN[naam]["max_s"])
    return y, sr


def main(args):
    namen = args or list(INSTRUMENTEN)
    onbekend = [n for n in namen if n not in INSTRUMENTEN]
    if onbekend:
        sys.exit("onbekend: " + ", ".join(onbekend))
    os.makedirs(UIT, exist_ok=True)
    for naam in namen:
        y, sr = maak(naam)
        print("%-14s %5.1f s" % (naam, len(y) / sr), flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
