// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound back end as the program sees it. Everything that uses FluidSynth,
// SDL and libsndfile lives in a module of its own (libsonorijn-geluid.so),
// linked against them and opened once the splash is on view
// (src/sound/laden.h): those libraries bring some forty more along, which
// would cost about 20 ms before the first window, and without the module or
// one of them the program simply stays silent.
//
// Threads: as in audiooutput.h. The players' calls and speelbaar() are made
// on the user interface thread (speelbaar() and meldStil() on any); voegToe()
// and wek() on any thread.
#include "sound/mediaplayer.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace sound {

class Source;

// A player of the module, mixed into its one audio output.
class ModuleSpeler : public MediaPlayer {
  public:
    // Makes the player's synth (loads the soundfont) in the background, once.
    virtual void prepare() = 0;
    // Keeps the instruments of these MIDI files loaded (in the background);
    // an empty list lets them go.
    virtual void prepareFiles(const QStringList& paths) = 0;
    // Milliseconds from the last play() to its first sound, -1 before (measurements).
    virtual double lastStartLatencyMs() const = 0;
    // Frames at the device rate sounded since the last play() (measurements).
    virtual long long framesSincePlay() const = 0;
};

class Geluid {
  public:
    virtual ~Geluid() = default;
    // A new player: `playCount` passes a Play, `volume` in hundredths of a decibel.
    virtual ModuleSpeler* maakSpeler(int playCount, int volume) = 0;
    // Mixes a source of the program's own (the speech voice) into the output.
    virtual void voegToe(const std::shared_ptr<Source>& source) = 0;
    // Wakes a sleeping output: a source of the program's has something to say.
    virtual void wek() = 0;
    // Whether a file would play (decodes it; see sound/player.h), and what is worth a line about it.
    virtual bool speelbaar(const QString& path, QString* opmerking) = 0;
    // Logs once why a file stays silent.
    virtual void meldStil(const QString& path, const QString& why) = 0;
    // One line saying why there is no sound, or empty.
    virtual QString waaromStil() const = 0;
    // Waits until the output's worker has nothing left to do (tests and measurements).
    virtual bool wachtTotStil(int timeoutMs) = 0;
};

} // namespace sound

// The module's one entry point: the back end, always the same one. Its audio
// output starts (in the background) with the first player or source.
extern "C" {
using MaakGeluid = sound::Geluid* (*)();
sound::Geluid* sonorijn_maak_geluid();
}
