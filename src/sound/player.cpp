#include "sound/player.h"
#include "sound/audiooutput.h"
#include "sound/mixer.h"
#include "sound/resample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <SDL.h>
#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <iterator>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace sound {

namespace {

// Notes still ringing when a tune ends by itself fade out over this long.
constexpr int kTailFrames = kSampleRate * 3 / 2;
// Reverb and chorus die away (below -120 dB) within two seconds of the last note.
constexpr int kEffectsFrames = kSampleRate * 2;
constexpr int kEffectsChunk = 1024;
constexpr float kEffectsGone = 1e-5f; // -100 dB

// Sample rates a sound file may have; anything else is a damaged header (SDL's
// converter even overflows on rates of a few hundred million).
constexpr int kLowestFileRate = 1000;
constexpr int kHighestFileRate = 384000;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

using Preset = AudioOutput::Preset;

struct Media {
    enum Kind { Midi, Pcm } kind = Midi;
    QByteArray midi;
    std::set<Preset> presets;      // of a MIDI file: every preset a note can sound with
    std::vector<std::int16_t> pcm; // interleaved stereo, full scale 32768, at `rate`
    int rate = kSampleRate;        // below the device rate, brought up while playing
    long long frames = 0;          // at the device rate
};

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// FluidSynth accepts any bytes and fails only while playing: check the
// header and that at least one whole track follows.
bool looksLikeMidi(const QByteArray& data)
{
    if (data.size() < 14 || !data.startsWith("MThd"))
        return false;
    const quint32 headerLength = bigEndian32(data.constData() + 4);
    if (headerLength < 6 || headerLength > quint32(data.size()))
        return false;
    const int tracks = (quint8(data[10]) << 8) | quint8(data[11]);
    const int division = (quint8(data[12]) << 8) | quint8(data[13]);
    if (tracks < 1 || division == 0)
        return false;
    qint64 pos = 8 + qint64(headerLength);
    while (pos + 8 <= data.size()) {
        const quint32 length = bigEndian32(data.constData() + pos + 4);
        if (std::memcmp(data.constData() + pos, "MTrk", 4) == 0 && pos + 8 + qint64(length) <= data.size())
            return true;
        pos += 8 + qint64(length);
    }
    return false;
}

// A variable-length quantity of a MIDI file; false past the end.
bool readVarLen(const unsigned char*& p, const unsigned char* end, quint32& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (p >= end)
            return false;
        const unsigned char b = *p++;
        value = (value << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

std::shared_ptr<const Media> decodePcm(const QString& path, QString* why)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        *why = QStringLiteral("geen MIDI-, MP3- of WAV-geluid dat gelezen kan worden");
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < kLowestFileRate || info.samplerate > kHighestFileRate) {
        sf_close(file);
        *why = QStringLiteral("onbruikbare geluidsindeling (%1 kanalen, %2 Hz)").arg(info.channels).arg(info.samplerate);
        return nullptr;
    }
    // 16-bit, as the files themselves: a long anthem takes half the memory.
    std::vector<std::int16_t> stereo;
    if (info.frames > 0 && info.frames < 48000LL * 60 * 30)
        stereo.reserve(std::size_t(info.frames) * 2);
    std::vector<float> block(4096 * std::size_t(info.channels));
    const auto sample = [](float v) { return std::int16_t(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L)); };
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
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 2, info.samplerate, AUDIO_S16SYS, 2, kSampleRate);
    if (!stream) {
        *why = QStringLiteral("kan niet naar %1 Hz omgezet worden").arg(kSampleRate);
        return nullptr;
    }
    // The converter's flush drops the last few milliseconds: feed some silence
    // after the sound, and cut the result back to the sound's own length.
    const std::size_t wanted = std::size_t((long double)(stereo.size() / 2) * kSampleRate / info.samplerate + 0.5) * 2;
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

// The file's sound, or null with the reason in `why`. `why` may also be set
// beside a result: the file plays, but something about it is worth a line.
std::shared_ptr<const Media> loadMedia(const QString& path, QString* why)
{
    // Opening a pipe or a device would wait, or never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        *why = QStringLiteral("geen gewoon bestand");
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        *why = !info.exists() ? QStringLiteral("het bestand bestaat niet")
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

} // namespace

// Each program change (with the bank selected before it) and, for notes before
// any program change, the channel's default (piano, or the standard kit on
// channel 10). Channels are followed per track, so a file that changes
// programs in one track and plays in another yields a few presets too many,
// never one too few.
std::set<std::pair<int, int>> midiPresets(const QByteArray& data)
{
    std::set<std::pair<int, int>> presets;
    if (!looksLikeMidi(data))
        return presets;
    const auto* begin = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* end = begin + data.size();
    const auto* p = begin + 8 + bigEndian32(data.constData() + 4);
    while (p + 8 <= end) {
        const quint32 length = bigEndian32(reinterpret_cast<const char*>(p) + 4);
        const bool track = std::memcmp(p, "MTrk", 4) == 0;
        p += 8;
        const unsigned char* trackEnd = (quint64(end - p) < length) ? end : p + length;
        if (track) {
            int bank[16] = {}, program[16] = {};
            unsigned char status = 0;
            const unsigned char* q = p;
            quint32 n = 0;
            while (q < trackEnd && readVarLen(q, trackEnd, n) && q < trackEnd) {
                if (*q & 0x80)
                    status = *q++;
                if (status == 0xff || status == 0xf0 || status == 0xf7) {
                    if (status == 0xff && q++ >= trackEnd)
                        break;
                    if (!readVarLen(q, trackEnd, n) || quint64(trackEnd - q) < n)
                        break;
                    q += n;
                    status = 0; // running status ends with a meta or system event
                    continue;
                }
                if (status < 0x80)
                    break; // data without a status: the rest of the track is unreadable
                const int kind = status & 0xf0, channel = status & 0x0f;
                const int size = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (trackEnd - q < size)
                    break;
                const bool drums = channel == 9;
                if (kind == 0xb0 && q[0] == 0)
                    bank[channel] = q[1];
                else if (kind == 0xc0) {
                    program[channel] = q[0];
                    presets.emplace(drums ? 128 : bank[channel], q[0]);
                } else if (kind == 0x90 && q[1] > 0)
                    presets.emplace(drums ? 128 : bank[channel], program[channel]);
                q += size;
            }
        }
        p = trackEnd;
    }
    return presets;
}


class PlayerCore;

// Every player's core, for a worker job that makes room (worker thread and
// player construction only).
std::mutex g_coresLock;
std::vector<std::weak_ptr<PlayerCore>> g_cores;

std::vector<std::shared_ptr<PlayerCore>> allCores()
{
    std::lock_guard g(g_coresLock);
    std::vector<std::shared_ptr<PlayerCore>> cores;
    for (const auto& w : g_cores)
        if (auto c = w.lock())
            cores.push_back(c);
    return cores;
}

// What the audio thread sees of a player. Every member but the atomics is
// touched only with the output's lock held.
class PlayerCore : public Source, public std::enable_shared_from_this<PlayerCore> {
public:
    PlayerCore(int playCount, int volume) : m_playCount(playCount), m_gain(gainFromVolume(volume)) {}
    ~PlayerCore() override
    {
        dropFluidPlayer();
        AudioOutput& output = AudioOutput::instance();
        output.pin({}, std::vector<Preset>(pinned.begin(), pinned.end()));
        output.deleteSynth(synth);
    }

    float gain() const override { return m_gain; }
    bool busy() const override { return sounding || tail > 0; }

    bool render(float* out, int frames) override
    {
        if (!sounding && tail <= 0)
            return false;
        if (sounding)
            framesPlayed.fetch_add(frames, std::memory_order_relaxed);
        if (media->kind == Media::Midi) {
            fluid_synth_write_float(synth, frames, out, 0, 2, out, 1, 2);
            if (sounding)
                checkMidiEnd();
            else
                tail -= frames;
        } else {
            renderPcm(out, frames);
        }
        if (firstSoundNs.load(std::memory_order_relaxed) == 0) {
            for (int i = 0; i < frames * 2; ++i) {
                if (out[i] != 0.0f) {
                    firstSoundNs.store(nowNs(), std::memory_order_relaxed);
                    break;
                }
            }
        }
        return true;
    }

    void start()
    {
        tail = 0;
        if (!loaded || (media && media->kind == Media::Midi && (!synthReady || !presetsHeld))) {
            // Sounds as soon as the file is decoded, the synth is there and
            // the file's presets are in memory.
            pending = true;
            state = MediaPlayer::Playing;
            if (loaded && media && synthReady && !presetsHeld)
                holdPresetsAgain();
            return;
        }
        pending = false;
        if (failed || (media->kind == Media::Midi && !synth)) {
            state = MediaPlayer::Stopped;
            return;
        }
        if (media->kind == Media::Midi) {
            // A finished fluid player does not replay its passes: always a fresh one.
            dropFluidPlayer();
            // Every Play starts from the defaults, as the file expects.
            AudioOutput::instance().resetChannelsLocked(synth, media->presets);
            fluidPlayer = new_fluid_player(synth);
            if (!fluidPlayer
                || fluid_player_add_mem(fluidPlayer, media->midi.constData(), std::size_t(media->midi.size())) != FLUID_OK) {
                dropFluidPlayer();
                state = MediaPlayer::Stopped;
                return;
            }
            fluid_player_set_loop(fluidPlayer, m_playCount);
            fluid_player_play(fluidPlayer);
            passes = 0;
            lastTick = -1;
        } else {
            pcmPos = 0;
        }
        sounding = true;
        state = MediaPlayer::Playing;
        AudioOutput::instance().wake();
    }

    // `letEffectsDie`: a synth cut off while it sounds keeps its reverb and
    // chorus ringing inside, frozen until it renders again; at the next Play
    // the last file's echo would come first. The worker renders it away.
    void stop(bool letEffectsDie = true)
    {
        const bool wasSounding = sounding || tail > 0;
        dropFluidPlayer();
        if (synth)
            fluid_synth_all_sounds_off(synth, -1);
        sounding = false;
        pending = false;
        tail = 0;
        state = MediaPlayer::Stopped;
        if (letEffectsDie && wasSounding && synth && media && media->kind == Media::Midi)
            renderEffectsAway();
    }

    std::atomic<int> state{MediaPlayer::Stopped};
    std::atomic<unsigned> generation{0};
    std::atomic<std::int64_t> playNs{0};
    std::atomic<std::int64_t> firstSoundNs{0};
    std::atomic<long long> framesPlayed{0};

    // Keeps in memory the samples of the presets a file needs, so that none is
    // read from disk on the audio thread when a note first sounds. Runs on the
    // worker while this player is silent: its synth is then not rendered.
    void preload(const std::set<Preset>& presets)
    {
        if (!synth)
            return;
        std::vector<Preset> keep, release;
        std::set_difference(presets.begin(), presets.end(), pinned.begin(), pinned.end(), std::back_inserter(keep));
        std::set_difference(pinned.begin(), pinned.end(), presets.begin(), presets.end(), std::back_inserter(release));
        if (!keep.empty())
            releaseIdleOthers();
        AudioOutput& output = AudioOutput::instance();
        output.pin(keep, release);
        pinned = presets;
        // The channels let go of the last file's presets here rather than
        // when the next file starts on the audio thread.
        output.resetChannels(synth, presets);
    }

    // With lock() held.
    bool presetsHeld = false;

private:
    // Before more samples are read in, a player that is silent lets go of its
    // presets: the background tune's while the listening series plays its
    // anthems. It holds them again at its next Play, before it sounds.
    void releaseIdleOthers()
    {
        AudioOutput& output = AudioOutput::instance();
        for (const std::shared_ptr<PlayerCore>& other : allCores()) {
            if (other.get() == this || other->pinned.empty())
                continue;
            {
                std::lock_guard g(output.lock());
                if (!other->presetsHeld || other->busy() || other->pending)
                    continue;
                other->presetsHeld = false;
            }
            output.pin({}, std::vector<Preset>(other->pinned.begin(), other->pinned.end()));
            other->pinned.clear();
            output.resetChannels(other->synth);
        }
    }

    // With lock() held: reads the presets in on the worker, then starts.
    void holdPresetsAgain()
    {
        if (repinPosted)
            return;
        repinPosted = true;
        AudioOutput::instance().post([core = shared_from_this()] {
            AudioOutput& output = AudioOutput::instance();
            std::shared_ptr<const Media> m;
            {
                std::lock_guard g(output.lock());
                core->repinPosted = false;
                if (core->presetsHeld || !core->media || core->media->kind != Media::Midi)
                    return;
                m = core->media;
            }
            core->preload(m->presets);
            std::lock_guard g(output.lock());
            if (core->media != m)
                return; // another file came meanwhile: its load holds its presets
            core->presetsHeld = true;
            if (core->pending)
                core->start();
        });
    }

    bool repinPosted = false; // with lock() held

    // With lock() held: renders the silent synth away from the output until
    // its effects have died away or it plays again; a few short pieces at a
    // time, behind whatever else the worker has to do (a new file's loading
    // comes first), and the output lock only for one piece.
    void renderEffectsAway()
    {
        if (effectsPosted)
            return;
        effectsPosted = true;
        effectsLeft = kEffectsFrames;
        postEffectsPieces();
    }

    void postEffectsPieces()
    {
        AudioOutput::instance().post([core = shared_from_this()] {
            std::vector<float> scratch(2 * kEffectsChunk);
            std::lock_guard g(AudioOutput::instance().lock());
            for (int piece = 0; piece < 8; ++piece) {
                if (core->sounding || core->pending || !core->synth || core->effectsLeft <= 0) {
                    core->effectsPosted = false;
                    return;
                }
                fluid_synth_write_float(core->synth, kEffectsChunk, scratch.data(), 0, 2, scratch.data(), 1, 2);
                core->effectsLeft -= kEffectsChunk;
                float peak = 0;
                for (float x : scratch)
                    peak = std::max(peak, std::abs(x));
                if (peak < kEffectsGone)
                    core->effectsLeft = 0;
            }
            core->postEffectsPieces();
        });
    }

    int effectsLeft = 0;        // with lock() held
    bool effectsPosted = false; // with lock() held

public:
    fluid_synth_t* synth = nullptr;
    std::set<Preset> pinned; // worker only
    bool synthReady = false;
    std::shared_ptr<const Media> media;
    bool loaded = false;
    bool failed = false;
    bool pending = false;

private:
    void dropFluidPlayer()
    {
        if (!fluidPlayer)
            return;
        fluid_player_stop(fluidPlayer);
        delete_fluid_player(fluidPlayer);
        fluidPlayer = nullptr;
    }

    // FluidSynth says "done" seconds after the music ends; the last pass
    // reaching the end of the longest track is the real end.
    void checkMidiEnd()
    {
        const int status = fluid_player_get_status(fluidPlayer);
        const int tick = fluid_player_get_current_tick(fluidPlayer);
        const int total = fluid_player_get_total_ticks(fluidPlayer);
        if (lastTick >= 0 && tick < lastTick)
            ++passes;
        lastTick = tick;
        const bool ended = status == FLUID_PLAYER_DONE
                           || (total > 0 && passes >= m_playCount - 1 && tick >= total);
        if (!ended)
            return;
        dropFluidPlayer();
        sounding = false;
        tail = kTailFrames;
        state = MediaPlayer::Stopped;
    }

    void renderPcm(float* out, int frames)
    {
        const std::vector<std::int16_t>& pcm = media->pcm;
        const long long length = media->frames;
        const long long end = length * m_playCount;
        constexpr float scale = 1.0f / 32768.0f;
        int f = 0;
        while (f < frames && pcmPos < end) {
            const long long at = pcmPos % length;
            const int n = int(std::min<long long>(frames - f, std::min(length - at, end - pcmPos)));
            if (media->rate == kSampleRate) {
                const std::int16_t* from = pcm.data() + 2 * at;
                for (int i = 0; i < 2 * n; ++i)
                    out[2 * f + i] = float(from[i]) * scale;
            } else {
                upsampleInto(pcm.data(), pcm.size() / 2, media->rate, kSampleRate, std::size_t(at), std::size_t(n),
                             out + 2 * f, scale);
            }
            f += n;
            pcmPos += n;
        }
        if (f < frames)
            std::memset(out + 2 * f, 0, std::size_t(frames - f) * 2 * sizeof(float));
        if (pcmPos >= end) {
            sounding = false;
            state = MediaPlayer::Stopped;
        }
    }

    const int m_playCount;
    const float m_gain;
    fluid_player_t* fluidPlayer = nullptr;
    bool sounding = false;
    int tail = 0;
    int passes = 0;
    int lastTick = -1;
    long long pcmPos = 0;
};

Player::Player(int playCount, int volume)
    : m_core(std::make_shared<PlayerCore>(playCount, volume)), m_playCount(playCount), m_volume(volume)
{
    AudioOutput& output = AudioOutput::instance();
    output.start();
    output.add(m_core);
    std::lock_guard g(g_coresLock);
    g_cores.erase(std::remove_if(g_cores.begin(), g_cores.end(), [](const auto& w) { return w.expired(); }),
                  g_cores.end());
    g_cores.push_back(m_core);
}

void Player::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    std::shared_ptr<PlayerCore> core = m_core;
    AudioOutput::instance().post([core] {
        AudioOutput& output = AudioOutput::instance();
        fluid_synth_t* synth = output.newSynth();
        std::shared_ptr<const Media> media;
        {
            std::lock_guard g(output.lock());
            core->synth = synth;
            media = core->media;
        }
        // A file that was loaded before the synth was there: its presets now.
        // Until synthReady the player does not render, so the synth is free.
        if (media && media->kind == Media::Midi)
            core->preload(media->presets);
        std::lock_guard g(output.lock());
        core->synthReady = true;
        if (media && core->media == media)
            core->presetsHeld = true;
        if (core->pending)
            core->start();
    });
}

Player::~Player()
{
    AudioOutput& output = AudioOutput::instance();
    output.remove(m_core);
    std::lock_guard g(output.lock());
    m_core->stop(false);
}

void Player::setFileName(const QString& path)
{
    m_fileName = path;
    AudioOutput& output = AudioOutput::instance();
    const unsigned generation = ++m_core->generation;
    {
        std::lock_guard g(output.lock());
        m_core->stop();
        m_core->media.reset();
        m_core->loaded = false;
        m_core->failed = false;
    }
    std::shared_ptr<PlayerCore> core = m_core;
    output.post([core, generation, path] {
        if (core->generation != generation)
            return; // another file was assigned meanwhile
        QString why;
        std::shared_ptr<const Media> media = loadMedia(path, &why);
        if (!why.isEmpty() && !path.isEmpty()) // no file name: nothing to say
            meldStil(path, why);
        if (media && media->kind == Media::Midi)
            core->preload(media->presets);
        std::lock_guard g(AudioOutput::instance().lock());
        if (core->generation != generation)
            return;
        core->media = media;
        core->loaded = true;
        core->failed = !media;
        core->presetsHeld = core->synth != nullptr;
        if (core->pending)
            core->start();
    });
    // A player makes its synth when it first gets a file, after that file's
    // load: a sound file then need not wait for the soundfont.
    prepare();
}

QString Player::fileName() const { return m_fileName; }

void Player::play()
{
    std::lock_guard g(AudioOutput::instance().lock());
    if (m_core->state == Playing)
        return;
    m_core->playNs = nowNs();
    m_core->firstSoundNs = 0;
    m_core->framesPlayed = 0;
    m_core->start();
}

void Player::silence()
{
    std::lock_guard g(AudioOutput::instance().lock());
    m_core->stop();
}

int Player::playState() const { return m_core->state.load(); }
int Player::playCount() const { return m_playCount; }
int Player::volume() const { return m_volume; }

double Player::lastStartLatencyMs() const
{
    const std::int64_t first = m_core->firstSoundNs.load();
    if (first == 0)
        return -1;
    return double(first - m_core->playNs.load()) / 1e6;
}

} // namespace sound

namespace sound {
long long Player::framesSincePlay() const { return m_core->framesPlayed.load(); }
} // namespace sound

namespace sound {
bool speelbaar(const QString& path, QString* opmerking)
{
    QString why;
    const bool ja = loadMedia(path, &why) != nullptr;
    if (ja && opmerking)
        *opmerking = why;
    return ja;
}

void meldStil(const QString& path, const QString& why)
{
    // A missing folder is one fault, whichever of its files is asked for.
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const bool geenMap = !folder.exists();
    const QString key = geenMap ? folder.absolutePath() : info.absoluteFilePath();
    static std::mutex lock;
    static QSet<QString> reported;
    {
        std::lock_guard g(lock);
        if (reported.contains(key))
            return;
        reported.insert(key);
    }
    if (geenMap)
        qWarning().noquote() << QStringLiteral("geluid: de map %1 bestaat niet: de geluiden daarin blijven stil")
                                    .arg(QDir::toNativeSeparators(key));
    else
        qWarning().noquote() << QStringLiteral("geluid: %1: %2").arg(QDir::toNativeSeparators(key), why);
}
} // namespace sound
