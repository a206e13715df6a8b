#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the UTF-8 question sources into the Windows-1252 question files the program reads.

Usage: maak_vragen.py [output folder]   (default: content/Data of the repository)

vragen1 and vragen2 come from vragenN.utf8.txt, line for line; vragen3 to
vragen6 (the listening series) from the shorter luisterenN.utf8.txt sources,
see luistervragen.py.

Every line is checked against the fields the screens read (the program's own
description of them, see tools/schema.py), so a
typo (a stray "|", a space around a field, a correct number outside the boxes)
fails here instead of silently counting every answer as wrong in the program.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import luistervragen  # noqa: E402
import schema  # noqa: E402

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent

MAX_VRAAG = 110

# Per file: the exercises and the longest text an answer box holds (None: the
# boxes have fixed captions, JUIST and FOUT). Their fields come from the schema.
OEFENINGEN = {
    "vragen1": [("lezen1", 40), ("lezen2", None), ("lezen3", 40)],
    "vragen2": [("lezen4", 40), ("lezen5", 28)],
}


class Fout(Exception):
    pass


def controleer(naam, regels):
    b = schema.bestand(naam)
    if len(regels) != b.regels:
        raise Fout(f"{naam}: {len(regels)} regels, verwacht {b.regels}")
    verdeling = {}
    for nr, regel in enumerate(regels, 1):
        velden = regel.split("|")
        plaats = f"{naam} regel {nr}"
        if len(velden) != len(b):
            raise Fout(f"{plaats}: {len(velden)} velden, verwacht {len(b)}")
        for i, veld in enumerate(velden):
            if not veld:
                raise Fout(f"{plaats}: veld {i} is leeg")
            if veld != veld.strip():
                raise Fout(f"{plaats}: veld {i} heeft spaties aan de rand: {veld!r}")
        v = b.benoem(velden)
        for oefening, max_keuze in OEFENINGEN[naam]:
            vraag = v.get(f"{oefening}.vraag", v.get(f"{oefening}.stelling"))
            keuzes = [t for n, t in v.items() if n.startswith(f"{oefening}.keuze")]
            juist = b.velden[b.veld(f"{oefening}.juist")]
            geldig = {str(n) for n in range(juist["min"], juist["max"] + 1)}
            if len(vraag) > MAX_VRAAG:
                raise Fout(f"{plaats}: vraag van {oefening} te lang ({len(vraag)})")
            if v[juist["name"]] not in geldig:
                raise Fout(f"{plaats}: juist antwoord {v[juist['name']]!r} ongeldig voor {oefening}")
            for k in keuzes:
                if len(k) > max_keuze:
                    raise Fout(f"{plaats}: keuze {k!r} van {oefening} te lang ({len(k)})")
            if len(set(keuzes)) != len(keuzes):
                raise Fout(f"{plaats}: dubbele keuze bij {oefening}")
            verdeling.setdefault(oefening, {}).setdefault(v[juist["name"]], 0)
            verdeling[oefening][v[juist["name"]]] += 1
    return verdeling


def naar_1252(naam, tekst):
    try:
        return tekst.encode("cp1252", errors="strict")
    except UnicodeEncodeError as e:
        teken = tekst[e.start:e.end]
        regel = tekst.count("\n", 0, e.start) + 1
        raise Fout(f"{naam} regel {regel}: teken {teken!r} bestaat niet in Windows-1252")


def main():
    uit = Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "content" / "Data"
    uit.mkdir(parents=True, exist_ok=True)
    try:
        for naam in OEFENINGEN:
            bron = (HERE / f"{naam}.utf8.txt").read_text(encoding="utf-8")
            if bron.startswith("\ufeff"):
                raise Fout(f"{naam}: bron begint met een BOM")
            regels = bron.replace("\r\n", "\n").split("\n")
            if regels and regels[-1] == "":
                regels.pop()
            verdeling = controleer(naam, regels)
            data = naar_1252(naam, "".join(r + "\r\n" for r in regels))
            (uit / f"{naam}.txt").write_bytes(data)
            samenvatting = "; ".join(
                f"{s} " + " ".join(f"{k}:{v}" for k, v in sorted(d.items()))
                for s, d in verdeling.items())
            print(f"{naam}.txt: {len(regels)} regels, {len(data)} bytes ({samenvatting})")
        for naam, regels in luistervragen.bestanden().items():
            data = naar_1252(naam, "".join("|".join(r) + "\r\n" for r in regels))
            (uit / f"{naam}.txt").write_bytes(data)
            print(f"{naam}.txt: {len(regels)} regels, {len(data)} bytes")
    except (Fout, luistervragen.Fout) as e:
        print(f"FOUT: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
