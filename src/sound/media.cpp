// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/media.h"
#include "sound/midifile.h"
#include "sound/player.h"
#include "sound/resample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace sound {

namespace {

// Sample rates a sound file may have; anything else is a damaged header (SDL's
// converter even overflows on rates of a few hundred million).
constexpr int kLowestFileRate = 1000;
constexpr int kHighestFileRate = 384000;

std::shared_ptr<const Media> decodePcm(const QString& path, QString* why) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        *why = QStringLiteral("geen MIDI-, MP3- of WAV-geluid dat gelezen kan worden");
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < kLowestFileRate || info.samplerate > kHighestFileRate) {
        sf_close(file);
        *why = QStringLiteral("onbruikbare geluidsindeling (%1 kanalen, %2 Hz)")
                   .arg(info.channels)
                   .arg(info.samplerate);
        return nullptr;
    }
    // 16-bit, as the files themselves: a long anthem takes half the memory.
    std::vector<std::int16_t> stereo;
    if (info.frames > 0 && info.frames < 48000LL * 60 * 30)
        stereo.reserve(std::size_t(info.frames) * 2);
    std::vector<float> block(4096 * std::size_t(info.channels));
    const auto sample = [](float v) {
        return std::int16_t(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
    };
    for (;;) {
        const sf_count_t got = sf_readf_float(file, block.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t f = 0; f < got; ++f) {
            const float* frame = block.data() + f * info.channels;
            stereo.push_back(sample(frame[0]));
            stereo.push_back(sample(info.channels > 1 ? frame[1] : frame[0]));
        }
    }
    sf_close(file);
    if (stereo.empty()) {
        *why = QStringLiteral("er zit geen geluid in het bestand");
        return nullptr;
    }
    // A cut-off file still plays what it has, but is worth a line.
    const sf_count_t decoded = sf_count_t(stereo.size() / 2);
    if (info.frames > 0 && decoded < info.frames * 9 / 10)
        *why = QStringLiteral("het bestand is afgebroken: %1 van %2 s te horen")
                   .arg(double(decoded) / info.samplerate, 0, 'f', 1)
                   .arg(double(info.frames) / info.samplerate, 0, 'f', 1);

    auto media = std::make_shared<Media>();
    media->kind = Media::Pcm;
    if (info.samplerate <= kSampleRate) {
        // The MP3 fragments are 44.1 kHz: kept so and brought to the device
        // rate as they play, they sound as soon as they are decoded.
        media->rate = info.samplerate;
        media->frames = (long long)upsampledFrames(stereo.size() / 2, info.samplerate, kSampleRate);
        media->pcm = std::move(stereo);
        return media;
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, 2, info.samplerate, AUDIO_S16SYS, 2, kSampleRate);
    if (!stream) {
        *why = QStringLiteral("kan niet naar %1 Hz omgezet worden").arg(kSampleRate);
        return nullptr;
    }
    // The converter's flush drops the last few milliseconds: feed some silence
    // after the sound, and cut the result back to the sound's own length.
    const std::size_t wanted =
        std::size_t((long double)(stereo.size() / 2) * kSampleRate / info.samplerate + 0.5) * 2;
    stereo.resize(stereo.size() + std::size_t(info.samplerate / 20) * 2, 0);
    SDL_AudioStreamPut(stream, stereo.data(), int(stereo.size() * sizeof(std::int16_t)));
    SDL_AudioStreamFlush(stream);
    const int bytes = SDL_AudioStreamAvailable(stream);
    media->pcm.resize(std::size_t(bytes) / sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream, media->pcm.data(), bytes);
    SDL_FreeAudioStream(stream);
    media->pcm.resize(got > 0 ? std::min(wanted, std::size_t(got) / sizeof(std::int16_t) / 2 * 2) : 0);
    if (media->pcm.empty()) {
        *why = QStringLiteral("kan niet naar %1 Hz omgezet worden").arg(kSampleRate);
        return nullptr;
    }
    media->frames = (long long)(media->pcm.size() / 2);
    return media;
}

} // namespace

std::shared_ptr<const Media> loadMedia(const QString& path, QString* why) {
    // Opening a pipe or a device would wait, or never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        *why = QStringLiteral("geen gewoon bestand");
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        *why = !info.exists()
                   ? QStringLiteral("het bestand bestaat niet")
                   : QStringLiteral("het bestand kan niet gelezen worden (%1)").arg(file.errorString());
        return nullptr;
    }
    if (file.peek(4) == "MThd") {
        auto media = std::make_shared<Media>();
        media->kind = Media::Midi;
        media->midi = file.readAll();
        if (!looksLikeMidi(media->midi)) {
            *why = QStringLiteral("geen volledig MIDI-bestand (een hele track ontbreekt)");
            return nullptr;
        }
        media->presets = midiPresets(media->midi);
        return media;
    }
    file.close();
    return decodePcm(path, why);
}

bool speelbaar(const QString& path, QString* opmerking) {
    QString why;
    const bool ja = loadMedia(path, &why) != nullptr;
    if (ja && opmerking)
        *opmerking = why;
    return ja;
}

void meldStil(const QString& path, const QString& why) {
    // A missing folder is one fault, whichever of its files is asked for.
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const bool geenMap = !folder.exists();
    const QString key = geenMap ? folder.absolutePath() : info.absoluteFilePath();
    // Never destroyed: the sound worker may report a file while the program
    // ends and static objects go, before the output is shut down.
    static auto* lock = new std::mutex;
    static auto* reported = new QSet<QString>;
    {
        std::lock_guard g(*lock);
        if (reported->contains(key))
            return;
        reported->insert(key);
    }
    if (geenMap)
        qWarning().noquote() << QStringLiteral(
                                    "geluid: de map %1 bestaat niet: de geluiden daarin blijven stil")
                                    .arg(QDir::toNativeSeparators(key));
    else
        qWarning().noquote() << QStringLiteral("geluid: %1: %2").arg(QDir::toNativeSeparators(key), why);
}

} // namespace sound
