// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sound/mediaplayer.h"
#include <QString>

// The background music and the fragment player. Screens ask for intent here;
// no screen creates a player.
namespace muziek {

MediaPlayer& mediaPlayer1(); // background tune: play count 10, volume -200
MediaPlayer& mediaPlayer2(); // exercise fragments: play count 2, volume 0

// Starts the audio output and loads the soundfont in the background; called
// once at program start, before the splash is shown. Never blocks.
void initialise();

// Plays "Geluid/carmen.mid" under the current directory when a file with
// exactly that stored name exists. Returns false when it does not (no tune).
bool startMuziek();

// The music toggle: with the switch (txtMuziek) "1", silences a playing tune
// and starts a stopped one; with any other switch value, silences.
void wisselMuziek();

// Assigns current directory + "\Geluid" + filePart (e.g. "\\bolero.mid")
// to the background player.
void zetAchtergrond(const QString& filePart);

// The start screen is closed: both players fall silent.
void stopAlles();

// One line saying why there is no sound, or empty when sound works.
QString waaromStil();

} // namespace muziek
