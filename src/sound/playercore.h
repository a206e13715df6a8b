// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real-time core of a player: what the render-ahead thread renders into
// the player's ring, what the audio thread takes from it, and the worker's
// changes. See audiooutput.h for the threading model.
#include "sound/audiooutput.h"
#include "sound/media.h"
#include "sound/mediaplayer.h"

#include <array>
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

    // The playback state, shared by the worker and the render-ahead thread.
    Mutex lock;

    // --- Audio thread: takes the rendered blocks of the current command.
    float gain() const override { return m_gain; }
    bool busy() const override TS_REQUIRES(mixLock);
    bool render(float* out, int frames) override TS_REQUIRES(mixLock);

    // --- Render-ahead thread.
    Again renderAhead() override TS_EXCLUDES(lock, fontLock);

    // --- Worker.
    // Starts the file for the Play numbered `seq`, or keeps it pending until
    // the file, the synth and its presets are there.
    void start(unsigned seq) TS_REQUIRES(lock, fontLock);
    // `letEffectsDie`: a synth cut off while it sounds keeps its reverb and
    // chorus ringing inside, frozen until it renders again; at the next Play
    // the last file's echo would come first. The worker renders it away.
    void stop(bool letEffectsDie = true) TS_REQUIRES(lock, fontLock);
    // Keeps in memory the samples of the presets a file needs, so that none
    // is read from disk while it renders. Runs while this player is silent:
    // its synth is then not rendered.
    void preload(const std::set<AudioOutput::Preset>& presets) TS_EXCLUDES(lock, fontLock);
    // Keeps `presets` in memory besides the file's own until the next call:
    // the files a screen is about to play.
    void keepPrepared(const std::set<AudioOutput::Preset>& presets) TS_EXCLUDES(lock, fontLock);
    // A new file was read (or failed, `media` null) for the file command `seq`.
    void loaded(unsigned seq, std::shared_ptr<const Media> media) TS_EXCLUDES(lock, fontLock);
    // The synth was made (on the worker, null without a soundfont).
    void synthMade(fluid_synth_t* synth) TS_EXCLUDES(lock, fontLock);
    bool hasSynth() TS_EXCLUDES(lock);
    void forgetFile() TS_REQUIRES(lock);

  private:
    static constexpr int kBlockFrames = 1024;
    static constexpr int kRingBlocks = 32;
    static constexpr int kAheadBlocks = 24; // about half a second
    static constexpr int kBlocksAtOnce = 3; // then the next player's turn
    static constexpr int kLowBlocks = 8;    // below this (170 ms), at once again
    struct Block {
        std::array<float, kBlockFrames * 2> data;
        int frames = 0;
        unsigned seq = 0;    // the Play it was rendered for
        bool counts = false; // part of the file's passes, not of the notes ringing after
        bool ends = false;   // the file's end: the player stops once it is heard
    };

    bool renderBlock() TS_EXCLUDES(lock, fontLock);
    void renderMidi(Block& b) TS_REQUIRES(lock, fontLock);
    void renderPcm(Block& b) TS_REQUIRES(lock);
    bool producing() const TS_REQUIRES(lock);
    void publish() TS_REQUIRES(lock);
    void releaseIdleOthers() TS_EXCLUDES(lock, fontLock);
    void holdPresetsAgain() TS_REQUIRES(lock);
    void renderEffectsAway() TS_REQUIRES(lock);
    void postEffectsPiece();
    void dropFluidPlayer() TS_REQUIRES(lock, fontLock);

    const int m_playCount;
    const float m_gain;
    std::atomic<std::uint64_t> m_word{MediaPlayer::Stopped};

    std::set<AudioOutput::Preset> m_pinned;   // worker only
    std::set<AudioOutput::Preset> m_prepared; // worker only
    // Of m_prepared, those whose samples have been read in (worker only):
    // only these are let go, so that a preset read in late is not left held
    // and another player's is not let go.
    std::set<AudioOutput::Preset> m_preparedHeld;
    std::vector<AudioOutput::Preset> letGoPrepared(const std::set<AudioOutput::Preset>& presets);

    // The ring: the render-ahead thread (or the worker, both under `lock`)
    // writes, the audio thread reads.
    std::array<Block, kRingBlocks> m_ring;
    std::atomic<std::uint32_t> m_written{0};
    std::atomic<std::uint32_t> m_read{0};
    int m_position = 0;      // audio thread: frames taken from the block at m_read
    unsigned m_heardSeq = 0; // audio thread: the Play whose first block was heard
    // The Play the render-ahead thread still renders for (0: none), and
    // whether a Play waits for its file: for busy() without a lock.
    std::atomic<unsigned> m_producingSeq{0};
    std::atomic<bool> m_waiting{false};

    fluid_synth_t* m_synth TS_GUARDED_BY(lock) = nullptr;
    bool m_synthReady TS_GUARDED_BY(lock) = false;
    std::shared_ptr<const Media> m_media TS_GUARDED_BY(lock);
    bool m_loaded TS_GUARDED_BY(lock) = false;
    bool m_presetsHeld TS_GUARDED_BY(lock) = false;
    bool m_pending TS_GUARDED_BY(lock) = false;
    unsigned m_pendingSeq TS_GUARDED_BY(lock) = 0;
    bool m_repinPosted TS_GUARDED_BY(lock) = false;
    int m_effectsLeft TS_GUARDED_BY(lock) = 0;
    bool m_effectsPosted TS_GUARDED_BY(lock) = false;

    fluid_player_t* m_fluidPlayer TS_GUARDED_BY(lock) = nullptr;
    unsigned m_playingSeq TS_GUARDED_BY(lock) = 0; // the Play now rendered
    bool m_sounding TS_GUARDED_BY(lock) = false;
    int m_tail TS_GUARDED_BY(lock) = 0;
    int m_passes TS_GUARDED_BY(lock) = 0;
    int m_lastTick TS_GUARDED_BY(lock) = -1;
    long long m_pcmPos TS_GUARDED_BY(lock) = 0;
};

} // namespace sound
