#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the UTF-8 sources of the series "Kijken" into vragen7.txt and vragen8.txt (Windows-1252, CR LF).

Usage: maak_vragen_kijken.py [output folder]   (default: content/Data of the repository)

Besides the layout of the fields, the facts are checked against one table of
the instrument pictures and their families:
- vragen7 (Kijken 1 and 2): the right box names the
  pictured instrument; no other box names an instrument that a drawing could be
  mistaken for (viool/altviool, dwarsfluit/piccolo, ...);
- vragen8, Kijken 3: both pictures belong to the family in the right
  box, and no other box offers a family that either instrument could also be
  counted in (an accordeon is a folk instrument too, a saxofoon looks like brass);
- vragen8, Kijken 4 to 6 (note naming): every expected answer is the letter names of
  the note pictures, upper case, without spaces, and never contains B, so the
  Dutch B/H naming never decides whether an answer is right.
Which field holds what comes from the program (sonorijn --schema, see
tools/schema.py). Only python3 is needed, and the built program.
"""
import sys
from pathlib import Path

from maak_vragen import Fout, naar_1252
import schema

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent

# Picture file → name as the children read it.
NAMEN = {
    "doedelzak": "doedelzak", "maracas": "maracas", "luit": "luit", "pauk": "pauk", "mandoline": "mandoline",
    "sitar": "sitar", "klavecimbel": "klavecimbel", "trombone": "trombone", "fagot": "fagot",
    "woodblock": "woodblock", "harp": "harp", "orgel": "orgel", "tuba": "tuba", "bouzouki": "bouzouki",
    "synthesizer": "synthesizer", "castagnetten": "castagnetten", "djembe": "djembé", "hobo": "hobo",
    "klarinet": "klarinet", "balalaika": "balalaika", "basgitaar": "basgitaar", "bongo": "bongo's",
    "mondharmonica": "mondharmonica", "triangel": "triangel", "accordeon": "accordeon", "trompet": "trompet",
    "bekkens": "bekkens", "dwarsfluit": "dwarsfluit", "folkgitaar": "folkgitaar", "piano": "piano",
    "kleinetrom": "kleine trom", "didjeridoo": "didgeridoo", "contrabas": "contrabas", "hoorn": "hoorn",
    "piccolo": "piccolo", "gong": "gong", "banjo": "banjo", "pipa": "pipa", "tamboerijn": "tamboerijn",
    "xylofoon": "xylofoon", "viool": "viool", "altviool": "altviool", "cello": "cello", "blokfluit": "blokfluit",
    "saxofoon": "saxofoon", "grotetrom": "grote trom", "klokkenspel": "klokkenspel", "gitaar": "gitaar",
    "elektrischegitaar": "elektrische gitaar", "panfluit": "panfluit", "ukelele": "ukelele", "marimba": "marimba",
    "conga": "conga", "drumstel": "drumstel", "vibrafoon": "vibrafoon", "koto": "koto",
    "buisklokken": "buisklokken", "steeldrum": "steeldrum", "draailier": "draailier", "tabla": "tabla",
}

FAMILIES = {
    "strijkinstrumenten": ["viool", "altviool", "cello", "contrabas"],
    "houtblazers": ["dwarsfluit", "piccolo", "blokfluit", "hobo", "klarinet", "fagot", "saxofoon"],
    "koperblazers": ["trompet", "hoorn", "trombone", "tuba"],
    "toetsinstrumenten": ["piano", "orgel", "klavecimbel", "synthesizer", "accordeon"],
    "tokkelinstrumenten": ["gitaar", "folkgitaar", "elektrische gitaar", "basgitaar", "harp", "luit", "mandoline",
                           "banjo", "ukelele", "sitar", "bouzouki", "balalaika", "pipa", "koto"],
    "slaginstrumenten met toonhoogte": ["pauk", "xylofoon", "klokkenspel", "marimba", "vibrafoon", "buisklokken",
                                        "steeldrum"],
    "slaginstrumenten zonder toonhoogte": ["kleine trom", "grote trom", "bekkens", "triangel", "tamboerijn",
                                           "castagnetten", "maracas", "woodblock", "gong", "bongo's", "conga",
                                           "djembé", "drumstel", "tabla"],
    "volksinstrumenten": ["doedelzak", "didgeridoo", "draailier", "panfluit", "mondharmonica"],
}

# Families that a child (or a teacher) could also defend for an instrument.
OOK_VERDEDIGBAAR = {
    "accordeon": {"volksinstrumenten"},
    "mondharmonica": {"houtblazers", "toetsinstrumenten"},
    "panfluit": {"houtblazers"},
    "doedelzak": {"houtblazers"},
    "didgeridoo": {"koperblazers", "houtblazers"},
    "draailier": {"strijkinstrumenten", "tokkelinstrumenten"},
    "klavecimbel": {"tokkelinstrumenten"},
    "piano": {"slaginstrumenten met toonhoogte", "slaginstrumenten zonder toonhoogte", "tokkelinstrumenten"},
    "orgel": {"houtblazers", "koperblazers"},
    "contrabas": {"tokkelinstrumenten"},
    "saxofoon": {"koperblazers"},
    "steeldrum": {"volksinstrumenten"},
    "tabla": {"volksinstrumenten", "slaginstrumenten met toonhoogte"},
    "gong": {"slaginstrumenten met toonhoogte"},
    "pauk": {"slaginstrumenten zonder toonhoogte"},
}
for _n in ["luit", "mandoline", "banjo", "ukelele", "sitar", "bouzouki", "balalaika", "pipa", "koto", "djembé",
           "conga", "bongo's", "castagnetten", "maracas"]:
    OOK_VERDEDIGBAAR.setdefault(_n, set()).add("volksinstrumenten")

# Instruments a drawing without a sense of size or detail could be mistaken for each other.
VERWARBAAR = [
    {"viool", "altviool"}, {"cello", "contrabas"}, {"dwarsfluit", "piccolo"}, {"klarinet", "hobo", "blokfluit"},
    {"hobo", "fagot"}, {"gitaar", "folkgitaar", "ukelele"}, {"elektrische gitaar", "basgitaar"},
    {"luit", "mandoline", "bouzouki"}, {"xylofoon", "marimba", "vibrafoon", "klokkenspel"},
    {"bongo's", "conga", "djembé", "tabla"}, {"kleine trom", "grote trom"}, {"piano", "klavecimbel", "orgel"},
    {"piano", "synthesizer"}, {"bekkens", "gong"},
]

NOTEN_G = "c4 d4 e4 f4 g4 a4 b4 c5 d5 e5 f5 g5 a5 b5 c6".split()
NOTEN_F = "e2 f2 g2 a2 b2 c3 d3 e3 f3 g3 a3 b3 c4 d4 e4".split()
KEUZES = {"1", "2", "3", "4"}
MAX_NAAM = 18        # an instrument name on one line of a box in 21.75 pt
MAX_FAMILIE = 34     # a family name on one line of a box in 14.25 pt
MAX_UITLEG = 90      # the answer text in two to three lines


def familie_van(naam):
    return next(f for f, leden in FAMILIES.items() if naam in leden)


def instrument(veld, plaats):
    prefix, suffix = "Beeld/instrumenten/", ".svg"
    if not (veld.startswith(prefix) and veld.endswith(suffix)) or veld[len(prefix):-len(suffix)] not in NAMEN:
        raise Fout(f"{plaats}: onbekend instrumentplaatje {veld!r}")
    return NAMEN[veld[len(prefix):-len(suffix)]]


def noot(veld, sleutel, plaats):
    prefix = f"Beeld/noten/{sleutel}_"
    naam = veld[len(prefix):-len(".svg")] if veld.startswith(prefix) and veld.endswith(".svg") else ""
    if naam not in (NOTEN_G if sleutel == "g" else NOTEN_F):
        raise Fout(f"{plaats}: onbekend notenplaatje {veld!r}")
    return naam[0].upper()


def keuze(tekst, plaats):
    if tekst not in KEUZES:
        raise Fout(f"{plaats}: juist antwoord {tekst!r} is geen 1 tot 4")
    return int(tekst)


def controleer_vragen7(v, plaats):
    for oef in ("kijken1", "kijken2"):
        p = f"{plaats} {oef}"
        namen = [v[f"{oef}.keuze{i}"] for i in range(1, 5)]
        naam = instrument(v[f"{oef}.beeld"], p)
        juist = keuze(v[f"{oef}.juist"], p)
        for n in namen:
            if n not in NAMEN.values():
                raise Fout(f"{p}: {n!r} is geen instrumentnaam")
            if len(n) > MAX_NAAM:
                raise Fout(f"{p}: {n!r} te lang voor een vak")
        if len(set(namen)) != 4:
            raise Fout(f"{p}: dubbele keuze")
        if namen[juist - 1] != naam:
            raise Fout(f"{p}: vak {juist} zegt {namen[juist - 1]!r}, het plaatje is {naam!r}")
        for groep in VERWARBAAR:
            if naam in groep and len(groep & set(namen)) > 1:
                raise Fout(f"{p}: {sorted(groep & set(namen))} zijn op een tekening niet zeker te onderscheiden")
        antwoord = v[f"{oef}.antwoord"]
        if naam not in antwoord or len(antwoord) > MAX_UITLEG:
            raise Fout(f"{p}: het antwoord moet {naam!r} noemen en kort zijn")
    return [v["kijken1.beeld"], v["kijken2.beeld"]]


def controleer_vragen8(v, plaats):
    p = f"{plaats} kijken3"
    if not v["kijken3.vraag"].endswith(" ?"):
        raise Fout(f"{p}: de vraag eindigt op \" ?\"")
    families = [v[f"kijken3.keuze{i}"] for i in range(1, 5)]
    for f in families:
        if f not in FAMILIES:
            raise Fout(f"{p}: {f!r} is geen familie")
        if len(f) > MAX_FAMILIE:
            raise Fout(f"{p}: {f!r} te lang")
    if len(set(families)) != 4:
        raise Fout(f"{p}: dubbele familie")
    juist = keuze(v["kijken3.juist"], p)
    instrumenten = [instrument(v["kijken3.beeld1"], p), instrument(v["kijken3.beeld2"], p)]
    if instrumenten[0] == instrumenten[1]:
        raise Fout(f"{p}: twee keer hetzelfde instrument")
    for n in instrumenten:
        if familie_van(n) != families[juist - 1]:
            raise Fout(f"{p}: {n!r} hoort bij {familie_van(n)!r}, niet bij {families[juist - 1]!r}")
        dubbel = OOK_VERDEDIGBAAR.get(n, set()) & set(families)
        if dubbel:
            raise Fout(f"{p}: voor {n!r} past ook {sorted(dubbel)}")
    if not v["kijken3.antwoord"].startswith(families[juist - 1]) or len(v["kijken3.antwoord"]) > MAX_UITLEG:
        raise Fout(f"{p}: het antwoord begint met de familie en is kort")

    noten = {"kijken4": (["kijken4.noot"], "g"), "kijken5": (["kijken5.noot"], "f"),
             "kijken6": ([f"kijken6.noot{i}" for i in range(1, 4)], "g")}
    beelden = [v["kijken3.beeld1"], v["kijken3.beeld2"]]
    for oef, (velden, sleutel) in noten.items():
        letters = "".join(noot(v[n], sleutel, f"{plaats} {oef}") for n in velden)
        antwoord = v[f"{oef}.antwoord"]
        if antwoord != letters:
            raise Fout(f"{plaats} {oef}: verwacht {letters!r}, staat er {antwoord!r}")
        if "B" in antwoord or "H" in antwoord:
            raise Fout(f"{plaats}: antwoord {antwoord!r} hangt af van de naam B of H")
        beelden += [v[n] for n in velden]
    return beelden


BESTANDEN = {"vragen7": controleer_vragen7, "vragen8": controleer_vragen8}


def controleer(naam, regels):
    b = schema.bestand(naam)
    if len(regels) != b.regels:
        raise Fout(f"{naam}: {len(regels)} regels, verwacht {b.regels}")
    beelden = set()
    for nr, regel in enumerate(regels, 1):
        velden = regel.split("|")
        plaats = f"{naam} regel {nr}"
        if len(velden) != len(b):
            raise Fout(f"{plaats}: {len(velden)} velden, verwacht {len(b)}")
        for i, veld in enumerate(velden):
            if not veld or veld != veld.strip():
                raise Fout(f"{plaats}: veld {i} is leeg of heeft spaties aan de rand")
            for teken in "?!:":
                if f"{teken}" in veld.replace(f" {teken}", ""):
                    raise Fout(f"{plaats}: veld {i}: zet een spatie voor {teken!r}")
        beelden.update(BESTANDEN[naam](b.benoem(velden), plaats))
    return beelden


def main():
    uit = Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "content" / "Data"
    uit.mkdir(parents=True, exist_ok=True)
    try:
        for naam in BESTANDEN:
            bron = (HERE / f"{naam}.utf8.txt").read_text(encoding="utf-8")
            regels = bron.replace("\r\n", "\n").split("\n")
            if regels and regels[-1] == "":
                regels.pop()
            beelden = controleer(naam, regels)
            data = naar_1252(naam, "".join(r + "\r\n" for r in regels))
            (uit / f"{naam}.txt").write_bytes(data)
            ontbreekt = [b for b in sorted(beelden) if not (uit.parent / b).is_file()]
            print(f"{naam}.txt: {len(regels)} regels, {len(data)} bytes, {len(beelden)} plaatjes"
                  + (f" (nog niet aanwezig: {len(ontbreekt)})" if ontbreekt else ""))
    except Fout as e:
        print(f"FOUT: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
