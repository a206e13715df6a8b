// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <array>

// The sound fragments of the listening series. Fixed in the program: a
// question line names a fragment by its number, "1" to "10", and each screen
// looks the number up in its own table. Entries are literals under the
// current directory, "\" as separator (see paths::underCurrentDir).
namespace fragmenten {

using Tabel = std::array<const char*, 10>;

extern const Tabel tabelA; // instruments, first text-choice screen
extern const Tabel tabelB; // instruments, second text-choice screen
extern const Tabel tabelC; // instruments, first picture-choice screen
extern const Tabel tabelD; // instruments, second picture-choice screen
extern const Tabel tabelE; // national anthems (nine MIDI files, one WAV)

// The melody-variation exercise: "1" and "2".
extern const std::array<const char*, 2> variaties;

// Every file of every table and both variations, once each.
QStringList alleBestanden();

} // namespace fragmenten
