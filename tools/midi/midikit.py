# SPDX-License-Identifier: GPL-3.0-or-later
"""MIDI pieces shared by the tools that write MIDI files (tools/midi, tools/geluid)."""

TPQ = 480  # ticks per quarter note
NAMEN = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def toon(naam):
    """'C4' = 60 (middle C), 'F#3', 'Bb4', 'Eb2'."""
    basis = NAMEN[naam[0].upper()]
    rest = naam[1:]
    while rest and rest[0] in "#b":
        basis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + basis


def varlen(waarde):
    """A MIDI variable-length quantity."""
    uit = [waarde & 0x7F]
    waarde >>= 7
    while waarde:
        uit.insert(0, (waarde & 0x7F) | 0x80)
        waarde >>= 7
    return bytes(uit)
