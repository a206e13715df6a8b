#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the notes of one track of a MIDI file bar by bar, to read against the score.

    python3 tools/midi/noten_per_maat.py file.mid [track name]   (default: melodie)

Each note: name, then its length in beats when that is not one beat; "~" ties a
note to the first note of the next bar; r(x) is a rest of x beats inside a bar.
Needs python3-mido.
"""
import sys
from fractions import Fraction

import mido

NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"]


def name(note):
    return f"{NAMES[note % 12]}{note // 12 - 1}"


def main():
    path = sys.argv[1]
    wanted = sys.argv[2] if len(sys.argv) > 2 else "melodie"
    song = mido.MidiFile(path)
    tpq = song.ticks_per_beat
    beats_per_bar = 4
    for message in song.tracks[0]:
        if message.type == "time_signature":
            beats_per_bar = Fraction(message.numerator * 4, message.denominator)
    track = next(t for t in song.tracks if t.name == wanted)
    now, open_notes, notes = 0, {}, []
    for message in track:
        now += message.time
        if message.type == "note_on" and message.velocity > 0:
            open_notes[message.note] = now
        elif message.type in ("note_off", "note_on") and message.note in open_notes:
            notes.append((open_notes.pop(message.note), now, message.note))
    # The generator plays melody notes at 95 % of their length: undo that, on a grid of
    # a twelfth of a beat (sixteenths and sixteenth triplets both fall on it).
    bars = {}
    free = None  # where the previous note ends: a later start leaves a rest
    for start, end, note in sorted(notes):
        length = Fraction(round((end - start) / 0.95 / (tpq / 12)), 12)
        beat = Fraction(start, tpq)
        if free is not None and beat > free:
            rest_bar = int(free // beats_per_bar)
            if rest_bar == int(beat // beats_per_bar):
                bars.setdefault(rest_bar + 1, []).append(f"r({beat - free})")
        free = beat + length
        while length > 0:  # split at the bar lines, as a tie
            bar = int(beat // beats_per_bar)
            part = min(length, (bar + 1) * beats_per_bar - beat)
            tie = "~" if part < length else ""
            text = name(note) + ("" if part == 1 else f"({part})") + tie
            bars.setdefault(bar + 1, []).append(text)
            beat += part
            length -= part
    for bar in range(1, max(bars) + 1 if bars else 1):
        print(f"{bar:3d} | " + " ".join(bars.get(bar, ["-"])))


if __name__ == "__main__":
    main()
