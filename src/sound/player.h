// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sound/mediaplayer.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <set>
#include <utility>

namespace sound {

class PlayerCore;

// The media player of the program: MIDI through FluidSynth, MP3 and WAV
// through libsndfile, mixed into the one audio output. Every call returns
// at once; files are read and decoded on the output's worker thread.
class Player : public MediaPlayer {
  public:
    Player(int playCount, int volume);
    ~Player() override;

    // Makes the player's synth (loads the soundfont) on the worker, once; a
    // player that gets a file without it makes it then.
    void prepare();
    // Makes the synth and keeps in memory the instruments of the MIDI files
    // among `paths` (the files a screen is about to play), on the worker,
    // behind any Play; an empty list lets them go. Returns at once.
    void prepareFiles(const QStringList& paths);

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void play() override;
    void silence() override;
    int playState() const override;
    int playCount() const override;
    int volume() const override;

    // Milliseconds from the last play() to the first non-zero sample the
    // player rendered, or -1 when it has not sounded yet (measurements).
    double lastStartLatencyMs() const;

    // Frames of the device rate this player sounded since the last play():
    // the passes it played, measured in audio time rather than wall time.
    long long framesSincePlay() const;

  private:
    std::shared_ptr<PlayerCore> m_core;
    QString m_fileName;
    int m_playCount;
    int m_volume;
    bool m_prepared = false;
};

// True when the player would play the file: a MIDI file with a whole track,
// or a sound file it can decode. Decodes the file once; no sound is made.
// `opmerking` gets what is worth a line about a file that plays all the same
// (cut off: far shorter than its header says).
bool speelbaar(const QString& path, QString* opmerking = nullptr);

// Every General MIDI preset (bank, program; bank 128 for the drum kits) that a
// note of the MIDI file can sound with: the player keeps their samples in
// memory before the file plays. Empty for anything but a whole MIDI file.
std::set<std::pair<int, int>> midiPresets(const QByteArray& midi);

// Logs one line saying why the file at `path` stays (partly) silent, once per
// file for the whole run; when its folder is missing, once for the folder.
void meldStil(const QString& path, const QString& why);

} // namespace sound
