// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens read from a content folder, and a check of a folder
// against it: for teachers who edit the question files and the glossary by
// hand, and for the tests of the shipped content. Opens no window.
#include <QList>
#include <QString>
#include <vector>

namespace controle {

// A field holding the number of the right answer box, "1" to `hoogste`.
struct Keuzeveld {
    int veld; // field index, from 0
    int hoogste;
    const char* oefening; // e.g. "Lezen 1"
};

// A field naming a picture file; empty means no picture.
struct Beeldveld {
    int veld;
    const char* oefening;
};

// A field holding a fragment number: "0" (none) or "1" to `hoogste`, an
// entry of each listed exercise's fragment table.
struct Fragmentveld {
    int veld = -1; // -1: the file has none
    int hoogste = 0;
    const char* oefeningen = "";
};

// A field holding the notes a child types: `aantal` letter names in a row.
// B and H are left out: in Dutch B-natural is H, so either would be unfair.
struct Notenveld {
    int veld;
    int aantal;
    const char* oefening;
};

// One question file as its screens read it: lines 1 to `regels`, each with at
// least `velden` fields.
struct Vragenbestand {
    const char* bestand; // under the content folder, "/" as separator
    int regels;
    int velden;
    std::vector<Keuzeveld> keuzes;
    std::vector<Beeldveld> beelden;
    Fragmentveld fragment;
    std::vector<Notenveld> noten = {};
};

// The eight question files, vragen1.txt to vragen8.txt, in order.
const std::vector<Vragenbestand>& vragenbestanden();

// The glossary file, "Data/Lijst.txt".
QString woordenlijst();

// Sound and picture files the program opens by a fixed name: the fragments,
// the variations, the background tunes and the two decoration pictures.
QStringList vasteGeluiden();
QStringList vasteBeelden();

// One fault: the file (relative to the content folder), the line (from 1;
// 0 for the file as a whole) and what is wrong, in Dutch.
struct Probleem {
    QString bestand;
    int regel = 0;
    QString tekst;
    // "Data/vragen3.txt, regel 4: ..." or "Geluid2/harp.mp3: ...".
    QString alsRegel() const;
};

// Checks the content folder `map`: every question file, the glossary, every
// picture a question file names and every fixed sound and picture. Needs a
// QGuiApplication for the pictures (the offscreen platform will do).
QList<Probleem> controleer(const QString& map);

// A picture loads as the screens load it: SVG through the SVG renderer,
// anything else through the image reader.
bool beeldLaadbaar(const QString& pad);

} // namespace controle
