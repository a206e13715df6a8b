#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the three background tunes as Standard MIDI Files (format 1).

    python3 tools/midi/maak_midi.py [output folder]   (default: content/Geluid)

Arrangements of public-domain melodies, played softly so that they sit
under speech: melody, bass and accompaniment, each tune about 1.5 minutes,
repeated with changing instruments.
"""
import os
import struct
import sys

from midikit import TPQ, varlen
from midikit import toon as pitch


class Song:
    def __init__(self, bpm, numerator, denominator_power):
        self.bpm = bpm
        self.meter = (numerator, denominator_power)
        self.tracks = []  # (name, channel, events) ; events: (tick, order, bytes)

    def track(self, name, channel, program, volume=90, pan=64, reverb=40):
        events = [(0, 0, bytes([0xC0 | channel, program])),
                  (0, 0, bytes([0xB0 | channel, 7, volume])),
                  (0, 0, bytes([0xB0 | channel, 10, pan])),
                  (0, 0, bytes([0xB0 | channel, 91, reverb]))]
        self.tracks.append((name, channel, events))
        return len(self.tracks) - 1

    def program(self, track, beat, program):
        _, channel, events = self.tracks[track]
        events.append((round(beat * TPQ), 1, bytes([0xC0 | channel, program])))

    def note(self, track, beat, length, note, velocity, legato=0.95):
        _, channel, events = self.tracks[track]
        start = round(beat * TPQ)
        end = start + max(1, round(length * legato * TPQ))
        events.append((start, 2, bytes([0x90 | channel, note, velocity])))
        events.append((end, 0, bytes([0x80 | channel, note, 0])))

    def line(self, track, beat, notes, velocity, transpose=0, legato=0.95):
        """notes: (name or None, length in beats); returns the beat after the line."""
        for name, length in notes:
            if name is not None:
                self.note(track, beat, length, pitch(name) + transpose, velocity, legato)
            beat += length
        return beat

    def write(self, path, title):
        numerator, power = self.meter
        tempo = round(60_000_000 / self.bpm)
        conductor = b"".join([
            varlen(0), b"\xff\x03", varlen(len(title)), title.encode("ascii"),
            varlen(0), b"\xff\x51\x03", tempo.to_bytes(3, "big"),
            varlen(0), bytes([0xFF, 0x58, 0x04, numerator, power, 24, 8]),
        ])
        end = max((t for _, _, ev in self.tracks for t, _, _ in ev), default=0)
        chunks = [conductor + varlen(end) + b"\xff\x2f\x00"]
        for name, _, events in self.tracks:
            data = bytearray(varlen(0) + b"\xff\x03" + varlen(len(name)) + name.encode("ascii"))
            now = 0
            for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
                data += varlen(tick - now) + message
                now = tick
            data += varlen(end - now) + b"\xff\x2f\x00"
            chunks.append(bytes(data))
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TPQ))
            for chunk in chunks:
                f.write(b"MTrk" + struct.pack(">I", len(chunk)) + chunk)


def notes_of(score, beats_per_bar):
    """score: [(bar number, [(name or None, beats), ...])], a name ending in "~" tied to
    the next note. Checks that every bar is full; returns the notes, ties joined."""
    out, tied = [], False
    for number, notes in score:
        total = sum(length for _, length in notes)
        if abs(total - beats_per_bar) > 1e-9:
            raise ValueError(f"bar {number} holds {total} beats")
        for name, length in notes:
            tie = name is not None and name.endswith("~")
            name = name[:-1] if tie else name
            if tied:
                if out[-1][0] != name:
                    raise ValueError(f"bar {number}: tie from {out[-1][0]} to {name}")
                out[-1] = (name, out[-1][1] + length)
            else:
                out.append((name, length))
            tied = tie
    if tied:
        raise ValueError("the last note is tied to nothing")
    return out


# ---------------------------------------------------------------- In de maneschijn
# The Dutch words to the old French tune "Au clair de la lune", in G major, 4/4.
# Bar by bar: A (bars 1-4), A again, B (bars 9-12), A.
MANESCHIJN_A = notes_of([
    (1, [("G4", 1), ("G4", 1), ("G4", 1), ("A4", 1)]),
    (2, [("B4", 2), ("A4", 2)]),
    (3, [("G4", 1), ("B4", 1), ("A4", 1), ("A4", 1)]),
    (4, [("G4", 4)]),
], 4)
MANESCHIJN_B = notes_of([
    (9,  [("A4", 1), ("A4", 1), ("A4", 1), ("A4", 1)]),
    (10, [("E4", 2), ("E4", 2)]),
    (11, [("A4", 1), ("G4", 1), ("F#4", 1), ("E4", 1)]),
    (12, [("D4", 4)]),
], 4)
# One chord for every half bar (A A B A).
_A_CHORDS = ["G", "G", "G", "D", "G", "D", "G", "G"]
_B_CHORDS = ["D", "D", "A", "A", "D", "A", "D", "D7"]
MANESCHIJN_CHORDS = _A_CHORDS + _A_CHORDS + _B_CHORDS + _A_CHORDS
CHORDS_G = {  # bass root, voicing
    "G": ("G2", ["G3", "B3", "D4"]),
    "D": ("D2", ["F#3", "A3", "D4"]),
    "D7": ("D2", ["F#3", "A3", "C4"]),
    "A": ("A2", ["E3", "A3", "C#4"]),
    "C": ("C3", ["E3", "G3", "C4"]),
}


def maneschijn(path):
    s = Song(bpm=112, numerator=4, denominator_power=2)
    mel = s.track("melodie", 0, 10, volume=84, pan=60)      # music box
    deco = s.track("klokjes", 1, 9, volume=55, pan=80)      # glockenspiel
    acc = s.track("begeleiding", 2, 46, volume=70, pan=40)  # harp
    pad = s.track("strijkers", 3, 48, volume=50, pan=70)
    bass = s.track("bas", 4, 45, volume=80, pan=64)         # pizzicato

    def accompany(start, chords, style):
        for i, chord in enumerate(chords):
            beat = start + 2 * i
            root, voicing = CHORDS_G[chord]
            if style == "arpeggio":
                order = [voicing[0], voicing[1], voicing[2], voicing[1]]
                for k, name in enumerate(order):
                    s.note(acc, beat + 0.5 * k, 0.5, pitch(name), 40 + (6 if k == 0 else 0))
            elif style == "strum":
                for k, name in enumerate(voicing):
                    s.note(acc, beat + 0.03 * k, 1.0, pitch(name), 38)
                for k, name in enumerate(voicing):
                    s.note(acc, beat + 1 + 0.03 * k, 0.9, pitch(name), 30)
            if style == "pad" or style == "strum":
                for name in voicing:
                    s.note(pad, beat, 2.0, pitch(name) + 12, 36, legato=1.0)
            # bass: root, then fifth (or the octave) on the half bar
            s.note(bass, beat, 1.0, pitch(root), 58)
            s.note(bass, beat + 1, 1.0, pitch(root) + (7 if i % 2 == 0 else 12), 46)

    beat = 0.0
    accompany(beat, ["G", "G", "D7", "D7"], "arpeggio")  # introduction
    beat += 8
    melody = MANESCHIJN_A + MANESCHIJN_A + MANESCHIJN_B + MANESCHIJN_A
    verses = [  # (melody instrument, accompaniment, glockenspiel in octaves)
        (10, "arpeggio", False),  # music box over harp
        (73, "strum", False),     # flute over guitar and soft strings
        (71, "pad", True),        # clarinet with glockenspiel
    ]
    for n, (instrument, style, bells) in enumerate(verses):
        s.program(mel, beat, instrument)
        s.program(acc, beat, 24 if style == "strum" else 46)
        end = s.line(mel, beat, melody, 66 if n == 0 else 60)
        if bells:
            s.line(deco, beat, melody, 34, transpose=12, legato=0.5)
        accompany(beat, MANESCHIJN_CHORDS, "arpeggio" if style == "pad" else style)
        if style == "pad":
            accompany_pad = [CHORDS_G[c][1] for c in MANESCHIJN_CHORDS]
            for i, voicing in enumerate(accompany_pad):
                for name in voicing:
                    s.note(pad, beat + 2 * i, 2.0, pitch(name) + 12, 34, legato=1.0)
        beat = end
    # closing: a slow last chord
    root, voicing = CHORDS_G["G"]
    for k, name in enumerate(voicing + ["G4"]):
        s.note(acc, beat + 0.15 * k, 4, pitch(name), 40)
        s.note(pad, beat, 4, pitch(name) + 12, 30, legato=1.0)
    s.note(bass, beat, 4, pitch(root), 50)
    s.note(mel, beat + 0.6, 3.4, pitch("G5"), 45)
    s.write(path, "In de maneschijn")


# ---------------------------------------------------------------- Carmen: Habanera
# The first half of the stanza, "L'amour est un oiseau rebelle ... de refuser", in
# D minor, 2/4, bar by bar: after three bars of the cellos alone the voice enters
# in bar 4, on its second beat.
T3, S3 = 1 / 3, 1 / 6  # eighth-note and sixteenth-note triplets
HABANERA = [
    (4,  [(None, 1), ("D5", .5), ("C#5", .5)]),                             # L'a-mour
    (5,  [("C5", T3), ("C5", T3), ("C5", T3), ("B4", .5), ("Bb4", .5)]),    # est un oi-seau re-
    (6,  [("A4", .5), ("A4", .25), ("A4", .25), ("G#4", .5), ("G4", .5)]),  # bel-le que nul ne
    (7,  [("F4", S3), ("G4", S3), ("F4", S3), ("E4", .25), ("F4", .25),     # peut ap-
          ("G4", .5), ("F4", .5)]),                                         # pri-voi-
    (8,  [("E4", .5), (None, .5), ("D5", .5), ("C#5", .5)]),                # -ser. Et c'est
    (9,  [("C5", T3), ("C5", T3), ("C5", T3), ("B4", .5), ("Bb4", .5)]),    # bien en vain qu'on l'ap-
    (10, [("A4", .5), ("A4", .25), ("A4", .25), ("G#4", .5), ("G4", .5)]),  # pel-le, s'il lui con-
    (11, [("F4", S3), ("G4", S3), ("F4", S3), ("E4", .25), ("F4", .25),     # vient de
          ("G4", .5), ("E4", .5)]),                                         # re-fu-
    (12, [("D4", 1), (None, 1)]),                                           # -ser.
]
PICKUP = notes_of(HABANERA[:1], 2)[1:]
HABANERA_STANZA = notes_of(HABANERA[1:], 2)
# The cellos' figure stays on D (dotted eighth, sixteenth, two eighths: D A F A);
# the chords above it change.
HABANERA_BASS = ("D2", "A2", "F3")
HABANERA_CHORD = {"Dm": ["D4", "F4", "A4"], "A7": ["C#4", "E4", "G4"]}


def carmen(path):
    s = Song(bpm=66, numerator=2, denominator_power=2)
    mel = s.track("melodie", 0, 71, volume=88, pan=64)   # clarinet
    dub = s.track("tweede stem", 1, 73, volume=60, pan=84)
    acc = s.track("begeleiding", 2, 45, volume=70, pan=44)  # pizzicato strings
    pad = s.track("strijkers", 3, 49, volume=45, pan=70)
    bass = s.track("bas", 4, 32, volume=86, pan=64)       # acoustic bass
    drums = s.track("castagnetten", 9, 0, volume=60, pan=90)

    def bar(beat, chord, castanets=False):
        root, fifth, tenth = HABANERA_BASS
        s.note(bass, beat, 0.5, pitch(root), 60, legato=0.7)
        s.note(bass, beat + 0.75, 0.25, pitch(fifth), 46, legato=0.8)
        s.note(bass, beat + 1.0, 0.5, pitch(tenth), 50, legato=0.6)
        s.note(bass, beat + 1.5, 0.5, pitch(fifth), 46, legato=0.6)
        for name in HABANERA_CHORD[chord]:
            s.note(acc, beat + 0.75, 0.25, pitch(name), 30, legato=0.6)
            s.note(acc, beat + 1.5, 0.5, pitch(name), 34, legato=0.5)
        if castanets:
            for b, v in ((0, 40), (0.75, 30), (1.0, 34), (1.5, 30)):
                s.note(drums, beat + b, 0.25, 85, v)

    beat = 0.0
    for _ in range(4):  # bars 1-4: the cellos' figure, the voice's upbeat in bar 4
        bar(beat, "Dm")
        beat += 2
    statements = [  # melody instrument, second voice an octave up, strings, castanets
        (71, None, False, False),
        (68, None, True, False),   # oboe
        (40, 73, True, True),      # violin with flute
        (71, 73, True, True),
        (65, None, False, True),   # alto sax
        (71, None, True, False),
    ]
    chords_per_bar = ["Dm", "Dm", "Dm", "A7", "Dm", "Dm", "Dm", "Dm"]  # bar 8 lands on D
    for n, (instrument, second, strings, castanets) in enumerate(statements):
        s.program(mel, beat - 1, instrument)
        if second is not None:
            s.program(dub, beat - 1, second)
        velocity = 64 if n in (0, 5) else 70
        s.line(mel, beat - 1, PICKUP + HABANERA_STANZA, velocity)
        if second is not None:
            s.line(dub, beat - 1, PICKUP + HABANERA_STANZA, velocity - 22, transpose=12)
        for i, chord in enumerate(chords_per_bar):
            bar(beat + 2 * i, chord, castanets)
            if strings:
                for name in HABANERA_CHORD[chord]:
                    s.note(pad, beat + 2 * i, 2, pitch(name) - 12, 30, legato=1.0)
        beat += 16
    # ending: the dotted figure dies away on D
    bar(beat, "Dm")
    for name in ["D3", "A3", "D4", "F4"]:
        s.note(pad, beat + 2, 3, pitch(name), 34, legato=1.0)
    s.note(bass, beat + 2, 3, pitch("D2"), 56)
    s.note(mel, beat + 2, 3, pitch("D4"), 50)
    s.write(path, "Carmen Habanera")


# ---------------------------------------------------------------- Bolero
# Ravel's theme A (C major, 3/4) as the flute first plays it, bar by bar with the
# score's bar numbers: bars 5-20 the melody, bar 21 its last note, bar 22 the bar's
# rest before the next instrument takes it over in bar 23.
S = 1 / 4  # one sixteenth
BOLERO_A = [
    (5,  [("C5", 1.5), ("B4", S), ("C5", S), ("D5", S), ("C5", S), ("B4", S), ("A4", S)]),
    (6,  [("C5", .5), ("C5", S), ("A4", S), ("C5", 1.5), ("B4", S), ("C5", S)]),
    (7,  [("A4", S), ("G4", S), ("E4", S), ("F4", S), ("G4~", 2)]),
    (8,  [("G4", S), ("F4", S), ("E4", S), ("D4", S), ("E4", S), ("F4", S), ("G4", S), ("A4", S),
          ("G4~", 1)]),
    (9,  [("G4", 1.25), ("A4", S), ("B4", S), ("A4", S), ("G4", S), ("F4", S), ("E4", S), ("D4", S)]),
    (10, [("E4", S), ("D4", S), ("C4", 1), ("C4", S), ("D4", S), ("E4", .5), ("F4", .5)]),
    (11, [("D4", 1), ("G4~", 2)]),
    (12, [("G4", 2.5), (None, .5)]),
    (13, [("D5", 1.75), ("C5", S), ("B4", S), ("A4", S), ("B4", S), ("C5", S)]),
    (14, [("D5", S), ("C5", S), ("B4", .75), ("C5", S), ("B4", S), ("A4", S), ("C5", S), ("B4", S),
          ("A4", S), ("F4~", S)]),
    (15, [("F4", .5), ("F4", S), ("F4", S), ("F4", .5), ("A4", .5), ("C5", S), ("A4", S), ("B4", S),
          ("G4", S)]),
    (16, [("F4", .5), ("F4", S), ("F4", S), ("F4", .5), ("A4", .5), ("B4", S), ("G4", S), ("A4", S),
          ("F4", S)]),
    (17, [("D4", .5), ("D4", S), ("C4", S), ("D4", 1.5), ("D4", S), ("D4", S)]),
    (18, [("D4", .5), ("F4", .5), ("A4", S), ("F4", S), ("G4", S), ("E4", S), ("D4", .5), ("D4", S),
          ("C4", S)]),
    (19, [("D4", 1.5), ("D4", S), ("C4", S), ("D4", .5), ("E4", S), ("F4", S)]),
    (20, [("G4", 2.25), ("F4", S), ("E4", S), ("D4", S)]),
    (21, [("C4", .5), (None, 2.5)]),
    (22, [(None, 3)]),
]
T = 1 / 6  # one triplet sixteenth
# Two bars of the snare, in beats from the first bar's downbeat:
# eighth, three triplet sixteenths, eighth, three, eighth, eighth |
# eighth, three, eighth, three, three, three.
SNARE = ([0, .5, .5 + T, .5 + 2 * T, 1, 1.5, 1.5 + T, 1.5 + 2 * T, 2, 2.5]
         + [3 + x for x in (0, .5, .5 + T, .5 + 2 * T, 1, 1.5, 1.5 + T, 1.5 + 2 * T,
                            2, 2 + T, 2 + 2 * T, 2.5, 2.5 + T, 2.5 + 2 * T)])


def bolero(path):
    s = Song(bpm=72, numerator=3, denominator_power=2)
    mel = s.track("melodie", 0, 73, volume=86, pan=64)   # flute
    s.track("tweede stem", 1, 68, volume=60, pan=84)     # kept silent: the themes are solos here
    acc = s.track("begeleiding", 2, 45, volume=70, pan=40)  # pizzicato
    pad = s.track("strijkers", 3, 48, volume=42, pan=70)
    bass = s.track("bas", 4, 45, volume=84, pan=56)
    drums = s.track("kleine trom", 9, 0, volume=70, pan=76)
    theme_bars = len(BOLERO_A)

    def accompaniment(beat, bars, loudness):
        # The pizzicato keeps to C and G, the tonic pedal under the whole theme:
        # C on the first beat, the low G on the third (two eighths in the second bar),
        # the G above on the first two beats with its octave on the second.
        for b in range(int(bars)):
            at = beat + 3 * b
            second = b % 2 == 1
            s.note(bass, at, 1, pitch("C2"), 44 + loudness, legato=0.5)
            s.note(bass, at + 2, .5 if second else 1, pitch("G1"), 36 + loudness, legato=0.5)
            s.note(acc, at, 1, pitch("G3"), 26 + loudness, legato=0.5)
            s.note(acc, at + 1, 1, pitch("G3"), 24 + loudness, legato=0.5)
            s.note(acc, at + 1, 1, pitch("G4"), 24 + loudness, legato=0.5)
            for x in ((2, 2.5) if second else (2,)):
                s.note(acc, at + x, .5, pitch("G3"), 24 + loudness, legato=0.5)
        for b in range(0, int(bars), 2):
            for x in SNARE:
                accent = 6 if x in (0, 3) else 0
                s.note(drums, beat + 3 * b + x, T, 38, 22 + loudness + accent, legato=0.5)

    beat = 0.0
    accompaniment(beat, 4, 0)  # bars 1-4: the drum and the pizzicato alone
    beat += 12
    statements = [  # melody instrument, soft strings, loudness
        (73, False, 2),  # flute, as from bar 5
        (71, True, 7),   # clarinet, as from bar 23
    ]
    for n, (instrument, strings, loudness) in enumerate(statements):
        last = n == len(statements) - 1
        # the last statement stops before bar 21: the closing chord brings its final C
        bars = theme_bars - 2 if last else theme_bars
        s.program(mel, beat, instrument)
        s.line(mel, beat, notes_of(BOLERO_A[:bars], 3), 60 + loudness)
        accompaniment(beat, bars, loudness)
        if strings:
            for b in range(bars):
                for name in ["C3", "G3", "C4"]:
                    s.note(pad, beat + 3 * b, 3, pitch(name), 30 + loudness, legato=1.0)
        beat += 3 * bars
    # bar 21 of the last statement: the theme's final C, over the tonic chord
    for name in ["C3", "G3", "C4", "E4", "G4"]:
        s.note(pad, beat, 3, pitch(name), 40, legato=1.0)
        s.note(acc, beat, 1, pitch(name), 38, legato=0.6)
    s.note(bass, beat, 3, pitch("C2"), 56)
    s.note(mel, beat, 3, pitch("C4"), 56)
    s.note(drums, beat, 1, 38, 40)
    s.note(drums, beat, 3, 49, 30)  # a soft cymbal
    s.write(path, "Bolero")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Geluid")
    os.makedirs(out, exist_ok=True)
    carmen(os.path.join(out, "carmen.mid"))
    bolero(os.path.join(out, "bolero.mid"))
    maneschijn(os.path.join(out, "maneschijn.mid"))


if __name__ == "__main__":
    main()
