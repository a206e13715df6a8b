// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aloud ("Lees voor", F2): the text of the screen on view, spoken in
// Dutch by the speech module and played as the mixer's third voice.
//
// Threads: the calls below are made on the user-interface thread. One speech
// thread opens the module at start and synthesises sentence by sentence into
// the speech voice's ring; the audio thread only reads that ring.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SpraakMotor;

namespace voorlezen {

// Opens the speech module on the speech thread; called once the splash is on view.
void start();
// The module and its Dutch voice are there (false until start() has found them).
bool beschikbaar();
// Why reading aloud is not available, or empty.
QString waaromNiet();

// Stops what is being read and reads `stukken` (each piece one or more
// sentences), the first sentence as soon as it is made. A playing listening
// fragment is silenced first; the background tune is turned down meanwhile.
void lees(const QStringList& stukken);
void stop();
// True from lees() until the last sentence has sounded or stop().
bool spreekt();

// The text as it is handed to the synthesiser: access keys and layout
// characters gone, the music terms that the Dutch voice says wrongly spelled
// out for it.
QString spraakTekst(const QString& tekst);
// A text split into sentences (after . ? ! : and line breaks).
QStringList zinnen(const QString& tekst);

// Tests and measurements.
// What the last lees() handed over, after spraakTekst, one entry a piece.
QStringList laatsteTekst();
// Replaces the engine (null: the module's again on the next start()).
void zetMotor(std::unique_ptr<SpraakMotor> motor);
// Milliseconds from the last lees() until its first sample went to the output; -1 until then.
double eersteKlankMs();
// Frames of speech that went to the output since the last lees().
long long gespeeld();
// Waits until the speech thread has synthesised everything it was given.
bool wachtTotKlaar(int timeoutMs);

} // namespace voorlezen
