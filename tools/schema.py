# SPDX-License-Identifier: GPL-3.0-or-later
"""The fields of the question files and the glossary, as the program itself describes them.

The program is the one place that says which field of which file holds what
(`sonorijn --schema`); the generators take the field numbers from here by name.
The description comes from the JSON file named by $SONORIJN_SCHEMA, or else
from the program built in build/ (or the one named by $SONORIJN).
"""
import json
import os
import subprocess
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent


class Bestand:
    """One file of the schema: its fields by name, in the order of a line."""

    def __init__(self, beschrijving):
        self.naam = beschrijving["name"]
        self.regels = beschrijving["lines"]
        self.velden = beschrijving["fields"]
        self.index = {v["name"]: v["index"] for v in self.velden}

    def __len__(self):
        return len(self.velden)

    def veld(self, naam):
        return self.index[naam]

    def regel(self, waarden):
        """The fields of one line from {field name: text}; every field must be given."""
        ontbreekt = [v["name"] for v in self.velden if v["name"] not in waarden]
        extra = sorted(set(waarden) - set(self.index))
        if ontbreekt or extra:
            raise KeyError(f"{self.naam}: ontbreekt {ontbreekt}, onbekend {extra}")
        return [waarden[v["name"]] for v in self.velden]

    def benoem(self, velden):
        """{field name: text} of one line's fields."""
        return {v["name"]: velden[v["index"]] for v in self.velden}


def _lees():
    pad = os.environ.get("SONORIJN_SCHEMA")
    if pad:
        return json.loads(Path(pad).read_text(encoding="utf-8"))
    programma = Path(os.environ.get("SONORIJN") or REPO / "build" / "sonorijn")
    if not programma.is_file():
        raise SystemExit(f"FOUT: {programma} bestaat niet; bouw eerst het programma "
                         "(scripts/deps.sh: bouw build) of zet SONORIJN_SCHEMA op de uitvoer van sonorijn --schema")
    uit = subprocess.run([str(programma), "--schema"], check=True, capture_output=True, text=True,
                         env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    return json.loads(uit.stdout)


_schema = None


def schema():
    global _schema
    if _schema is None:
        _schema = _lees()
    return _schema


def bestand(naam):
    return Bestand(next(b for b in schema()["files"] if b["name"] == naam))


def fragmenten(scherm):
    """The fragment files of a listening screen, "1" first, as paths under the content folder."""
    return schema()["fragments"][scherm]
