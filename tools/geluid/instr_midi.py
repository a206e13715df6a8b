# SPDX-License-Identifier: GPL-3.0-or-later
"""Small scores in code, written as Standard MIDI Files (format 0).

A Stuk collects notes, controllers and pitch bends at times in beats and
turns them into MIDI bytes for FluidSynth. Note lists are short strings:

    "E5:1 D#5:0.5 r:0.5 C4+E4+G4:2"    pitch:beats, r = rest, + = chord
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "midi"))
from midikit import TPQ, toon, varlen as _varlen  # noqa: E402,F401  (toon: for the instrument scores)

DRUMS = 9   # channel 10


def hz(noot):
    return 440.0 * 2.0 ** ((noot - 69) / 12.0)


def lees(tekst):
    """Note-list string -> [(pitches or [], beats)]."""
    uit = []
    for woord in tekst.split():
        naam, duur = woord.split(":")
        tonen = [] if naam == "r" else [toon(n) for n in naam.split("+")]
        uit.append((tonen, float(duur)))
    return uit


class Stuk:
    def __init__(self, bpm=120.0):
        self.bpm = bpm
        self.ev = []          # (tick, order, bytes)
        self._n = 0

    def _zet(self, beat, data, voorrang=1):
        tick = int(round(beat * TPQ))
        self.ev.append((max(0, tick), voorrang, self._n, bytes(data)))
        self._n += 1

    def sec(self, s):
        """Seconds -> beats at this tempo."""
        return s * self.bpm / 60.0

    # ---- set-up
    def programma(self, kanaal, prog, bank=0, volume=100, galm=40, pan=64):
        self._zet(0, [0xB0 | kanaal, 0, bank], 0)
        self._zet(0, [0xB0 | kanaal, 32, 0], 0)
        self._zet(0, [0xC0 | kanaal, prog], 0)
        self._zet(0, [0xB0 | kanaal, 7, volume], 0)
        self._zet(0, [0xB0 | kanaal, 91, galm], 0)
        self._zet(0, [0xB0 | kanaal, 93, 0], 0)
        self._zet(0, [0xB0 | kanaal, 10, pan], 0)

    def buigbereik(self, kanaal, halve_tonen):
        for c, v in ((101, 0), (100, 0), (6, halve_tonen), (38, 0), (101, 127), (100, 127)):
            self._zet(0, [0xB0 | kanaal, c, v], 0)

    def cc(self, kanaal, beat, nummer, waarde):
        self._zet(beat, [0xB0 | kanaal, nummer, int(max(0, min(127, waarde)))], 0)

    def buig(self, kanaal, beat, w):
        """Pitch bend, w from -1 to 1 (of the bend range)."""
        v = int(max(0, min(16383, round(8192 + w * 8191))))
        self._zet(beat, [0xE0 | kanaal, v & 0x7F, v >> 7], 0)

    def glijd(self, kanaal, van_beat, tot_beat, van_w, naar_w, stappen=24):
        for i in range(stappen + 1):
            f = i / stappen
            self.buig(kanaal, van_beat + f * (tot_beat - van_beat), van_w + f * (naar_w - van_w))

    # ---- notes
    def noot(self, kanaal, beat, duur, toonhoogte, vel=90):
        toonhoogte = toon(toonhoogte) if isinstance(toonhoogte, str) else toonhoogte
        vel = int(max(1, min(127, vel)))
        self._zet(beat, [0x90 | kanaal, toonhoogte, vel], 2)
        self._zet(beat + duur, [0x80 | kanaal, toonhoogte, 0], 1)

    def reeks(self, kanaal, beat, tekst, vel=90, legato=0.92, accenten=None):
        """Play a note-list string from beat; returns the beat after it.
        accenten: optional list of velocities per event (cycled)."""
        for i, (tonen, duur) in enumerate(lees(tekst)):
            v = accenten[i % len(accenten)] if accenten else vel
            for t in tonen:
                self.noot(kanaal, beat, duur * legato, t, v)
            beat += duur
        return beat

    def tremolo(self, kanaal, beat, duur, tonen, per_sec=12.0, vel=(88, 70)):
        """Fast repeated notes (mandolin, tremolo strokes)."""
        stap = self.sec(1.0 / per_sec)
        n = max(1, int(round(duur / stap)))
        for i in range(n):
            for t in tonen:
                self.noot(kanaal, beat + i * stap, stap * 0.9, t, vel[i % len(vel)])
        return beat + duur

    def midi(self):
        ev = sorted(self.ev, key=lambda e: (e[0], e[1], e[2]))
        tempo = int(round(60_000_000 / self.bpm))
        data = b"\x00\xFF\x51\x03" + struct.pack(">I", tempo)[1:]
        data += b"\x00\xFF\x58\x04\x04\x02\x18\x08"
        vorig = 0
        for tick, _, _, b in ev:
            data += _varlen(tick - vorig) + b
            vorig = tick
        data += _varlen(TPQ) + b"\xFF\x2F\x00"
        kop = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ)
        return kop + b"MTrk" + struct.pack(">I", len(data)) + data
