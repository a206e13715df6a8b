// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own modules (the sound back end, the speech engine, SVG
// drawings): shared libraries opened once the splash is on view, so that the
// libraries they bring along cost nothing before the first window, and a
// missing one only takes its feature away.
#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace modules {

// Opens the module `bestand` (e.g. "libsonorijn-spraak.so") from the program's
// library folder (installed: lib/<triplet>/sonorijn beside bin; in the build
// folder: lib/<triplet>/sonorijn inside it) and finds its entry point
// `functie`. Null with `waarom` empty when the module is not there, with the
// loader's reason when it is there but cannot be opened (a library it needs
// is missing). The module stays loaded.
QFunctionPointer open(const QString& bestand, const char* functie, QString* waarom);

// The library whose absence a loader's message names ("libx.so.3: cannot
// open shared object file"), or empty.
QString ontbrekendeBibliotheek(const QString& fout);

// Tests: look only in these folders (empty list: where the program looks).
void zoekIn(const QStringList& mappen);

} // namespace modules
