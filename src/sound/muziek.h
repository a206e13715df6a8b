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

// The fragment player makes its synth and keeps in memory the instruments of
// the MIDI files among `fileParts` (e.g. "\\Geluid3\\usa.mid"), which a screen
// is about to play, so that the first of them sounds without a wait. On the
// sound worker, behind any Play; never blocks. An empty list lets them go, as
// does a tune that needs the room once the fragments are silent.
void bereidVoor(const QStringList& fileParts);

// The start screen is closed: both players fall silent.
void stopAlles();

// One line saying why there is no sound, or empty when sound works.
QString waaromStil();

// False only while the tune is meant to play and has not yet sounded a
// quarter of a second (the sound module may still be opening).
bool tuneKlonkOfZwijgt();

} // namespace muziek
