#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build content/Data/Lijst.txt from the editable UTF-8 glossary source.

The program lists the words in file order and never sorts, so the order
written here is the order the child sees. The source is kept in UTF-8 so it
can be edited comfortably; the installed file must be Windows-1252 with CR LF
line ends, one "word|meaning" per line.

The fields of a line (word and meaning) are those the program describes
(sonorijn --schema, see tools/schema.py).

Usage:
    python3 maak_lijst.py            check the source and write Lijst.txt
    python3 maak_lijst.py --check    only check, write nothing
    python3 maak_lijst.py --sorteer  also rewrite the source in list order
    python3 maak_lijst.py --uit PAD  write to PAD instead of content/Data/Lijst.txt
"""

import sys
import unicodedata
from pathlib import Path

HIER = Path(__file__).resolve().parent
sys.path.insert(0, str(HIER.parent))
import schema  # noqa: E402

BRON = HIER / "lijst.utf8.txt"
DOEL = HIER.parent.parent / "content" / "Data" / "Lijst.txt"
TERMEN = HIER.parent / "vragen" / "termen.txt"

# Terms the drag-and-drop exercise shows; the child may look them up.
VASTE_TERMEN = [
    "vioolsleutel", "g-sleutel", "motief", "mol", "tutti", "variatie",
    "canon", "klankkleur", "notenbalk", "kruis", "consonant",
]

MAX_BETEKENIS = 300
MIN_BETEKENIS = 25


def sorteersleutel(woord):
    """Dictionary order as a Dutch child expects it: letter by letter,
    ignoring case, accents, spaces, hyphens and apostrophes."""
    zonder_accent = "".join(
        c for c in unicodedata.normalize("NFKD", woord)
        if not unicodedata.combining(c)
    ).casefold()
    letters = "".join(c for c in zonder_accent if c.isalnum())
    return (letters, zonder_accent, woord)


def lees_bron(pad):
    """Return the entries as (line number, word, meaning) and the errors."""
    fouten = []
    regels = pad.read_text(encoding="utf-8").split("\n")
    if regels and regels[-1] == "":
        regels.pop()
    velden = [v["name"] for v in schema.bestand("Lijst").velden]
    items = []
    for nr, regel in enumerate(regels, start=1):
        regel = regel.rstrip("\r")
        if regel.strip() == "":
            fouten.append(f"regel {nr}: lege regel")
            continue
        if regel.count("|") != len(velden) - 1:
            fouten.append(f"regel {nr}: moet {' | '.join(velden)} zijn: {regel!r}")
            continue
        delen = regel.split("|")
        woord, betekenis = delen[velden.index("woord")], delen[velden.index("betekenis")]
        for naam, tekst in zip(velden, delen):
            if tekst != tekst.strip():
                fouten.append(f"regel {nr}: spaties rond het {naam}: {regel!r}")
            if tekst.strip() == "":
                fouten.append(f"regel {nr}: leeg {naam}")
            if "  " in tekst:
                fouten.append(f"regel {nr}: dubbele spatie in het {naam}")
            if any(ord(c) < 32 for c in tekst):
                fouten.append(f"regel {nr}: stuurteken in het {naam}")
            try:
                tekst.encode("cp1252")
            except UnicodeEncodeError as e:
                teken = tekst[e.start:e.end]
                fouten.append(
                    f"regel {nr}: teken {teken!r} (U+{ord(teken[0]):04X}) "
                    f"bestaat niet in Windows-1252: {regel!r}")
        if len(betekenis) > MAX_BETEKENIS:
            fouten.append(
                f"regel {nr}: betekenis te lang ({len(betekenis)} tekens): {woord}")
        if len(betekenis.strip()) < MIN_BETEKENIS:
            fouten.append(
                f"regel {nr}: betekenis te kort ({len(betekenis)} tekens): {woord}")
        items.append((nr, woord, betekenis))
    return items, fouten


def controleer_dubbels(items):
    fouten = []
    gezien = {}
    for nr, woord, _ in items:
        sleutel = woord.casefold()
        if sleutel in gezien:
            fouten.append(
                f"regel {nr}: '{woord}' staat er al (regel {gezien[sleutel]})")
        else:
            gezien[sleutel] = nr
    return fouten


def ontbrekende_termen(items):
    """Terms that other parts of the program show and that must be findable."""
    nodig = list(VASTE_TERMEN)
    if TERMEN.exists():
        for regel in TERMEN.read_text(encoding="utf-8").splitlines():
            regel = regel.strip()
            if regel and not regel.startswith("#"):
                nodig.append(regel)
    woorden = {w.casefold() for _, w, _ in items}
    return [t for t in nodig if t.casefold() not in woorden]


def main(argv):
    alleen_controleren = "--check" in argv
    sorteer_bron = "--sorteer" in argv
    doel = Path(argv[argv.index("--uit") + 1]) if "--uit" in argv else DOEL

    items, fouten = lees_bron(BRON)
    fouten += controleer_dubbels(items)
    ontbreekt = ontbrekende_termen(items)
    if ontbreekt:
        fouten.append("ontbrekende termen: " + ", ".join(ontbreekt))
    if fouten:
        for f in fouten:
            print("FOUT:", f, file=sys.stderr)
        print(f"{len(fouten)} fout(en); niets geschreven.", file=sys.stderr)
        return 1

    gesorteerd = sorted(items, key=lambda i: sorteersleutel(i[1]))
    if gesorteerd != items:
        if sorteer_bron:
            BRON.write_text(
                "".join(f"{w}|{b}\n" for _, w, b in gesorteerd), encoding="utf-8")
            print("bron gesorteerd:", BRON)
        else:
            eerste = next(a for a, b in zip(items, gesorteerd) if a != b)
            print(f"FOUT: de bron staat niet op alfabet (vanaf regel {eerste[0]}, "
                  f"'{eerste[1]}'); draai met --sorteer", file=sys.stderr)
            return 1

    inhoud = "".join(f"{w}|{b}\r\n" for _, w, b in gesorteerd)
    data = inhoud.encode("cp1252")  # strict: an unmappable character fails here
    if not alleen_controleren:
        doel.parent.mkdir(parents=True, exist_ok=True)
        doel.write_bytes(data)
        print(f"geschreven: {doel} ({len(gesorteerd)} woorden, {len(data)} bytes)")
    else:
        print(f"in orde: {len(gesorteerd)} woorden")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
