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
        Lock g(renderLock);
        dropFluidPlayer();
        synth = m_synth;
        m_synth = nullptr;
    }
    AudioOutput& output = AudioOutput::instance();
    output.pin({}, std::vector<Preset>(m_pinned.begin(), m_pinned.end()));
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

// A playback the user interface has since silenced (or replaced) is not
// rendered, even before the worker has cleaned it up.
bool PlayerCore::sounds() const {
    return (m_sounding || m_tail > 0) && current(m_playingSeq);
}

bool PlayerCore::busy() const {
    return sounds() || m_pending;
}

bool PlayerCore::render(float* out, int frames) {
    if (!sounds())
        return false;
    if (m_sounding)
        framesPlayed.fetch_add(frames, std::memory_order_relaxed);
    if (m_media->kind == Media::Midi) {
        fluid_synth_write_float(m_synth, frames, out, 0, 2, out, 1, 2);
        if (m_sounding)
            checkMidiEnd();
        else
            m_tail -= frames;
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

// FluidSynth says "done" seconds after the music ends; the last pass
// reaching the end of the longest track is the real end. The finished MIDI
// player is only stopped here; the worker frees it.
void PlayerCore::checkMidiEnd() {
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
    settle(m_playingSeq, MediaPlayer::Playing, MediaPlayer::Stopped);
}

void PlayerCore::renderPcm(float* out, int frames) {
    const std::vector<std::int16_t>& pcm = m_media->pcm;
    const long long length = m_media->frames;
    const long long end = length * m_playCount;
    constexpr float scale = 1.0f / 32768.0f;
    int f = 0;
    while (f < frames && m_pcmPos < end) {
        const long long at = m_pcmPos % length;
        const int n = int(std::min<long long>(frames - f, std::min(length - at, end - m_pcmPos)));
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
    if (f < frames)
        std::memset(out + 2 * f, 0, std::size_t(frames - f) * 2 * sizeof(float));
    if (m_pcmPos >= end) {
        m_sounding = false;
        settle(m_playingSeq, MediaPlayer::Playing, MediaPlayer::Stopped);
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
        return;
    }
    m_pending = false;
    if (!m_media || (midi && !m_synth)) {
        settle(seq, MediaPlayer::Playing, MediaPlayer::Stopped);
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
}

void PlayerCore::stop(bool letEffectsDie) {
    const bool wasSounding = m_sounding || m_tail > 0;
    dropFluidPlayer();
    if (m_synth)
        fluid_synth_all_sounds_off(m_synth, -1);
    m_sounding = false;
    m_pending = false;
    m_tail = 0;
    if (letEffectsDie && wasSounding && m_synth && m_media && m_media->kind == Media::Midi)
        renderEffectsAway();
}

void PlayerCore::forgetFile() {
    m_media.reset();
    m_loaded = false;
}

void PlayerCore::loaded(unsigned seq, std::shared_ptr<const Media> media) {
    if (media && media->kind == Media::Midi)
        preload(media->presets);
    Lock g(renderLock);
    if (fileSeq != seq)
        return; // another file was assigned meanwhile
    m_media = std::move(media);
    m_loaded = true;
    m_presetsHeld = m_synth != nullptr;
    if (m_pending)
        start(m_pendingSeq);
}

void PlayerCore::synthMade(fluid_synth_t* synth) {
    std::shared_ptr<const Media> media;
    {
        Lock g(renderLock);
        m_synth = synth;
        media = m_media;
    }
    // A file that was loaded before the synth was there: its presets now.
    // Until m_synthReady the player does not render, so the synth is free.
    if (media && media->kind == Media::Midi)
        preload(media->presets);
    Lock g(renderLock);
    m_synthReady = true;
    if (media && m_media == media)
        m_presetsHeld = true;
    if (m_pending)
        start(m_pendingSeq);
}

void PlayerCore::preload(const std::set<Preset>& presets) {
    fluid_synth_t* synth;
    {
        Lock g(renderLock);
        synth = m_synth;
    }
    if (!synth)
        return;
    std::vector<Preset> keep, release;
    std::set_difference(presets.begin(), presets.end(), m_pinned.begin(), m_pinned.end(),
                        std::back_inserter(keep));
    std::set_difference(m_pinned.begin(), m_pinned.end(), presets.begin(), presets.end(),
                        std::back_inserter(release));
    if (!keep.empty())
        releaseIdleOthers();
    AudioOutput& output = AudioOutput::instance();
    output.pin(keep, release);
    m_pinned = presets;
    // The channels let go of the last file's presets here rather than when
    // the next file starts.
    output.resetChannels(synth, presets);
}

// Before more samples are read in, a player that is silent lets go of its
// presets: the background tune's while the listening series plays its
// anthems. It holds them again at its next Play, before it sounds.
void PlayerCore::releaseIdleOthers() {
    AudioOutput& output = AudioOutput::instance();
    for (const std::shared_ptr<PlayerCore>& other : allCores()) {
        if (other.get() == this || other->m_pinned.empty())
            continue;
        fluid_synth_t* synth;
        {
            Lock g(renderLock);
            if (!other->m_presetsHeld || other->busy())
                continue;
            other->m_presetsHeld = false;
            synth = other->m_synth;
        }
        output.pin({}, std::vector<Preset>(other->m_pinned.begin(), other->m_pinned.end()));
        other->m_pinned.clear();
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
            Lock g(renderLock);
            core->m_repinPosted = false;
            if (core->m_presetsHeld || !core->m_media || core->m_media->kind != Media::Midi)
                return;
            m = core->m_media;
        }
        core->preload(m->presets);
        Lock g(renderLock);
        if (core->m_media != m)
            return; // another file came meanwhile: its load holds its presets
        core->m_presetsHeld = true;
        if (core->m_pending)
            core->start(core->m_pendingSeq);
    });
}

// Renders the silent synth away from the output until its effects have died
// away or it plays again, a few short pieces at a time behind whatever else
// the worker has to do (a new file's loading first). The audio thread does
// not render a synth that is not sounding, and only the worker starts one:
// the pieces need the render lock only to look, not while they render.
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
            fluid_synth_t* synth;
            {
                Lock g(renderLock);
                if (core->m_sounding || core->m_pending || !core->m_synth || core->m_effectsLeft <= 0) {
                    core->m_effectsPosted = false;
                    return;
                }
                synth = core->m_synth;
            }
            fluid_synth_write_float(synth, kEffectsChunk, scratch.data(), 0, 2, scratch.data(), 1, 2);
            float peak = 0;
            for (float x : scratch)
                peak = std::max(peak, std::abs(x));
            Lock g(renderLock);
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
