#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the ten national anthems of the listening series.

    python3 tools/geluid/volksliederen.py [content folder]   (default: content)

Geluid3/<land>.mid for nine countries and Geluid3/europa.wav, rendered from
our own MIDI score of the European anthem with FluidSynth and FluidR3_GM and
brought to the common level by niveau.py. Every anthem is the opening of the
tune as it is sung today, in a key children sing it in, arranged for an
orchestra or a wind band: melody on top (also alone in its own track, with
the words as lyric events, so it can be checked note by note), harmony, bass
and timpani.

A melody is written bar by bar as NOTE/BEATS/SYLLABLE ("~" continues the
syllable before, "r" is a rest); "|" is a bar line and the parser checks that
every whole bar holds exactly the beats of the metre (the first bar may be an
upbeat, a bar may say its own length as "[6]"). Chords are written the same
way, one symbol per span, and must end where the melody ends.

Needs python3-mido, python3-numpy, python3-scipy, fluidsynth,
fluid-soundfont-gm (for europa.wav only).
"""
import io
import math
import os
import sys
import unicodedata

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.path.insert(0, os.path.join(os.path.dirname(HIER), "midi"))
from systeempython import importeer  # noqa: E402
from midikit import NAMEN, TPQ, toon  # noqa: E402

mido = importeer("mido")


def _maten(tekst, maat):
    """Splits 'a b c | d e |' into bars; yields (tokens, bar length)."""
    # lines starting with "#" are comments (the words of a phrase, for reading)
    tekst = "\n".join(r for r in tekst.split("\n") if not r.strip().startswith("#"))
    maten = [m.split() for m in tekst.replace("\n", " ").split("|")]
    maten = [m for m in maten if m]
    uit = []
    for i, m in enumerate(maten):
        lengte = maat
        if m and m[0].startswith("["):
            lengte = float(m[0][1:-1])
            m = m[1:]
        uit.append((m, lengte, i == 0, i == len(maten) - 1))
    return uit


def melodie(tekst, maat):
    """[(pitch or None, start beat, beats, syllable)], bar lengths checked."""
    noten, t = [], 0.0
    for tokens, lengte, eerste, laatste in _maten(tekst, maat):
        som = 0.0
        for tok in tokens:
            n, d, lettergreep = (tok.split("/") + [""])[:3]
            d = float(d)
            noten.append((None if n == "r" else toon(n), t, d, lettergreep.replace("_", " ")))
            t += d
            som += d
        if not eerste and not laatste and abs(som - lengte) > 1e-9:
            raise ValueError("maat van %g tellen in plaats van %g: %s" % (som, lengte, " ".join(tokens)))
        if eerste and som > lengte + 1e-9:
            raise ValueError("opmaat langer dan een maat: %s" % " ".join(tokens))
    return noten


def akkoorden(tekst, maat):
    """[(symbol, start beat, beats)]."""
    uit, t = [], 0.0
    for tokens, lengte, eerste, laatste in _maten(tekst, maat):
        som = 0.0
        for tok in tokens:
            s, d = tok.split(":")
            uit.append((s, t, float(d)))
            t += float(d)
            som += float(d)
        if not eerste and not laatste and abs(som - lengte) > 1e-9:
            raise ValueError("akkoordmaat van %g tellen: %s" % (som, " ".join(tokens)))
    return uit


SOORTEN = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "sus4": (0, 5, 7), "6": (0, 4, 7, 9),
           "m6": (0, 3, 7, 9), "maj7": (0, 4, 7, 11)}


def akkoord(symbool):
    """'F#m7/C#' -> (root pc, [pcs], bass pc)."""
    s, _, bas = symbool.partition("/")
    grond = NAMEN[s[0]]
    i = 1
    while i < len(s) and s[i] in "#b":
        grond += 1 if s[i] == "#" else -1
        i += 1
    pcs = [(grond + k) % 12 for k in SOORTEN[s[i:]]]
    baspc = grond % 12
    if bas:
        baspc = (NAMEN[bas[0]] + sum(1 if c == "#" else -1 for c in bas[1:])) % 12
    return grond % 12, pcs, baspc


class Lied:
    """One anthem: words and notes, chords, and how it is played."""

    def __init__(self, naam, titel, bpm, maat, noten, akk, transpositie=0, stijl="orkest",
                 grondtoon=None, noemer=4, bezetting=None):
        self.naam, self.titel, self.bpm, self.maat = naam, titel, bpm, maat
        self.noemer = noemer
        self.noten = melodie(noten, maat)
        self.akk = akkoorden(akk, maat)
        self.transpositie = transpositie
        self.stijl = stijl
        eerste = _maten(noten, maat)[0]
        opmaat = sum(float(t.split("/")[1]) for t in eerste[0])
        self.opmaat = opmaat if opmaat < eerste[1] - 1e-9 else 0.0
        self.grondtoon = grondtoon
        self.bezetting = bezetting
        # bars whose length differs from the metre get their own time signature
        self.maatwissels, tel, vorige = [], 0.0, maat
        for tokens, lengte, eerste_maat, _ in _maten(noten, maat):
            duur = sum(float(x.split("/")[1]) for x in tokens)
            if not eerste_maat or duur >= lengte - 1e-9:
                if lengte != vorige:
                    self.maatwissels.append((tel, lengte))
                    vorige = lengte
            tel += duur
        eind_m = max(s + d for _, s, d, _ in self.noten)
        eind_a = max(s + d for _, s, d in self.akk)
        if abs(eind_m - eind_a) > 1e-9:
            raise ValueError("%s: akkoorden eindigen op tel %g, melodie op %g" % (naam, eind_a, eind_m))
        self.lengte = eind_m

    def seconden(self):
        return self.lengte * 60.0 / self.bpm


# ---------------------------------------------------------------- arranging

BEZETTING = {
    # channel: (track name, GM program, volume, pan, reverb)
    "orkest": {
        0: ("Melodie (trompet)", 56, 100, 64, 50),
        1: ("Melodie (violen)", 48, 100, 56, 60),
        2: ("Harmonie (strijkers)", 49, 84, 72, 64),
        3: ("Harmonie (hoorns)", 60, 80, 44, 60),
        4: ("Bas (contrabas en cello)", 43, 100, 80, 50),
        5: ("Pauken", 47, 92, 64, 60),
        6: ("Bas (trombone)", 57, 76, 84, 50),
    },
    "harmonie": {
        0: ("Melodie (trompet)", 56, 104, 64, 46),
        1: ("Melodie (klarinet en fluit)", 71, 90, 52, 50),
        2: ("Harmonie (saxofoons)", 65, 70, 76, 54),
        3: ("Harmonie (hoorns)", 60, 84, 40, 56),
        4: ("Bas (tuba)", 58, 104, 70, 46),
        5: ("Pauken", 47, 92, 64, 56),
        6: ("Bas (trombone)", 57, 80, 88, 46),
    },
}


def ascii_tekst(s):
    """Lyric events are Latin-1 at most: fold the accents away."""
    return unicodedata.normalize("NFKD", s).encode("ascii", "ignore").decode("ascii")


def _stem_onder(pcs, top, aantal=3, laagst=50):
    """Chord tones just below `top`: `aantal` different pitch classes, the
    third (second in the list) always among them when there is room."""
    gekozen = []
    for p in range(top - 1, max(laagst, top - 15) - 1, -1):
        if p % 12 in pcs and p % 12 not in [q % 12 for q in gekozen]:
            gekozen.append(p)
        if len(gekozen) == aantal:
            break
    derde = pcs[1]
    if len(gekozen) == aantal and derde not in [q % 12 for q in gekozen]:
        for p in range(top - 1, max(laagst, top - 15) - 1, -1):
            if p % 12 == derde:
                gekozen[-1] = p
                break
    return sorted(gekozen)


def midi_bestand(lied, tempo_wissels=None, versterking_db=0.0):
    """The Standard MIDI File (format 1) of a song as bytes. `versterking_db`
    raises or lowers every channel: first through its volume, whatever is
    left through the velocities (FluidSynth's curves are about 40 log10)."""
    bez = dict(lied.bezetting or BEZETTING[lied.stijl])
    snelheid = {}
    for k, (naam, programma, volume, pan, galm) in bez.items():
        nieuw = max(1, min(127, int(round(volume * 10 ** (versterking_db / 40.0)))))
        rest = versterking_db - 40.0 * math.log10(nieuw / volume)
        bez[k] = (naam, programma, nieuw, pan, galm)
        snelheid[k] = 10 ** (rest / 40.0)
    t = lambda tel: int(round(tel * TPQ))
    tr = lied.transpositie
    sporen = {k: [] for k in bez}   # channel -> [(tick, order, message)]

    def noot(kanaal, start, duur, toonh, vel, legato=0.92):
        if kanaal not in sporen:
            return
        vel = max(1, min(127, int(round(vel * snelheid[kanaal]))))
        a = t(start)
        b = max(a + 1, t(start + duur * legato) if duur * legato > 0.1 else t(start + duur) - 12)
        sporen[kanaal].append((a, 2, mido.Message("note_on", channel=kanaal, note=toonh, velocity=vel)))
        sporen[kanaal].append((b, 0, mido.Message("note_off", channel=kanaal, note=toonh, velocity=0)))

    def klemtoon(start):
        """Louder on the downbeat, a little on the middle of a 4/4 bar."""
        positie = (start - lied.opmaat) % lied.maat
        if abs(positie) < 1e-6:
            return 10
        if lied.maat == 4 and abs(positie - 2) < 1e-6:
            return 5
        return 0

    # melody: trumpet (or the band's lead) and its doubling, clearly the loudest
    teksten = []
    for p, start, duur, syl in lied.noten:
        if p is None:
            continue
        v = 92 + klemtoon(start)
        noot(0, start, duur, p + tr, v, legato=0.9)
        noot(1, start, duur, p + tr + (12 if lied.stijl == "harmonie" else 0), v - 14, legato=0.96)
        if syl and syl != "~":
            teksten.append((t(start), ascii_tekst(syl)))

    # harmony under the melody, bass, trombone and timpani per chord
    tonica = (lied.grondtoon if lied.grondtoon is not None else akkoord(lied.akk[-1][0])[0]) + tr
    for i, (symbool, start, duur) in enumerate(lied.akk):
        grond, pcs, baspc = akkoord(symbool)
        pcs = [(q + tr) % 12 for q in pcs]
        grond, baspc = (grond + tr) % 12, (baspc + tr) % 12
        boven = [p + tr for p, s, d, _ in lied.noten
                 if p is not None and s < start + duur - 1e-9 and s + d > start + 1e-9]
        top = min(boven) if boven else 72
        stem = _stem_onder(pcs, top, 3, laagst=50)
        for p in stem:
            noot(2, start, duur, p, 58 + klemtoon(start) // 2, legato=0.98)
        # horns: the inner voices again, re-struck on every strong beat
        tel = start
        while tel < start + duur - 1e-9:
            stuk = min(start + duur - tel, 2.0 if lied.maat % 2 == 0 else lied.maat)
            for p in stem[:2]:
                noot(3, tel, stuk, p, 54 + klemtoon(tel), legato=0.9)
            tel += stuk
        # bass in the second octave; repeated with the beat in a march
        bas = 36 + baspc
        if bas < 40:
            bas += 12
        tel, n = start, 0
        stap = 1.0 if lied.stijl == "harmonie" else (2.0 if lied.maat % 2 == 0 else lied.maat)
        while tel < start + duur - 1e-9:
            stuk = min(start + duur - tel, stap)
            b = bas
            if lied.stijl == "harmonie" and n % 2 == 1 and baspc == grond:
                b = bas + 7 if bas + 7 <= 52 else bas - 5   # root and fifth
            noot(4, tel, stuk, b, 84 + klemtoon(tel), legato=0.85 if lied.stijl == "harmonie" else 0.95)
            noot(6, tel, stuk, b + 12, 58 + klemtoon(tel), legato=0.8)
            tel += stuk
            n += 1
        # timpani on the tonic and the dominant, on downbeats
        pauk = {tonica % 12: 0, (tonica + 7) % 12: 0}
        if grond in pauk and klemtoon(start) == 10 and i < len(lied.akk) - 1:
            p = 36 + grond if 36 + grond >= 41 else 48 + grond
            noot(5, start, min(duur, 1.0), p, 82)

    # a timpani roll under the last chord
    laatste, begin, duur = lied.akk[-1]
    g = (akkoord(laatste)[0] + tr) % 12
    p = 36 + g if 36 + g >= 41 else 48 + g
    tel = begin
    while tel < begin + duur - 0.25:
        noot(5, tel, 0.125, p, 50 + int(30 * (tel - begin) / duur), legato=1.0)
        tel += 0.125

    mid = mido.MidiFile(type=1, ticks_per_beat=TPQ)
    dirigent = mido.MidiTrack()
    dirigent.append(mido.MetaMessage("track_name", name=ascii_tekst(lied.titel), time=0))
    dirigent.append(mido.MetaMessage("time_signature", numerator=int(lied.maat) if lied.maat == int(lied.maat) else 4,
                                     denominator=lied.noemer, time=0))
    gebeurtenissen = [(0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(lied.bpm)))]
    for tel, lengte in lied.maatwissels:
        gebeurtenissen.append((t(tel), mido.MetaMessage(
            "time_signature", numerator=int(lengte), denominator=lied.noemer)))
    for tel, bpm in (tempo_wissels or []):
        gebeurtenissen.append((t(tel), mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm))))
    vorig = 0
    for tick, m in sorted(gebeurtenissen, key=lambda e: e[0]):
        dirigent.append(m.copy(time=tick - vorig))
        vorig = tick
    dirigent.append(mido.MetaMessage("end_of_track", time=t(lied.lengte) - vorig))
    mid.tracks.append(dirigent)

    for kanaal, (naam, programma, volume, pan, galm) in bez.items():
        spoor = mido.MidiTrack()
        spoor.append(mido.MetaMessage("track_name", name=naam, time=0))
        # every program at time 0, so a player can load its samples before Play
        spoor.append(mido.Message("program_change", channel=kanaal, program=programma, time=0))
        spoor.append(mido.Message("control_change", channel=kanaal, control=7, value=volume, time=0))
        spoor.append(mido.Message("control_change", channel=kanaal, control=10, value=pan, time=0))
        spoor.append(mido.Message("control_change", channel=kanaal, control=91, value=galm, time=0))
        ev = sorted(sporen[kanaal], key=lambda e: (e[0], e[1], e[2].note))
        if kanaal == 0:
            ev = sorted(ev + [(tick, 1, mido.MetaMessage("lyrics", text=s)) for tick, s in teksten],
                        key=lambda e: (e[0], e[1], getattr(e[2], "note", 0)))
        vorig = 0
        for tick, _, m in ev:
            spoor.append(m.copy(time=tick - vorig))
            vorig = tick
        spoor.append(mido.MetaMessage("end_of_track", time=max(0, t(lied.lengte) - vorig)))
        mid.tracks.append(spoor)

    buf = io.BytesIO()
    mid.save(file=buf)
    return buf.getvalue()


# ---------------------------------------------------------------- the anthems
# Keys are the ones children sing in; the written key is transposed by
# `transpositie` semitones where that is easier to read.

MAROKKO = """
        G4/.75/Man- G4/.25/bi- C5/.5/ta C5/.25/al- D5/.25/ah- |
        E5/2/rar, |
        E5/.75/mash- D5/.25/ri- C5/.5/qa D5/.25/al- E5/.25/an- |
        G5/2/war, |
        G5/.75/mun- F5/.25/ta- E5/.5/da D5/.5/as- |
        C5/.25/su- D5/.25/da- E5/.25/di F5/.25/wa E5/1/hi- |
        D5/.25/mah, C5/.25/du- B4/.25/mta A4/.25/hi- G4/1/mah |
        r/2 |
        G4/.75/Ma- G4/.25/zhi- C5/.5/da C5/.25/bi- D5/.25/ha- |
        E5/2/du, |
        E5/.75/fil- D5/.25/a- C5/.5/ra B4/.5/dhi |
        C5/2/gha-
    """
MAROKKO_AKK = """
        C:2 |
        C:2 |
        C:1 G:1 |
        C:2 |
        C:1 G:1 |
        C:2 |
        G7:2 |
        G7:2 |
        C:2 |
        C:2 |
        C:1 G7:1 |
        C:2
"""

LIEDEREN = [
    # Das Lied der Deutschen (Haydn), third stanza, all eight lines. Written in G, sung in E flat.
    # Compared note by note with the hymn tune AUSTRIA in the Musicam Ecclesiae LilyPond hymnal
    # (AUSTRIA 87 87 D, Haydn 1797) and with the "Emperor Hymn" note list of a public harmonica
    # song book (Haydn, Hob. XXVIa:43, in E flat); both agree, both start on the downbeat.
    # Lines 1-2 and 3-4 share their music; the last line ends on the tonic.
    Lied("duitsland", "Das Lied der Deutschen", 72, 4, """
        # Einigkeit und Recht und Freiheit fur das deutsche Vaterland!
        G4/1.5/Ei- A4/.5/nig- B4/1/keit A4/1/und |
        C5/1/Recht B4/1/und A4/.5/Frei- F#4/.5/~ G4/1/heit |
        E5/1/fur D5/1/das C5/1/deut- B4/1/sche |
        A4/1/Va- B4/.5/ter- G4/.5/~ D5/2/land! |
        # Danach lasst uns alle streben bruderlich mit Herz und Hand!
        G4/1.5/Da- A4/.5/nach B4/1/lasst A4/1/uns |
        C5/1/al- B4/1/le A4/.5/stre- F#4/.5/~ G4/1/ben |
        E5/1/bru- D5/1/der- C5/1/lich B4/1/mit |
        A4/1/Herz B4/.5/und G4/.5/~ D5/2/Hand! |
        # Einigkeit und Recht und Freiheit sind des Gluckes Unterpfand;
        A4/1/Ei- B4/1/nig- A4/.5/keit F#4/.5/~ D4/1/und |
        C5/1/Recht B4/1/und A4/.5/Frei- F#4/.5/~ D4/1/heit |
        D5/1/sind C5/1/des B4/1.5/Glu- B4/.5/ckes |
        C#5/1.5/Un- C#5/.5/ter- D5/2/pfand; |
        # bluh im Glanze dieses Gluckes, bluhe, deutsches Vaterland!
        G5/1.5/bluh F#5/.5/im E5/1/Glan- D5/1/ze |
        E5/1.5/die- D5/.5/ses D5/.5/Glu- C5/.5/~ B4/1/ckes, |
        A4/1/blu- B4/.5/he, C5/.5/~ D5/.5/deut- E5/.5/~ C5/.5/sches A4/.5/~ |
        G4/1/Va- A4/1/ter- G4/2/land!
    """, """
        G:3 D7:1 |
        C:1 G:1 D7:1 G:1 |
        C:1 G:1 Am:1 G:1 |
        D7:1 G:1 D:2 |
        G:3 D7:1 |
        C:1 G:1 D7:1 G:1 |
        C:1 G:1 Am:1 G:1 |
        D7:1 G:1 D:2 |
        D:1 G:1 D:2 |
        Am:1 G:1 D:2 |
        G:1 Am:1 Em:1 E7:1 |
        A7:2 D:2 |
        G:1 D:1 C:1 G:1 |
        Am:1.5 D7:1.5 G:1 |
        D7:1 G:2 D7:1 |
        G:1 D7:1 G:2
    """, transpositie=-4, grondtoon=7),

    # La Marseillaise, in G: "Allons enfants ... l'etendard sanglant est leve" (twice).
    # Compared with andrewminer/music src/scores/clarinet-solo/marseillaise.ly (same notes, in G)
    # and, for the rhythm, the Desain & Honing national-anthems data set (FRANCE).
    Lied("frankrijk", "La Marseillaise", 76, 4, """
        D4/.75/Al- D4/.25/lons |
        G4/1/en- G4/1/fants A4/1/de A4/1/la |
        D5/1.5/Pa- B4/.5/tri- G4/.75/e, G4/.25/le B4/.75/jour G4/.25/de |
        E5/1/gloi- C5/2/re_est A4/.75/ar- F#4/.25/ri- |
        G4/2/ve! r/1 G4/.75/Con- A4/.25/tre |
        B4/1/nous B4/1/de B4/1/la C5/.75/ty- B4/.25/ran- |
        B4/1/ni- A4/1/e, r/1 A4/.75/l'e- B4/.25/ten- |
        C5/1/dard C5/1/san- C5/1/glant D5/.75/est C5/.25/le- |
        B4/2/ve, r/1 D5/.75/l'e- D5/.25/ten- |
        D5/1/dard B4/.75/san- G4/.25/glant D5/1/est B4/.75/le- G4/.25/~ |
        D4/4/ve!
    """, """
        D:1 |
        G:2 D:2 |
        G:4 |
        C:2 Am:1 D7:1 |
        G:4 |
        G:3 C:1 |
        G:1 D:3 |
        Am:2 D7:2 |
        G:4 |
        G:4 |
        G:4
    """, stijl="harmonie"),

    # La Brabanconne, written in C, played in B flat: the first half of the first stanza, in the
    # version taught in Belgian schools (a public guitar song book's "version de l'enseignement
    # officiel", with the words under the notes). The piano setting in anpar/oz-project-fsa12
    # (src/example.dj.oz) agrees in the first phrase only and from the second bar on gives the
    # instrumental line; the sung version ends "grande et belle" on the tonic.
    Lied("belgie", "La Brabanconne", 62, 4, """
        # O Belgique, o mere cherie,
        G4/.5/O E4/.75/Bel- F4/.25/gi- |
        G4/1/que, A4/.75/o B4/.25/me- C5/.75/re B4/.25/~ C5/.75/che- E5/.25/~ |
        G4/2/ri- G4/.5/e, r/.25 B4/.25/A B4/.75/toi C5/.25/nos |
        # A toi nos coeurs, a toi nos bras,
        D5/2/coeurs, r/.5 D5/.5/a C5/.75/toi B4/.25/nos |
        C5/2/bras; r/1.5 A4/.5/A |
        # A toi notre sang, o Patrie!
        G4/1/toi A4/.75/no- B4/.25/tre C5/.75/sang, B4/.25/~ C5/.75/o D5/.25/Pa- |
        B4/2/tri- B4/.5/e! r/1.5 |
        # Nous le jurons tous: tu vivras!
        G4/.5/Nous G4/.5/le G4/.5/ju- B4/.5/rons D5/1/tous, C5/.75/tu A4/.25/vi- |
        G4/2/vras! r/1 A4/.75/Tu G4/.25/vi- |
        # Tu vivras toujours grande et belle
        G4/1.5/vras G4/.5/tou- G4/1/jours A4/.75/grande B4/.25/et |
        D5/2/bel- C5/2/le
    """, """
        G7:1.5 |
        C:4 |
        G:4 |
        G:3 C/G:1 |
        C:4 |
        C:1 F:1 C:2 |
        G:4 |
        G:3 F:1 |
        C:3 F:1 |
        C:3 D7:1 |
        G:2 C:2
    """, transpositie=-2, grondtoon=0),

    # Hatikvah, in D minor: the first half (its two lines of music; the second ends on the tonic).
    # Compared with a public Python note list of Hatikva (hatikva_melody, in D minor, same notes)
    # and, for the rhythm, the Desain & Honing data set (ISRAEL).
    Lied("israel", "Hatikvah", 60, 4, """
        D4/.5/Kol E4/.5/od F4/.5/ba- G4/.5/le- A4/1/vav A4/1/pe- |
        Bb4/.5/ni- A4/.5/~ Bb4/.5/ma, D5/.5/~ A4/2/~ |
        G4/1/ne- G4/.5/fesh G4/.5/ye- F4/1/hu- F4/1/di |
        E4/.5/ho- D4/.5/~ E4/.5/mi- F4/.5/~ D4/1.5/ya, A3/.5/u- |
        D4/.5/l'fa- E4/.5/a- F4/.5/tei G4/.5/miz- A4/1/rach A4/1/ka- |
        Bb4/.5/di- A4/.5/~ Bb4/.5/ma, D5/.5/~ A4/2/~ |
        G4/1/a- G4/.5/yin G4/.5/le- F4/1/tzi- F4/1/yon |
        E4/.5/tzo- D4/.5/~ E4/.5/fi- F4/.5/~ D4/4/ya.
    """, """
        Dm:4 |
        Gm:2 Dm:2 |
        Gm:2 Dm:2 |
        A7:2 Dm:2 |
        Dm:4 |
        Gm:2 Dm:2 |
        Gm:2 Dm:2 |
        A7:2 Dm:4
    """, grondtoon=2),

    # Het Wilhelmus, first stanza, lines 1-4 (lines 3-4 repeat the music of 1-2),
    # in G with the 3/2 bar at each line end, as it is notated today. The rhythm agrees with the
    # Desain & Honing data set (NETHERLANDS); lilypond/lilypond input/wilhelmus.ly is Valerius'
    # 1626 version, which differs in the ornaments of each line's middle (not the one sung today).
    Lied("nederland", "Wilhelmus", 54, 4, """
        D4/1/Wil- |
        G4/1/hel- G4/1/mus A4/.5/van B4/.5/Nas- C5/.5/sou- A4/.5/~ |
        B4/1/we, A4/.5/ben B4/.5/ik C5/1/van B4/1/Duit- |
        [6] A4/.5/sen G4/.5/~ A4/1/~ G4/3/bloed, D4/1/den |
        G4/1/va- G4/1/der- A4/.5/land B4/.5/ge- C5/.5/trou- A4/.5/~ |
        B4/1/we, A4/.5/blijf B4/.5/ik C5/1/tot B4/1/in |
        A4/.5/den G4/.5/~ A4/1/~ G4/4/dood.
    """, """
        D:1 |
        G:2 D:1 Am:1 |
        G:1 D:1 C:1 G:1 |
        [6] D:2 G:3 D:1 |
        G:2 D:1 Am:1 |
        G:1 D:1 C:1 G:1 |
        D:2 G:4
    """, grondtoon=7),

    # Istiklal Marsi (Osman Zeki Ungor), the first two lines, in F minor. The rhythm follows the
    # printed anthem and agrees note for note with the Desain & Honing national-anthems data
    # set (TURKEY). Pitches compared with two buzzer programs written apart from each other: a
    # public Arduino robot-arm library (ARMBOT istiklalMarsiCal, letter names, in F minor, the
    # verses labelled with their words) and a public C# Console.Beep exercise (Turkish solfege
    # with octave numbers, in E minor, band introduction and fills included). Both give these
    # pitches; they differ only in two sixteenths: "al" (the C# one has C, the Arduino one leaves
    # it out in verse 1) and the middle of the triplet "Son-me-den" (B natural in the C# one
    # both times, B flat then B natural in the Arduino one): here C and B natural.
    Lied("turkije", "Istiklal Marsi", 58, 4, """
        # Korkma, sonmez bu safaklarda yuzen al sancak;
        C4/1/Kork- |
        F4/1/ma, G4/1/son- Ab4/1/mez E4/.75/bu G4/.25/sa- |
        F4/3/fak- F4/1/lar- |
        Bb4/1/da C5/1/yu- Db5/.75/zen C5/.25/al A4/.75/san- C5/.25/~ |
        # Sonmeden yurdumun ustunde tuten en son ocak.
        Bb4/3/cak; C5/.333333/Son- B4/.333333/me- C5/.333334/den |
        G4/1/yur- G4/1.75/du- Bb4/.25/mun Ab4/.75/us- E4/.25/tun- |
        F4/.75/de G4/.25/tu- Ab4/.75/ten Bb4/.25/en C5/.75/son Db5/.25/o- Eb5/1/cak. |
        r/6
    """, """
        C:1 |
        Fm:1 C:1 Fm:1 C:1 |
        Fm:3 F7:1 |
        Bbm:1 F7:1 Bbm:1 F7:1 |
        Bbm:3 C:1 |
        C7:3 Fm:1 |
        Fm:3 Eb7:1 |
        Eb7:2 Ab:4
    """, stijl="harmonie", grondtoon=5),

    # The Star-Spangled Banner, in B flat, 3/4: "O say can you see ... gallantly streaming".
    # Compared with andrewminer/music src/clarinet-solo/star-spangled-banner.ly (B flat) and
    # lilypond/lilypond input/star-spangled-banner.ly (in D): the same notes.
    Lied("usa", "The Star-Spangled Banner", 84, 3, """
        F4/.75/O D4/.25/say |
        Bb3/1/can D4/1/you F4/1/see, |
        Bb4/2/by D5/.75/the C5/.25/dawn's |
        Bb4/1/ear- D4/1/~ E4/1/ly |
        F4/2/light, F4/.5/what F4/.5/so |
        D5/1.5/proud- C5/.5/ly Bb4/1/we |
        A4/2/hailed G4/.5/at A4/.5/the |
        Bb4/1/twi- Bb4/1/light's F4/1/last |
        D4/1/gleam- Bb3/1/ing? F4/.75/Whose D4/.25/broad |
        Bb3/1/stripes D4/1/and F4/1/bright |
        Bb4/2/stars D5/.75/through C5/.25/the |
        Bb4/1/per- D4/1/il- E4/1/ous |
        F4/2/fight, F4/.5/o'er F4/.5/the |
        D5/1.5/ram- C5/.5/parts Bb4/1/we |
        A4/2/watched G4/.5/were A4/.5/so |
        Bb4/1/gal- Bb4/1/lant- F4/1/ly |
        D4/1/stream- Bb3/3/ing?
    """, """
        Bb:1 |
        Bb:3 |
        Bb:3 |
        Bb:1 Gm:1 C7:1 |
        F:3 |
        Bb:3 |
        F:2 C7:1 |
        Bb:2 F7:1 |
        Bb:3 |
        Bb:3 |
        Bb:3 |
        Bb:1 Gm:1 C7:1 |
        F:3 |
        Bb:3 |
        F:2 C7:1 |
        Bb:2 F7:1 |
        Bb:4
    """, stijl="harmonie", grondtoon=10),

    # God Save the King, in G, 3/4, the whole first verse. The rhythm agrees with the Desain &
    # Honing data set (GREAT-BRITAIN) note for note.
    Lied("engeland", "God Save the King", 72, 3, """
        G4/1/God G4/1/save A4/1/our |
        F#4/1.5/gra- G4/.5/cious A4/1/King, |
        B4/1/long B4/1/live C5/1/our |
        B4/1.5/no- A4/.5/ble G4/1/King, |
        A4/1/God G4/1/save F#4/1/the |
        G4/3/King! |
        D5/1/Send D5/1/him D5/1/vic- |
        D5/1.5/to- C5/.5/ri- B4/1/ous, |
        C5/1/hap- C5/1/py C5/1/and |
        C5/1.5/glo- B4/.5/ri- A4/1/ous, |
        B4/1/long C5/.5/to B4/.5/~ A4/.5/~ G4/.5/~ |
        B4/1.5/reign C5/.5/o- D5/1/ver |
        E5/.5/us, C5/.5/God B4/1/save A4/1/the |
        G4/4/King!
    """, """
        G:1 Em:1 D:1 |
        D7:1.5 G:.5 D:1 |
        G:1 Em:1 C:1 |
        G:1.5 D:.5 Em:1 |
        D:1 G:1 D7:1 |
        G:3 |
        G:3 |
        G:1.5 Am:.5 G:1 |
        C:3 |
        C:1.5 G:.5 D:1 |
        G:1 C:1 Em:1 |
        G:1.5 C:.5 G:1 |
        C:1 G/D:1 D7:1 |
        G:4
    """, grondtoon=7),

    # Hymne Cherifien (Leo Morgan), the opening, in C, 2/4; the band plays it twice. Rhythm
    # from the printed anthem (the Desain & Honing data set, MOROCCO, agrees but for bar 11,
    # which it has as dotted eighth, sixteenth, quarter), pitches from memory: no written
    # notation of the pitches has been found to check them against yet.
    Lied("marokko", "Hymne Cherifien", 88, 2, MAROKKO + "|" + MAROKKO, MAROKKO_AKK + "|" + MAROKKO_AKK,
         stijl="harmonie", grondtoon=0),
]

# Ode an die Freude (Beethoven), the European anthem, in D: all four lines. Compared with
# polarwinkel/LiberCantorum scores/Freude_schoener_Goetterfunken/score.ly (in C; the same notes,
# but "Al-le" enters a beat early, Beethoven's syncopation, where we keep the plain entry) and,
# for lines 1-2, a public guitar song book's "Hymne a la joie" (the same notes).
EUROPA = Lied("europa", "Ode an die Freude", 96, 4, """
    F#4/1/Freu- F#4/1/de, G4/1/schö- A4/1/ner |
    A4/1/Göt- G4/1/ter- F#4/1/fun- E4/1/ken, |
    D4/1/Toch- D4/1/ter E4/1/aus F#4/1/E- |
    F#4/1.5/ly- E4/.5/si- E4/2/um, |
    F#4/1/wir F#4/1/be- G4/1/tre- A4/1/ten |
    A4/1/feu- G4/1/er- F#4/1/trun- E4/1/ken, |
    D4/1/Himm- D4/1/li- E4/1/sche, F#4/1/dein |
    E4/1.5/Hei- D4/.5/lig- D4/2/tum! |
    E4/1/Dei- E4/1/ne F#4/1/Zau- D4/1/ber |
    E4/1/bin- F#4/.5/den G4/.5/~ F#4/1/wie- D4/1/der, |
    E4/1/was F#4/.5/die G4/.5/~ F#4/1/Mo- E4/1/de |
    D4/1/streng E4/1/ge- A3/2/teilt; |
    F#4/1/al- F#4/1/le G4/1/Men- A4/1/schen |
    A4/1/wer- G4/1/den F#4/1/Brü- E4/1/der, |
    D4/1/wo D4/1/dein E4/1/sanf- F#4/1/ter |
    E4/1.5/Flü- D4/.5/gel D4/2/weilt.
""", """
    D:4 |
    D:3 A:1 |
    D:2 A:1 D:1 |
    D:1.5 A:.5 A:2 |
    D:4 |
    D:3 A:1 |
    D:2 A:1 D:1 |
    A7:1.5 D:2.5 |
    A:2 D:2 |
    A:1 D:3 |
    A:1 D:1 Bm:1 E7:1 |
    D:1 E7:1 A:2 |
    D:4 |
    D:3 A:1 |
    D:2 A:1 D:1 |
    A7:1.5 D:2.5
""", grondtoon=2)


def op_niveau(lied, tempo_wissels=None):
    """The MIDI file with its channel volumes set so that the program's
    synth (FluidR3_GM, gain 1, reverb and chorus on) plays it at the
    loudness of the recorded fragments. Returns (bytes, LUFS reached)."""
    import niveau
    versterking, lufs = 0.0, None
    for _ in range(4):
        data = midi_bestand(lied, tempo_wissels, versterking)
        x, sr = niveau.render_midi(data, gain=1.0, chorus=True)
        lufs = niveau.luidheid(x, sr)
        if abs(lufs - niveau.DOEL_LUFS) < 0.3:
            break
        versterking += niveau.DOEL_LUFS - lufs
    return data, lufs


def schrijf(pad, data):
    os.makedirs(os.path.dirname(os.path.abspath(pad)), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(data)


def midi_lengte(data):
    return mido.MidiFile(file=io.BytesIO(data)).length


def main():
    uit = sys.argv[1] if len(sys.argv) > 1 else "content"
    for lied in LIEDEREN:
        data, lufs = op_niveau(lied)
        pad = os.path.join(uit, "Geluid3", lied.naam + ".mid")
        schrijf(pad, data)
        print("%-28s %5.1f s  %.1f LUFS" % (pad, midi_lengte(data), lufs))

    import niveau
    x, sr = niveau.render_midi(midi_bestand(EUROPA))
    y = niveau.bewerk(x, sr)
    pad = os.path.join(uit, "Geluid3", "europa.wav")
    niveau.schrijf_wav(pad, y, sr)
    m = niveau.meet(y, sr)
    print("%-28s %5.1f s  %.1f LUFS  piek %.1f dBFS" % (pad, m["duur_s"], m["lufs"], m["ware_piek_db"]))


if __name__ == "__main__":
    main()
