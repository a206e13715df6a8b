// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/playercore.h"
#include "sound/mixer.h"
#include "sound/resample.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

namespace sound {

namespace {

// Notes still ringing when a tune ends by itself fade out over this long.
constexpr int kTailFrames = kSampleRate * 3 / 2;
// Reverb and chorus die away (below -120 dB) within two seconds of the last note.
constexpr int kEffectsFrames = kSampleRate * 2;
constexpr int kEffectsChunk = 1024;
constexpr float kEffectsGone = 1e-5f; // -100 dB

using Preset = AudioOutput::Preset;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every player's core, for a worker job that makes room.
std::mutex g_coresLock;
std::vector<std::weak_ptr<PlayerCore>> g_cores;

// The presets to read in and those to let go, from `held` to `wanted`.
std::pair<std::vector<Preset>, std::vector<Preset>> change(const std::set<Preset>& held,
                                                           const std::set<Preset>& wanted) {
    std::pair<std::vector<Preset>, std::vector<Preset>> c;
    std::set_difference(wanted.begin(), wanted.end(), held.begin(), held.end(), std::back_inserter(c.first));
    std::set_difference(held.begin(), held.end(), wanted.begin(), wanted.end(), std::back_inserter(c.second));
    return c;
}

std::vector<std::shared_ptr<PlayerCore>> allCores() {
    std::lock_guard g(g_coresLock);
    std::vector<std::shared_ptr<PlayerCore>> cores;
    for (const auto& w : g_cores)
        if (auto c = w.lock())
            cores.push_back(c);
    return cores;
}

} // namespace

PlayerCore::PlayerCore(int playCount, int volume) : m_playCount(playCount), m_gain(gainFromVolume(volume)) {}

PlayerCore::~PlayerCore() {
    fluid_synth_t* synth;
    {
        Lock g(lock);
        BoostedLock f(fontLock);
        dropFluidPlayer();
        synth = m_synth;
        m_synth = nullptr;
    }
    AudioOutput& output = AudioOutput::instance();
    std::vector<Preset> release(m_pinned.begin(), m_pinned.end());
    const std::vector<Preset> prepared = letGoPrepared(m_prepared);
    release.insert(release.end(), prepared.begin(), prepared.end());
    output.pin({}, release);
    output.deleteSynth(synth);
}

void registerCore(const std::shared_ptr<PlayerCore>& core) {
    std::lock_guard g(g_coresLock);
    g_cores.erase(std::remove_if(g_cores.begin(), g_cores.end(), [](const auto& w) { return w.expired(); }),
                  g_cores.end());
    g_cores.push_back(core);
}

// ---- Command word (any thread)

unsigned PlayerCore::command(int state) {
    std::uint64_t word = m_word.load();
    std::uint64_t next;
    do
        next = (((word >> 8) + 1) << 8) | std::uint64_t(state);
    while (!m_word.compare_exchange_weak(word, next));
    return unsigned(next >> 8);
}

bool PlayerCore::settle(unsigned seq, int from, int to) {
    std::uint64_t expected = (std::uint64_t(seq) << 8) | std::uint64_t(from);
    return m_word.compare_exchange_strong(expected, (std::uint64_t(seq) << 8) | std::uint64_t(to));
}

// ---- Audio thread

bool PlayerCore::busy() const {
    const unsigned now = unsigned(m_word.load() >> 8);
    if ((now != 0 && m_producingSeq.load() == now) || m_waiting.load())
        return true;
    for (std::uint32_t r = m_read.load(std::memory_order_acquire),
                       w = m_written.load(std::memory_order_acquire);
         r != w; ++r)
        if (m_ring[r % kRingBlocks].seq == now)
            return true;
    return false;
}

// Takes what is rendered for the current command. A block of a playback the
// user interface has since silenced (or replaced) is dropped unheard.
bool PlayerCore::render(float* out, int frames) {
    const unsigned now = unsigned(m_word.load() >> 8);
    bool any = false;
    int done = 0;
    std::uint32_t r = m_read.load(std::memory_order_relaxed);
    const std::uint32_t w = m_written.load(std::memory_order_acquire);
    while (done < frames && r != w) {
        const Block& b = m_ring[r % kRingBlocks];
        if (b.seq == now) {
            const int n = std::min(frames - done, b.frames - m_position);
            const float* from = b.data.data() + 2 * m_position;
            std::memcpy(out + 2 * done, from, sizeof(float) * 2 * std::size_t(n));
            if (firstSoundNs.load(std::memory_order_relaxed) == 0 &&
                std::any_of(from, from + 2 * n, [](float v) { return v != 0.0f; }))
                firstSoundNs.store(nowNs(), std::memory_order_relaxed);
            if (b.counts)
                framesPlayed.fetch_add(n, std::memory_order_relaxed);
            any = true;
            m_heardSeq = now;
            done += n;
            m_position += n;
            if (m_position < b.frames)
                break;
            if (b.ends)
                settle(now, MediaPlayer::Playing, MediaPlayer::Stopped);
        }
        m_position = 0;
        m_read.store(++r, std::memory_order_release);
    }
    if (done < frames && now != 0 && m_heardSeq == now && m_producingSeq.load() == now)
        AudioOutput::instance().countGap(); // it sounded and has more to come, but nothing is ready
    if (any && done < frames)
        std::memset(out + 2 * done, 0, sizeof(float) * 2 * std::size_t(frames - done));
    return any;
}

// ---- Render-ahead thread

bool PlayerCore::producing() const {
    return (m_sounding || m_tail > 0) && current(m_playingSeq);
}

void PlayerCore::publish() {
    m_producingSeq.store(producing() ? m_playingSeq : 0);
    m_waiting.store(m_pending);
}

PlayerCore::Again PlayerCore::renderAhead() {
    for (int i = 0; i < kBlocksAtOnce; ++i)
        if (!renderBlock())
            break;
    Lock g(lock);
    if (!producing())
        return Again::Never;
    const std::uint32_t ready =
        m_written.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire);
    return ready < std::uint32_t(kLowBlocks) ? Again::AtOnce : Again::Soon;
}

// Renders one block into the ring when the ring is short of it; false when
// there is nothing to do now (full, silent, or the font is busy).
bool PlayerCore::renderBlock() {
    Lock g(lock);
    if (!producing())
        return false;
    const std::uint32_t w = m_written.load(std::memory_order_relaxed);
    const std::uint32_t r = m_read.load(std::memory_order_acquire);
    if (w - r >= std::uint32_t(kAheadBlocks))
        return false;
    Block& b = m_ring[w % kRingBlocks];
    b.seq = m_playingSeq;
    b.counts = m_sounding;
    b.ends = false;
    if (m_media->kind == Media::Midi) {
        // A worker waiting for the font goes first; the ring bridges the wait.
        if (fontLock.wanted() || !fontLock.try_lock())
            return false;
        renderMidi(b);
        fontLock.unlock();
    } else {
        renderPcm(b);
    }
    // Published first: a block taken at once must not look like a gap after it.
    publish();
    m_written.store(w + 1, std::memory_order_release);
    return true;
}

// FluidSynth says "done" seconds after the music ends; the last pass
// reaching the end of the longest track is the real end. The finished MIDI
// player is only stopped here; the worker frees it.
void PlayerCore::renderMidi(Block& b) {
    b.frames = kBlockFrames;
    fluid_synth_write_float(m_synth, kBlockFrames, b.data.data(), 0, 2, b.data.data(), 1, 2);
    if (!m_sounding) {
        m_tail -= kBlockFrames;
        return;
    }
    const int status = fluid_player_get_status(m_fluidPlayer);
    const int tick = fluid_player_get_current_tick(m_fluidPlayer);
    const int total = fluid_player_get_total_ticks(m_fluidPlayer);
    if (m_lastTick >= 0 && tick < m_lastTick)
        ++m_passes;
    m_lastTick = tick;
    const bool ended =
        status == FLUID_PLAYER_DONE || (total > 0 && m_passes >= m_playCount - 1 && tick >= total);
    if (!ended)
        return;
    fluid_player_stop(m_fluidPlayer);
    m_sounding = false;
    m_tail = kTailFrames;
    b.ends = true;
}

void PlayerCore::renderPcm(Block& b) {
    const std::vector<std::int16_t>& pcm = m_media->pcm;
    const long long length = m_media->frames;
    const long long end = length * m_playCount;
    constexpr float scale = 1.0f / 32768.0f;
    float* out = b.data.data();
    int f = 0;
    while (f < kBlockFrames && m_pcmPos < end) {
        const long long at = m_pcmPos % length;
        const int n = int(std::min<long long>(kBlockFrames - f, std::min(length - at, end - m_pcmPos)));
        if (m_media->rate == kSampleRate) {
            const std::int16_t* from = pcm.data() + 2 * at;
            for (int i = 0; i < 2 * n; ++i)
                out[2 * f + i] = float(from[i]) * scale;
        } else {
            upsampleInto(pcm.data(), pcm.size() / 2, m_media->rate, kSampleRate, std::size_t(at),
                         std::size_t(n), out + 2 * f, scale);
        }
        f += n;
        m_pcmPos += n;
    }
    b.frames = f;
    if (m_pcmPos >= end) {
        m_sounding = false;
        b.ends = true;
    }
}

// ---- Worker

void PlayerCore::start(unsigned seq) {
    if (!current(seq))
        return; // silenced or replaced meanwhile
    m_tail = 0;
    const bool midi = m_media && m_media->kind == Media::Midi;
    if (!m_loaded || (midi && (!m_synthReady || !m_presetsHeld))) {
        // Sounds as soon as the file is decoded, the synth is there and the
        // file's presets are in memory.
        m_pending = true;
        m_pendingSeq = seq;
        if (m_loaded && midi && m_synthReady)
            holdPresetsAgain();
        publish();
        return;
    }
    m_pending = false;
    if (!m_media || (midi && !m_synth)) {
        settle(seq, MediaPlayer::Playing, MediaPlayer::Stopped);
        publish();
        return;
    }
    if (midi) {
        // A finished fluid player does not replay its passes: always a fresh one.
        dropFluidPlayer();
        // Every Play starts from the defaults, as the file expects.
        AudioOutput::instance().resetChannelsLocked(m_synth, m_media->presets);
        m_fluidPlayer = new_fluid_player(m_synth);
        if (!m_fluidPlayer || fluid_player_add_mem(m_fluidPlayer, m_media->midi.constData(),
                                                   std::size_t(m_media->midi.size())) != FLUID_OK) {
            dropFluidPlayer();
            settle(seq, MediaPlayer::Playing, MediaPlayer::Stopped);
            publish();
            return;
        }
        fluid_player_set_loop(m_fluidPlayer, m_playCount);
        fluid_player_play(m_fluidPlayer);
        m_passes = 0;
        m_lastTick = -1;
    } else {
        m_pcmPos = 0;
    }
    m_playingSeq = seq;
    m_sounding = true;
    publish();
    AudioOutput::instance().wakeRenderer();
}

void PlayerCore::stop(bool letEffectsDie) {
    const bool wasSounding = m_sounding || m_tail > 0;
    dropFluidPlayer();
    if (m_synth)
        fluid_synth_all_sounds_off(m_synth, -1);
    m_sounding = false;
    m_pending = false;
    m_tail = 0;
    publish();
    if (letEffectsDie && wasSounding && m_synth && m_media && m_media->kind == Media::Midi)
        renderEffectsAway();
}

void PlayerCore::forgetFile() {
    m_media.reset();
    m_loaded = false;
}

bool PlayerCore::hasSynth() {
    Lock g(lock);
    return m_synthReady;
}

void PlayerCore::loaded(unsigned seq, std::shared_ptr<const Media> media) {
    // A sound file, or no file, needs no instruments: the last MIDI file's go.
    if (media && media->kind == Media::Midi)
        preload(media->presets);
    else if (!m_pinned.empty())
        preload({});
    Lock g(lock);
    if (fileSeq != seq)
        return; // another file was assigned meanwhile
    m_media = std::move(media);
    m_loaded = true;
    m_presetsHeld = m_synth != nullptr;
    if (m_pending) {
        BoostedLock f(fontLock);
        start(m_pendingSeq);
    }
}

void PlayerCore::synthMade(fluid_synth_t* synth) {
    std::shared_ptr<const Media> media;
    {
        Lock g(lock);
        m_synth = synth;
        media = m_media;
    }
    // A file that was loaded before the synth was there: its presets now.
    // Until m_synthReady the player does not render, so the synth is free.
    if (media && media->kind == Media::Midi)
        preload(media->presets);
    Lock g(lock);
    m_synthReady = true;
    if (media && m_media == media)
        m_presetsHeld = true;
    if (m_pending) {
        BoostedLock f(fontLock);
        start(m_pendingSeq);
    }
}

void PlayerCore::preload(const std::set<Preset>& presets) {
    fluid_synth_t* synth;
    {
        Lock g(lock);
        synth = m_synth;
    }
    if (!synth)
        return;
    const auto [keep, release] = change(m_pinned, presets);
    if (!keep.empty())
        releaseIdleOthers();
    AudioOutput& output = AudioOutput::instance();
    output.pin(keep, release);
    m_pinned = presets;
    // The channels let go of the last file's presets here rather than when
    // the next file starts.
    output.resetChannels(synth, presets);
}

void PlayerCore::keepPrepared(const std::set<Preset>& presets) {
    const auto [keep, release] = change(m_prepared, presets);
    if (!keep.empty())
        releaseIdleOthers();
    // One at a time, each a job that waits for the others: a Play posted
    // meanwhile waits for one preset at most.
    AudioOutput& output = AudioOutput::instance();
    output.pin({}, letGoPrepared({release.begin(), release.end()}));
    m_prepared = presets;
    // A preset let go of before its job runs is not read in.
    for (const Preset& p : keep)
        output.postLater([core = weak_from_this(), p] {
            const std::shared_ptr<PlayerCore> c = core.lock();
            if (!c || !c->m_prepared.count(p) || !c->m_preparedHeld.insert(p).second)
                return;
            AudioOutput::instance().pin({p}, {});
        });
}

std::vector<AudioOutput::Preset> PlayerCore::letGoPrepared(const std::set<Preset>& presets) {
    std::vector<Preset> held;
    for (const Preset& p : presets)
        if (m_preparedHeld.erase(p))
            held.push_back(p);
    return held;
}

// Before more samples are read in, a player that is silent lets go of its
// presets: the background tune's while the listening series plays its
// anthems. It holds them again at its next Play, before it sounds. The
// presets a silent player keeps for files to come go as well.
void PlayerCore::releaseIdleOthers() {
    AudioOutput& output = AudioOutput::instance();
    for (const std::shared_ptr<PlayerCore>& other : allCores()) {
        if (other.get() == this || (other->m_pinned.empty() && other->m_prepared.empty()))
            continue;
        fluid_synth_t* synth;
        {
            Lock g(other->lock);
            if (other->producing() || other->m_pending)
                continue;
            if (!other->m_presetsHeld && other->m_prepared.empty())
                continue;
            other->m_presetsHeld = false;
            synth = other->m_synth;
        }
        std::vector<Preset> release(other->m_pinned.begin(), other->m_pinned.end());
        const std::vector<Preset> prepared = other->letGoPrepared(other->m_prepared);
        release.insert(release.end(), prepared.begin(), prepared.end());
        output.pin({}, release);
        other->m_pinned.clear();
        other->m_prepared.clear();
        output.resetChannels(synth);
    }
}

// Reads the presets in on the worker, then starts.
void PlayerCore::holdPresetsAgain() {
    if (m_repinPosted)
        return;
    m_repinPosted = true;
    AudioOutput::instance().post([core = shared_from_this()] {
        std::shared_ptr<const Media> m;
        {
            Lock g(core->lock);
            core->m_repinPosted = false;
            if (core->m_presetsHeld || !core->m_media || core->m_media->kind != Media::Midi)
                return;
            m = core->m_media;
        }
        core->preload(m->presets);
        Lock g(core->lock);
        if (core->m_media != m)
            return; // another file came meanwhile: its load holds its presets
        core->m_presetsHeld = true;
        if (core->m_pending) {
            BoostedLock f(fontLock);
            core->start(core->m_pendingSeq);
        }
    });
}

// Renders the silent synth away from the output until its effects have died
// away or it plays again, a few short pieces at a time behind whatever else
// the worker has to do (a new file's loading first). The render-ahead thread
// does not render a synth that is not sounding, and only the worker starts
// one.
void PlayerCore::renderEffectsAway() {
    if (m_effectsPosted)
        return;
    m_effectsPosted = true;
    m_effectsLeft = kEffectsFrames;
    postEffectsPiece();
}

void PlayerCore::postEffectsPiece() {
    AudioOutput::instance().post([core = shared_from_this()] {
        std::vector<float> scratch(2 * kEffectsChunk);
        for (int piece = 0; piece < 8; ++piece) {
            Lock g(core->lock);
            if (core->m_sounding || core->m_pending || !core->m_synth || core->m_effectsLeft <= 0) {
                core->m_effectsPosted = false;
                return;
            }
            {
                BoostedLock f(fontLock);
                fluid_synth_write_float(core->m_synth, kEffectsChunk, scratch.data(), 0, 2, scratch.data(), 1,
                                        2);
            }
            float peak = 0;
            for (float x : scratch)
                peak = std::max(peak, std::abs(x));
            core->m_effectsLeft = peak < kEffectsGone ? 0 : core->m_effectsLeft - kEffectsChunk;
        }
        core->postEffectsPiece();
    });
}

void PlayerCore::dropFluidPlayer() {
    if (!m_fluidPlayer)
        return;
    fluid_player_stop(m_fluidPlayer);
    delete_fluid_player(m_fluidPlayer);
    m_fluidPlayer = nullptr;
}

} // namespace sound
