#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <set>
#include <vector>

typedef struct _fluid_synth_t fluid_synth_t;

namespace sound {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

// Something the output mixes: one per player. render() runs on the audio
// thread with the output's lock held; it returns false when it adds nothing.
// busy() (also under the lock) is true while the source sounds or is about to.
class Source {
public:
    virtual ~Source() = default;
    virtual bool render(float* stereo, int frames) = 0;
    virtual float gain() const = 0;
    virtual bool busy() const = 0;
    // While a source that ducks sounds, the others are turned down by 12 dB.
    virtual bool ducks() const { return false; }
};

// The one audio device of the program (F32, stereo, 48 kHz), kept open for
// the whole run, plus a worker thread for everything slow: opening the
// device, loading the soundfont, decoding files.
class AudioOutput {
public:
    static AudioOutput& instance();

    // Opens the device and finds the soundfont on the worker. Idempotent; returns at once.
    void start();

    // Guards every source and every FluidSynth player: the audio callback holds it while mixing.
    std::mutex& lock() { return m_lock; }

    void add(const std::shared_ptr<Source>& source);
    void remove(const std::shared_ptr<Source>& source);

    // Runs `job` on the worker thread, after every job posted before it.
    void post(std::function<void()> job);

    // Waits until the worker has nothing left to do (tests and measurements only).
    bool waitIdle(int timeoutMs);

    // A synth at the device rate with the soundfont (or none when there is
    // no soundfont). Every synth shares one loaded font: it is read once, and
    // its presets' structures (some 12 MB) are held once. Called on the
    // worker; give the synth back with deleteSynth.
    fluid_synth_t* newSynth();
    void deleteSynth(fluid_synth_t* synth);

    // A General MIDI preset: bank (128 for the drum kits) and program.
    using Preset = std::pair<int, int>;
    // Keeps the samples of `keep` in memory and lets go of those of `release`
    // (counted: a preset two players keep stays until both release it). Reads
    // samples from disk: call on the worker.
    void pin(const std::vector<Preset>& keep, const std::vector<Preset>& release);
    // The presets kept in memory now (tests and measurements).
    std::vector<Preset> pinned() const;
    // Back to General MIDI defaults on every channel, so that the presets the
    // synth's channels held can be let go. A channel gets its default preset
    // (piano, or the standard kit on channel 10) only when `presets` holds it:
    // a file that never plays the piano does not keep it in memory. Call on
    // the worker while the synth's player is silent.
    void resetChannels(fluid_synth_t* synth, const std::set<Preset>& presets = {});
    // The same with lock() held; selects only presets kept in memory, so it
    // reads nothing from disk.
    void resetChannelsLocked(fluid_synth_t* synth, const std::set<Preset>& presets);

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

    // The audio callback: mixes every source into `frames` stereo frames.
    // After a quarter of a second with nothing to mix it waits, inside the
    // callback, until a source is busy again: the device stays open but its
    // thread sleeps, so a silent program uses no processor time.
    void renderInto(float* out, int frames);

    // A source has become busy: ends the output's sleep. Call with lock() held.
    void wake();
    // True while the output sleeps for want of sound (measurements and tests).
    bool asleep() const;

private:
    AudioOutput();
    void withoutDefaultPresets(fluid_synth_t* synth, const std::function<void()>& change);
    static constexpr int kBanksOutOfReach = 1 << 13;
    struct Impl;
    Impl* d;
    mutable std::mutex m_lock;
};

} // namespace sound
