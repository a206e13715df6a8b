# SPDX-License-Identifier: GPL-3.0-or-later
"""The question files of the listening series, built from short UTF-8 sources.

Each source line names a fragment number and the choices, with a "*" before
the right one; the rest of the fields (correct number, answer in words,
picture paths, captions) follow from it. The right choice must be the
instrument, country or change that the fragment of that number really plays:
the fragment tables and the fields of each file come from the program itself
(sonorijn --schema, see tools/schema.py), so the files and the program cannot
drift apart.

Runs by hand (maak_vragen.py). Needs python3; with rsvg-convert
(librsvg2-bin) and ImageMagick it also checks that neighbouring instrument
pictures do not touch on the screen.
"""
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

import schema

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent

# Instrument file names (Beeld/instrumenten, Geluid2) as children read them.
INSTRUMENTEN = {
    "bongo": "bongo's", "kleinetrom": "kleine trom", "grotetrom": "grote trom", "didjeridoo": "didgeridoo",
    "djembe": "djembé", "elektrischegitaar": "elektrische gitaar",
}
ALLE_INSTRUMENTEN = """doedelzak maracas luit pauk mandoline sitar klavecimbel trombone fagot woodblock
harp orgel tuba bouzouki synthesizer castagnetten djembe hobo klarinet balalaika
basgitaar bongo mondharmonica triangel accordeon trompet bekkens dwarsfluit folkgitaar piano
kleinetrom didjeridoo contrabas hoorn piccolo gong banjo pipa tamboerijn xylofoon
viool altviool cello blokfluit saxofoon grotetrom klokkenspel gitaar elektrischegitaar panfluit
ukelele marimba conga drumstel vibrafoon koto buisklokken steeldrum draailier tabla""".split()
# Names that are plural: "Het waren maracas."
MEERVOUD = {"maracas", "castagnetten", "bekkens", "bongo's"}

# Flag file names (Beeld/vlaggen) and the country or union each flag shows.
VLAGGEN = {
    "duitsland": "Duitsland", "frankrijk": "Frankrijk", "belgie": "België", "israel": "Israël",
    "nederland": "Nederland", "europa": "Europese Unie", "turkije": "Turkije", "usa": "Verenigde Staten",
    "engeland": "Verenigd Koninkrijk", "marokko": "Marokko", "italie": "Italië", "spanje": "Spanje",
    "luxemburg": "Luxemburg", "rusland": "Rusland", "ierland": "Ierland", "oostenrijk": "Oostenrijk",
    "griekenland": "Griekenland", "japan": "Japan", "canada": "Canada", "zweden": "Zweden",
    "zwitserland": "Zwitserland", "tunesie": "Tunesië", "portugal": "Portugal", "denemarken": "Denemarken",
}
# The instrument pictures keep their own size, each at the left edge of a
# place this wide (the screen's layout): what one draws must end a little
# before its right neighbour's drawing begins.
PLAATS_BREEDTE = 193
TUSSENRUIMTE = 4

# Captions of the top row of the flag grid (places 1 and 3) have room for one short line.
MAX_BOVEN = 12

# Timbres a child cannot tell apart in our fragments: two of one group never
# stand together among the choices. The plucked models sound alike (same
# Karplus-Strong strings, close brightness), the rattles are all noise with rolls.
DICHTBIJ = [
    {"luit", "bouzouki", "balalaika", "pipa", "mandoline"},
    {"maracas", "kleine trom", "tamboerijn", "castagnetten"},
]
# Families: when the right answer belongs to one, another member must be among
# the choices, so the child has to listen and cannot pick the only plucked one.
FAMILIES = {
    "getokkelde snaren": {"luit", "bouzouki", "balalaika", "pipa", "mandoline", "sitar", "gitaar",
                          "folkgitaar", "banjo", "harp", "ukelele", "koto", "basgitaar",
                          "elektrische gitaar"},
}

VARIATIES = {"1": "majeur wordt mineur", "2": "ander tempo"}


class Fout(Exception):
    pass


def naam_van(bestand):
    return INSTRUMENTEN.get(bestand, bestand)


def tabellen():
    """Fragment tables A to E (one per listening screen) as lists of file base names."""
    uit = {}
    for letter, scherm in zip("ABCDE", ("frmKwis8", "frmKwis9", "frmKwis10", "frmKwis11", "frmKwis12")):
        namen = [Path(p).stem for p in schema.fragmenten(scherm)]
        if len(namen) != 10:
            raise Fout(f"tabel {letter}: {len(namen)} ingangen")
        uit[letter] = namen
    return uit


def bronregels(naam):
    regels = []
    for nr, r in enumerate((HERE / naam).read_text(encoding="utf-8").splitlines(), 1):
        if not r.strip() or r.startswith("#"):
            continue
        delen = [d.strip() for d in r.split("|")]
        regels.append((f"{naam} regel {nr}", delen))
    return regels


def keuzes(plaats, tekst, aantal):
    items = [k.strip() for k in tekst.split(";")]
    if len(items) != aantal:
        raise Fout(f"{plaats}: {len(items)} keuzes, verwacht {aantal}")
    juist = [i for i, k in enumerate(items) if k.startswith("*")]
    if len(juist) != 1:
        raise Fout(f"{plaats}: precies één keuze moet een * hebben")
    items = [k.lstrip("*").strip() for k in items]
    if len(set(items)) != aantal:
        raise Fout(f"{plaats}: dubbele keuze")
    return items, juist[0] + 1


def fragment(plaats, tekst, hoogste):
    if tekst not in {str(n) for n in range(1, hoogste + 1)}:
        raise Fout(f"{plaats}: fragmentnummer {tekst!r} ongeldig")
    return int(tekst)


def zichtbaar(pad, _onthouden={}):
    """Left and right edge of what a shipped picture draws, in its own units.

    Drawn with rsvg-convert and measured with ImageMagick when both are there;
    otherwise the declared width stands for the drawing. (0, 0) while the
    picture is not drawn yet."""
    if pad in _onthouden:
        return _onthouden[pad]
    bestand = REPO / "content" / pad
    rand = (0.0, 0.0)
    if bestand.exists():
        m = re.search(r'<svg[^>]*?\swidth="([0-9.]+)', bestand.read_text(encoding="utf-8"))
        rand = (0.0, float(m.group(1)) if m else 0.0)
        if shutil.which("rsvg-convert") and shutil.which("convert"):
            with tempfile.TemporaryDirectory() as tmp:
                png = Path(tmp) / "b.png"
                subprocess.run(["rsvg-convert", str(bestand), "-o", str(png)], check=True)
                uit = subprocess.run(["convert", str(png), "-trim", "-format", "%w %X", "info:"],
                                     check=True, capture_output=True, text=True).stdout.split()
                links = float(uit[1].lstrip("+"))
                rand = (links, links + float(uit[0]))
    _onthouden[pad] = rand
    return rand


def klankkeuzes(plaats, items, juist):
    """The choices of one item ask for listening: no two close timbres, and a
    relative of the right answer when it belongs to a family."""
    for groep in DICHTBIJ:
        samen = [k for k in items if k in groep]
        if len(samen) > 1:
            raise Fout(f"{plaats}: {' en '.join(samen)} klinken te veel op elkaar om samen te staan")
    goed = items[juist - 1]
    for familie, leden in FAMILIES.items():
        if goed in leden and not any(k in leden for k in items if k != goed):
            raise Fout(f"{plaats}: {goed} is het enige instrument uit de {familie}; zet er een ander bij")


def antwoord_instrument(naam):
    return f"Het waren {naam}." if naam in MEERVOUD else f"Het was een {naam}."


def instrumentregels(naam, bron, tekst_oef, beeld_oef, tabel_tekst, tabel_beeld, bekend):
    """vragen3/vragen4: the names screen, the pictures screen and the fragment both play."""
    b = schema.bestand(naam)
    uit, gebruikt = [], set()
    for plaats, delen in bronregels(bron):
        if len(delen) != 3:
            raise Fout(f"{plaats}: 3 delen verwacht")
        n = fragment(plaats, delen[0], 10)
        if n in gebruikt:
            raise Fout(f"{plaats}: fragment {n} staat er al")
        gebruikt.add(n)
        tekst, juist_t = keuzes(plaats, delen[1], 4)
        beelden, juist_b = keuzes(plaats, delen[2], 4)
        klankkeuzes(plaats + " (namen)", tekst, juist_t)
        klankkeuzes(plaats + " (afbeeldingen)", beelden, juist_b)
        for k in tekst + beelden:
            if k not in bekend:
                raise Fout(f"{plaats}: {k!r} is geen instrument met een afbeelding")
        if tekst[juist_t - 1] != naam_van(tabel_tekst[n - 1]):
            raise Fout(f"{plaats}: fragment {n} is {naam_van(tabel_tekst[n - 1])}, niet {tekst[juist_t - 1]}")
        if beelden[juist_b - 1] != naam_van(tabel_beeld[n - 1]):
            raise Fout(f"{plaats}: fragment {n} is {naam_van(tabel_beeld[n - 1])}, niet {beelden[juist_b - 1]}")
        paden = [f"Beeld/instrumenten/{bekend[b]}.svg" for b in beelden]
        for i in range(3):
            rechts = zichtbaar(paden[i])[1]
            links = PLAATS_BREEDTE + zichtbaar(paden[i + 1])[0]
            if rechts + TUSSENRUIMTE > links:
                raise Fout(f"{plaats}: {beelden[i]} en {beelden[i + 1]} raken elkaar als buren "
                           f"({rechts:.0f} > {links - TUSSENRUIMTE:.0f})")
        velden = {f"{tekst_oef}.juist": str(juist_t), f"{tekst_oef}.antwoord": antwoord_instrument(tekst[juist_t - 1]),
                  f"{beeld_oef}.juist": str(juist_b), f"{beeld_oef}.antwoord": antwoord_instrument(beelden[juist_b - 1]),
                  "fragment": str(n)}
        for i in range(4):
            velden[f"{tekst_oef}.keuze{i + 1}"] = tekst[i]
            velden[f"{beeld_oef}.naam{i + 1}"] = beelden[i]
            velden[f"{beeld_oef}.beeld{i + 1}"] = paden[i]
        uit.append(b.regel(velden))
    if gebruikt != set(range(1, 11)):
        raise Fout(f"{bron}: fragmenten {sorted(set(range(1, 11)) - gebruikt)} ontbreken")
    return uit


def vlagregels(tabel):
    """vragen5: four countries and their flags, the anthem's fragment."""
    b = schema.bestand("vragen5")
    land_naar_vlag = {v: k for k, v in VLAGGEN.items()}
    uit, gebruikt = [], set()
    for plaats, delen in bronregels("luisteren5.utf8.txt"):
        if len(delen) != 3:
            raise Fout(f"{plaats}: 3 delen verwacht")
        n = fragment(plaats, delen[0], 10)
        if n in gebruikt:
            raise Fout(f"{plaats}: fragment {n} staat er al")
        gebruikt.add(n)
        landen, juist = keuzes(plaats, delen[1], 4)
        for i, land in enumerate(landen):
            if land not in land_naar_vlag:
                raise Fout(f"{plaats}: geen vlag voor {land!r}")
            if i in (0, 2) and len(land) > MAX_BOVEN:
                raise Fout(f"{plaats}: {land!r} is te lang voor de bovenste rij (plaats {i + 1})")
        if land_naar_vlag[landen[juist - 1]] != tabel[n - 1]:
            raise Fout(f"{plaats}: fragment {n} is het volkslied van {VLAGGEN[tabel[n - 1]]}")
        if landen[juist - 1] not in delen[2]:
            raise Fout(f"{plaats}: het antwoord noemt {landen[juist - 1]} niet")
        paden = [f"Beeld/vlaggen/{land_naar_vlag[l]}.svg" for l in landen]
        velden = {"luisteren5.juist": str(juist), "luisteren5.antwoord": delen[2], "luisteren5.fragment": str(n)}
        for i in range(4):
            velden[f"luisteren5.land{i + 1}"] = landen[i]
            velden[f"luisteren5.vlag{i + 1}"] = paden[i]
        uit.append(b.regel(velden))
    if gebruikt != set(range(1, 11)):
        raise Fout(f"luisteren5: fragmenten {sorted(set(range(1, 11)) - gebruikt)} ontbreken")
    return uit


def variatieregels():
    """vragen6: three choices and the melody's fragment; line k plays fragment k."""
    b = schema.bestand("vragen6")
    uit = []
    for k, (plaats, delen) in enumerate(bronregels("luisteren6.utf8.txt"), 1):
        if len(delen) != 3:
            raise Fout(f"{plaats}: 3 delen verwacht")
        n = fragment(plaats, delen[0], 2)
        if n != k:
            raise Fout(f"{plaats}: regel {k} hoort fragment {k} te spelen")
        items, juist = keuzes(plaats, delen[1], 3)
        if items[juist - 1] != VARIATIES[delen[0]]:
            raise Fout(f"{plaats}: fragment {n} verandert in {VARIATIES[delen[0]]!r}")
        velden = {"luisteren6.juist": str(juist), "luisteren6.antwoord": delen[2], "luisteren6.fragment": str(n)}
        for i in range(3):
            velden[f"luisteren6.keuze{i + 1}"] = items[i]
        uit.append(b.regel(velden))
    if len(uit) != 2:
        raise Fout(f"luisteren6: {len(uit)} regels, verwacht 2")
    return uit


def in_woordenlijst(namen):
    """Every instrument name a child reads can be looked up in the glossary."""
    lijst = REPO / "tools" / "lijst" / "lijst.utf8.txt"
    woorden = {r.split("|")[0].strip().casefold() for r in lijst.read_text(encoding="utf-8").splitlines() if "|" in r}
    ontbreekt = sorted(n for n in namen if n.casefold() not in woorden)
    if ontbreekt:
        raise Fout("niet in de woordenlijst: " + ", ".join(ontbreekt))


def bestanden():
    """{file name: list of lines as lists of fields}."""
    t = tabellen()
    bekend = {naam_van(b): b for b in ALLE_INSTRUMENTEN}
    uit = {
        "vragen3": instrumentregels("vragen3", "luisteren3.utf8.txt", "luisteren1", "luisteren3", t["A"], t["C"], bekend),
        "vragen4": instrumentregels("vragen4", "luisteren4.utf8.txt", "luisteren2", "luisteren4", t["B"], t["D"], bekend),
        "vragen5": vlagregels(t["E"]),
        "vragen6": variatieregels(),
    }
    in_woordenlijst({tekst for naam in ("vragen3", "vragen4") for r in uit[naam]
                     for veld, tekst in schema.bestand(naam).benoem(r).items() if ".keuze" in veld or ".naam" in veld})
    for naam, regels in uit.items():
        for nr, velden in enumerate(regels, 1):
            for i, v in enumerate(velden):
                if not v or v != v.strip() or "|" in v:
                    raise Fout(f"{naam} regel {nr}: veld {i} ongeldig: {v!r}")
    return uit
