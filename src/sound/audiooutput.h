// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Threading model of the sound module.
//
// Four kinds of thread touch it:
// - The user interface thread calls Player's setFileName, play, silence,
//   prepareFiles and playState, and muziek::*. It takes no lock of the
//   module and never waits for a file, a synth or a sample: each call
//   changes the player's command word (an atomic: command number and play
//   state) and posts the slow part to the worker. It may also post() and
//   read the atomics of AudioOutput.
// - The worker thread (one, AudioOutput's) does everything slow and owns its
//   results: opening the device, loading the soundfont, making synths,
//   reading and decoding files, keeping presets' samples in memory (read
//   into the page cache first, without a lock), starting and stopping a
//   player, and putting the idle device to sleep. It holds a player's own
//   lock and the font lock only for short changes.
// - The render-ahead thread (one, AudioOutput's) renders every sounding
//   player some half a second ahead into that player's ring of blocks: PCM under the
//   player's lock, MIDI under the font lock as well, one block at a time.
//   It only tries the font lock and leaves it to a waiting worker, so a
//   player whose font is busy waits a turn while the others go on; the ring
//   bridges the wait. It sleeps while nothing sounds.
// - The audio thread (SDL's) runs renderInto: it copies what the rings hold
//   and mixes it. It takes no lock but a try of the mix lock (held by the
//   worker only while it adds or removes a source; such a period plays as
//   silence and is counted in skippedPeriods). It never waits, allocates,
//   reads files or logs. Blocks carry the command they were rendered for,
//   and a block whose command has moved on is dropped, so a Silence is heard
//   at once; a player that has begun to sound and finds nothing ready is a
//   gap, counted in gapPeriods.
// Idle: after a quarter of a second of silence with nothing busy, the worker
// holds SDL's device lock, so that SDL's thread sleeps outside our callback;
// the worker lets go after a job that leaves a source busy.
#include "sound/threads.h"

#include <QString>

#include <atomic>
#include <cstdint>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

typedef struct _fluid_synth_t fluid_synth_t;

namespace sound {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

// Something the output mixes: one per player. render() runs on the audio
// thread with the mix lock held and only takes what is ready; it returns
// false when it adds nothing. busy() (also under the mix lock, on any
// thread) is true while the source sounds or is about to.
class Source {
  public:
    virtual ~Source() = default;
    virtual bool render(float* stereo, int frames) TS_REQUIRES(mixLock) = 0;
    virtual float gain() const = 0;
    virtual bool busy() const TS_REQUIRES(mixLock) = 0;
    // While a source that ducks sounds, the others are turned down by 12 dB.
    virtual bool ducks() const { return false; }
    // On the render-ahead thread: prepares what render() will take, and
    // says when it wants to be called again.
    enum class Again { Never, Soon, AtOnce };
    virtual Again renderAhead() { return Again::Never; }
};

// The one audio device of the program (F32, stereo, 48 kHz), kept open for
// the whole run, plus a worker thread for everything slow: opening the
// device, loading the soundfont, decoding files.
class AudioOutput {
  public:
    static AudioOutput& instance();

    // Opens the device and finds the soundfont on the worker. Idempotent; returns at once.
    void start();

    // Adds or removes a source to mix, on the worker (any thread may call).
    void add(const std::shared_ptr<Source>& source);
    void remove(const std::shared_ptr<Source>& source);

    // Runs `job` on the worker thread, after every job posted before it.
    void post(std::function<void()> job);
    // Runs `job` on the worker once no job of post() waits: preparation that
    // must not hold up a Play.
    void postLater(std::function<void()> job);
    // The render-ahead thread looks at the sources now (a source began to sound).
    void wakeRenderer();

    // Waits until the worker has nothing left to do (tests and measurements only).
    bool waitIdle(int timeoutMs);

    // A synth at the device rate with the soundfont (or none when there is
    // no soundfont). Every synth shares one loaded font: it is read once, and
    // its presets' structures (some 12 MB) are held once. Called on the
    // worker; give the synth back with deleteSynth.
    fluid_synth_t* newSynth() TS_EXCLUDES(fontLock);
    void deleteSynth(fluid_synth_t* synth) TS_EXCLUDES(fontLock);

    // A General MIDI preset: bank (128 for the drum kits) and program.
    using Preset = std::pair<int, int>;
    // Keeps the samples of `keep` in memory and lets go of those of `release`
    // (counted: a preset two players keep stays until both release it). Reads
    // samples from disk: call on the worker.
    void pin(const std::vector<Preset>& keep, const std::vector<Preset>& release) TS_EXCLUDES(fontLock);
    // The presets kept in memory now (tests and measurements).
    std::vector<Preset> pinned() const TS_EXCLUDES(fontLock);
    // Back to General MIDI defaults on every channel, so that the presets the
    // synth's channels held can be let go. A channel gets its default preset
    // (piano, or the standard kit on channel 10) only when `presets` holds it:
    // a file that never plays the piano does not keep it in memory. Call on
    // the worker while the synth's player is silent.
    void resetChannels(fluid_synth_t* synth, const std::set<Preset>& presets = {}) TS_EXCLUDES(fontLock);
    // The same with the font lock held; selects only presets kept in
    // memory, so it reads nothing from disk.
    void resetChannelsLocked(fluid_synth_t* synth, const std::set<Preset>& presets) TS_REQUIRES(fontLock);

    // One line saying why there is no sound, or empty.
    QString whySilent() const;
    QString soundfontPath() const;
    QString driverName() const;
    int bufferFrames() const;

    // The first soundfont load: milliseconds and resident memory it added (kB).
    double soundfontLoadMs() const;
    long soundfontMemoryKb() const;

    // Stops the device and the worker; the program is ending.
    void shutdown();

    // The audio callback: mixes every source into `frames` stereo frames, or
    // silence when the worker holds the mix lock. Never waits.
    void renderInto(float* out, int frames) TS_EXCLUDES(mixLock);

    // True while the output sleeps for want of sound (measurements and tests).
    bool asleep() const;
    // Periods played as silence because the mix lock was taken.
    long long skippedPeriods() const;
    // Periods in which a player that had begun to sound found nothing
    // rendered (the render-ahead thread fell behind); counted by the players.
    long long gapPeriods() const;
    void countGap();
    // True when the render-ahead thread got a place ahead of ordinary threads.
    bool rendererRaised() const;
    // Called at the end of every callback with its duration (measurements):
    // must not wait or allocate. Null to stop.
    void setCallbackObserver(void (*observe)(std::int64_t ns));

  private:
    AudioOutput();
    void withoutDefaultPresets(fluid_synth_t* synth, const std::function<void()>& change)
        TS_REQUIRES(fontLock);
    void sleepIfIdle();
    void wakeUp();
    bool anyBusy() TS_EXCLUDES(mixLock);
    void renderAheadLoop();
    void enqueue(std::function<void()> job, bool later);
    static constexpr int kBanksOutOfReach = 1 << 13;
    struct Impl;
    Impl* d;
};

} // namespace sound
