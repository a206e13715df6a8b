#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

typedef struct _fluid_synth_t fluid_synth_t;

namespace sound {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

// Something the output mixes: one per player. render() runs on the audio
// thread with the output's lock held; it returns false when it adds nothing.
class Source {
public:
    virtual ~Source() = default;
    virtual bool render(float* stereo, int frames) = 0;
    virtual float gain() const = 0;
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

    // A synth at the device rate with the soundfont loaded (or none when
    // there is no soundfont). Called on the worker; the caller owns it.
    fluid_synth_t* newSynth();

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
    void renderInto(float* out, int frames);

private:
    AudioOutput();
    struct Impl;
    Impl* d;
    std::mutex m_lock;
};

} // namespace sound
