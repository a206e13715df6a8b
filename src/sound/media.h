// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding: a sound file read whole into what the real-time core plays.
#include "sound/audiooutput.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace sound {

struct Media {
    enum Kind { Midi, Pcm } kind = Midi;
    QByteArray midi;
    std::set<AudioOutput::Preset> presets; // of a MIDI file: every preset a note can sound with
    std::vector<std::int16_t> pcm;         // interleaved stereo, full scale 32768, at `rate`
    int rate = kSampleRate;                // below the device rate, brought up while playing
    long long frames = 0;                  // at the device rate
};

// The file's sound, or null with the reason in `why`. `why` may also be set
// beside a result: the file plays, but something about it is worth a line.
// Reads and decodes: never on the audio thread.
std::shared_ptr<const Media> loadMedia(const QString& path, QString* why);

} // namespace sound
