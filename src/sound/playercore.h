// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real-time core of a player: what the audio thread renders, and the
// worker's changes to it. See audiooutput.h for the threading model.
#include "sound/audiooutput.h"
#include "sound/media.h"
#include "sound/mediaplayer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>

typedef struct _fluid_player_t fluid_player_t;

namespace sound {

class PlayerCore;
// Known to every player, so that one reading in presets can make room.
void registerCore(const std::shared_ptr<PlayerCore>& core);

class PlayerCore : public Source, public std::enable_shared_from_this<PlayerCore> {
  public:
    PlayerCore(int playCount, int volume);
    ~PlayerCore() override;

    // --- Any thread: the command word. The user interface numbers each of
    // its commands and sets the state the command leaves; the worker and the
    // audio thread only move a state on (Playing to Stopped) for the command
    // they serve, so a later command is never overwritten.
    unsigned command(int state);
    bool settle(unsigned seq, int from, int to);
    bool current(unsigned seq) const { return unsigned(m_word.load() >> 8) == seq; }
    int state() const { return int(m_word.load() & 0xff); }

    std::atomic<unsigned> fileSeq{0}; // the command that assigned the last file
    std::atomic<std::int64_t> playNs{0};
    std::atomic<std::int64_t> firstSoundNs{0};
    std::atomic<long long> framesPlayed{0};

    // --- Audio thread.
    float gain() const override { return m_gain; }
    bool busy() const override TS_REQUIRES(renderLock);
    bool render(float* out, int frames) override TS_REQUIRES(renderLock);

    // --- Worker.
    // Starts the file for the Play numbered `seq`, or keeps it pending until
    // the file, the synth and its presets are there.
    void start(unsigned seq) TS_REQUIRES(renderLock);
    // `letEffectsDie`: a synth cut off while it sounds keeps its reverb and
    // chorus ringing inside, frozen until it renders again; at the next Play
    // the last file's echo would come first. The worker renders it away.
    void stop(bool letEffectsDie = true) TS_REQUIRES(renderLock);
    // Keeps in memory the samples of the presets a file needs, so that none
    // is read from disk on the audio thread when a note first sounds. Runs
    // while this player is silent: its synth is then not rendered.
    void preload(const std::set<AudioOutput::Preset>& presets) TS_EXCLUDES(renderLock);
    // A new file was read (or failed, `media` null) for the file command `seq`.
    void loaded(unsigned seq, std::shared_ptr<const Media> media) TS_EXCLUDES(renderLock);
    // The synth was made (on the worker, null without a soundfont).
    void synthMade(fluid_synth_t* synth) TS_EXCLUDES(renderLock);
    void forgetFile() TS_REQUIRES(renderLock);

  private:
    void releaseIdleOthers() TS_EXCLUDES(renderLock);
    void holdPresetsAgain() TS_REQUIRES(renderLock);
    void renderEffectsAway() TS_REQUIRES(renderLock);
    void postEffectsPiece();
    void dropFluidPlayer() TS_REQUIRES(renderLock);
    void checkMidiEnd() TS_REQUIRES(renderLock);
    void renderPcm(float* out, int frames) TS_REQUIRES(renderLock);
    bool sounds() const TS_REQUIRES(renderLock);

    const int m_playCount;
    const float m_gain;
    std::atomic<std::uint64_t> m_word{MediaPlayer::Stopped};

    std::set<AudioOutput::Preset> m_pinned; // worker only

    fluid_synth_t* m_synth TS_GUARDED_BY(renderLock) = nullptr;
    bool m_synthReady TS_GUARDED_BY(renderLock) = false;
    std::shared_ptr<const Media> m_media TS_GUARDED_BY(renderLock);
    bool m_loaded TS_GUARDED_BY(renderLock) = false;
    bool m_presetsHeld TS_GUARDED_BY(renderLock) = false;
    bool m_pending TS_GUARDED_BY(renderLock) = false;
    unsigned m_pendingSeq TS_GUARDED_BY(renderLock) = 0;
    bool m_repinPosted TS_GUARDED_BY(renderLock) = false;
    int m_effectsLeft TS_GUARDED_BY(renderLock) = 0;
    bool m_effectsPosted TS_GUARDED_BY(renderLock) = false;

    fluid_player_t* m_fluidPlayer TS_GUARDED_BY(renderLock) = nullptr;
    unsigned m_playingSeq TS_GUARDED_BY(renderLock) = 0; // the Play now sounding
    bool m_sounding TS_GUARDED_BY(renderLock) = false;
    int m_tail TS_GUARDED_BY(renderLock) = 0;
    int m_passes TS_GUARDED_BY(renderLock) = 0;
    int m_lastTick TS_GUARDED_BY(renderLock) = -1;
    long long m_pcmPos TS_GUARDED_BY(renderLock) = 0;
};

} // namespace sound
