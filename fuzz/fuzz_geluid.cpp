// SPDX-License-Identifier: GPL-3.0-or-later
// The check every tune and fragment goes through before it plays: the MIDI
// header and tracks, or decoding MP3 and WAV through libsndfile and bringing
// the sound to the device rate. The file gets the name its first bytes suggest,
// as the content would: a name ending in .mp3 makes libsndfile try its MP3
// decoder even on bytes it does not recognise.
#include "fuzzkit.h"
#include "sound/player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray begin(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, 4)));
    const QString naam = begin == "MThd"   ? QStringLiteral("fragment.mid")
                         : begin == "RIFF" ? QStringLiteral("fragment.wav")
                                           : QStringLiteral("fragment.mp3");
    (void)sound::speelbaar(fuzzkit::alsBestand(data, size, naam));
    return 0;
}
