// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiooutput.h"
#include "sound/libraries.h"
#include "sound/mixer.h"

#include <QFileInfo>
#include <QtGlobal>

#include <SDL.h>
#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <malloc.h>
#include <map>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sound {

Mutex renderLock;

namespace {

constexpr int kDeviceFrames = 512;
constexpr int kChunkFrames = 1024;
constexpr std::size_t kMaxSources = 16;
// Silence rendered after the last sound before the output sleeps: enough to
// fill the device's buffers with zeros, so nothing is repeated or cut off.
constexpr int kSilenceBeforeSleep = kSampleRate / 4;

long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// FluidSynth reports every missing preset and file on stderr; the program
// says once why it is silent, so its chatter goes to the debug log only.
void fluidLog(int level, const char* message, void*) {
    if (level <= FLUID_ERR)
        qDebug("fluidsynth: %s", message);
}

QString findSoundfont() {
    const QByteArray fromEnv = qgetenv("SONORIJN_SOUNDFONT");
    QStringList candidates;
    if (!fromEnv.isEmpty())
        candidates << QString::fromLocal8Bit(fromEnv);
    candidates << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    for (const QString& c : candidates) {
        const QFileInfo fi(c);
        if (fi.isFile() && fi.size() > 0)
            return fi.absoluteFilePath();
    }
    return {};
}

} // namespace

struct AudioOutput::Impl {
    // worker queue
    std::thread worker;
    std::mutex jobsLock;
    std::condition_variable jobsChanged;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    bool started = false;

    // device (written on the worker before any source renders)
    std::atomic<SDL_AudioDeviceID> device{0};
    QString driver;
    int frames = 0;

    // soundfont: the worker's
    fluid_settings_t* settings = nullptr;
    QString soundfont;
    bool firstLoadDone = false;
    double loadMs = 0;
    long loadKb = 0;
    // The first synth loads the font and keeps it (that synth outlives its
    // player, should the player go); the other synths add it and remove it
    // again. Whatever touches the font's presets or samples runs under the
    // render lock: the audio thread selects and frees them as synths play.
    fluid_synth_t* keeper = nullptr;
    fluid_sfont_t* font = nullptr;
    int keeperFontId = -1;
    std::map<std::pair<int, int>, int> pins TS_GUARDED_BY(renderLock);
    // Samples were unloaded: their pages go back once the worker has had no
    // job for a while (set by pin(), read by the worker).
    std::atomic<bool> giveBack{false};

    mutable std::mutex reasonLock;
    QString reason;

    // mixing
    std::vector<std::shared_ptr<Source>> sources TS_GUARDED_BY(renderLock);
    std::vector<std::vector<float>> scratch TS_GUARDED_BY(renderLock);
    std::atomic<int> silentFrames{0};  // written by the audio thread
    std::atomic<long long> skipped{0}; // written by the audio thread
    std::atomic<void (*)(std::int64_t)> observer{nullptr};
    // Set once the device runs; a file-writing driver keeps its timeline.
    std::atomic<bool> maySleep{false};
    std::atomic<bool> asleep{false}; // the worker holds SDL's device lock
    float duck = 1.0f;               // audio thread: the others' gain while speech sounds, moved smoothly

    void setReason(const QString& why) {
        {
            std::lock_guard g(reasonLock);
            if (!reason.isEmpty())
                return;
            reason = why;
        }
        qWarning().noquote() << "sound:" << why;
    }
};

AudioOutput& AudioOutput::instance() {
    // Never destroyed: the audio thread may still run while static objects go.
    static AudioOutput* output = new AudioOutput;
    return *output;
}

AudioOutput::AudioOutput() : d(new Impl) {
    Lock g(renderLock);
    d->sources.reserve(kMaxSources);
    d->scratch.reserve(kMaxSources);
}

static void audioCallback(void* user, Uint8* stream, int len);

void AudioOutput::start() {
    {
        std::lock_guard g(d->jobsLock);
        if (d->started)
            return;
        d->started = true;
    }
    d->worker = std::thread([this] {
        using Clock = std::chrono::steady_clock;
        // Since when the worker has had no job and knows of unloaded samples.
        bool quiet = false;
        Clock::time_point quietSince;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock g(d->jobsLock);
                const auto ready = [this] { return d->stopping || !d->jobs.empty(); };
                // While the device runs, look now and then whether it may sleep;
                // and after a second without a job, give back the pages of
                // unloaded samples.
                while (!ready()) {
                    const bool look = !d->asleep && d->maySleep;
                    if (d->giveBack && !quiet) {
                        quiet = true;
                        quietSince = Clock::now();
                    }
                    if (!look && !quiet) {
                        d->jobsChanged.wait(g, [&] { return ready() || d->giveBack; });
                    } else if (!d->jobsChanged.wait_for(g, std::chrono::milliseconds(100), ready)) {
                        const bool due = quiet && Clock::now() - quietSince >= std::chrono::seconds(1);
                        if (due)
                            quiet = false;
                        g.unlock();
                        if (look)
                            sleepIfIdle();
                        if (due && d->giveBack.exchange(false))
                            malloc_trim(0);
                        g.lock();
                    }
                }
                if (d->jobs.empty()) {
                    wakeUp();
                    // SDL keeps per-thread data (its error text) for threads it
                    // did not create; this one must give it back itself.
                    SDL_TLSCleanup();
                    return;
                }
                job = std::move(d->jobs.front());
                d->jobs.pop_front();
                d->busy = true;
            }
            job();
            quiet = false;
            // Woken once there is sound to mix, so that its first period is not spent on silence.
            if (d->asleep && anyBusy())
                wakeUp();
            {
                std::lock_guard g(d->jobsLock);
                d->busy = false;
            }
            d->jobsChanged.notify_all();
        }
    });
    std::atexit([] { AudioOutput::instance().shutdown(); });

    post([this] {
        if (const QString missing = missingLibraries(); !missing.isEmpty())
            d->setReason(QStringLiteral("the sound libraries %1 cannot be opened; no sound").arg(missing));
        fluid_set_log_function(FLUID_PANIC, fluidLog, nullptr);
        fluid_set_log_function(FLUID_ERR, fluidLog, nullptr);
        fluid_set_log_function(FLUID_WARN, fluidLog, nullptr);
        fluid_set_log_function(FLUID_INFO, fluidLog, nullptr);
        fluid_set_log_function(FLUID_DBG, fluidLog, nullptr);

        // The device first: a Play should keep time even while the font loads.
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = kDeviceFrames;
        want.callback = audioCallback;
        want.userdata = this;
        SDL_AudioSpec have{};
        QString failure;
        // SDL would catch SIGINT and SIGTERM for its own event queue, which this
        // program never reads: the program could then not be stopped by them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (!d->device)
                failure = QString::fromUtf8(SDL_GetError());
        } else {
            failure = QString::fromUtf8(SDL_GetError());
        }
        if (!d->device) {
            // No card (or no server): the dummy driver keeps real time, so
            // the players behave just as they would with sound.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
                d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            d->setReason(QStringLiteral("no audio device (%1); playing silently").arg(failure));
        }
        if (d->device) {
            if (const char* name = SDL_GetCurrentAudioDriver())
                d->driver = QString::fromUtf8(name);
            d->frames = have.samples;
            // The disk driver records a timeline (tests read it): its
            // silences are written, not slept through.
            d->maySleep = d->driver != QLatin1String("disk");
            if (d->driver == QLatin1String("dummy"))
                d->setReason(QStringLiteral("the audio driver is \"dummy\"; playing silently"));
            SDL_PauseAudioDevice(d->device, 0);
        } else {
            d->setReason(QStringLiteral("no audio output at all (%1); players keep no time")
                             .arg(QString::fromUtf8(SDL_GetError())));
        }

        d->settings = new_fluid_settings();
        fluid_settings_setnum(d->settings, "synth.sample-rate", kSampleRate);
        // Only the samples of the presets in use are read into memory (a
        // whole General MIDI font is about 150 MB); the players load and pin
        // what a file needs before it plays.
        fluid_settings_setint(d->settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(d->settings, "synth.cpu-cores", 1);
        // 128 voices, not 256: the fullest file (maneschijn.mid) needs 112 at
        // its peak, and each voice takes memory whether it sounds or not.
        fluid_settings_setint(d->settings, "synth.polyphony", 128);
        // FluidSynth's default gain (0.2) leaves General MIDI files far below recorded sound.
        fluid_settings_setnum(d->settings, "synth.gain", 1.0);
        // The MIDI player must advance with the samples we render, not the wall clock.
        fluid_settings_setstr(d->settings, "player.timing-source", "sample");
        // Its reset before a file would select the default presets on the
        // audio thread, reading samples from disk there; the players reset
        // the channels themselves.
        fluid_settings_setint(d->settings, "player.reset-synth", 0);
        d->soundfont = findSoundfont();
        if (d->soundfont.isEmpty())
            d->setReason(QStringLiteral("no General MIDI soundfont found (install fluid-soundfont-gm or set "
                                        "SONORIJN_SOUNDFONT); MIDI files play silently"));
    });
}

void AudioOutput::post(std::function<void()> job) {
    {
        std::lock_guard g(d->jobsLock);
        if (d->stopping)
            return;
        d->jobs.push_back(std::move(job));
    }
    d->jobsChanged.notify_all();
}

bool AudioOutput::waitIdle(int timeoutMs) {
    std::unique_lock g(d->jobsLock);
    return d->jobsChanged.wait_for(g, std::chrono::milliseconds(timeoutMs),
                                   [this] { return d->jobs.empty() && !d->busy; });
}

fluid_synth_t* AudioOutput::newSynth() {
    if (!d->settings)
        return nullptr;
    fluid_synth_t* synth = new_fluid_synth(d->settings);
    if (!synth)
        return nullptr;
    if (!d->firstLoadDone) {
        // The first synth reads the font and keeps it for all later ones.
        d->firstLoadDone = true;
        const auto t0 = std::chrono::steady_clock::now();
        const long kb0 = residentKb();
        if (!d->soundfont.isEmpty()) {
            // No presets selected yet: each file's reset selects what it plays.
            const int id = fluid_synth_sfload(synth, d->soundfont.toLocal8Bit().constData(), 0);
            if (id == FLUID_FAILED) {
                d->setReason(QStringLiteral("the soundfont %1 could not be loaded; MIDI files play silently")
                                 .arg(d->soundfont));
            } else {
                d->keeper = synth;
                d->keeperFontId = id;
                d->font = fluid_synth_get_sfont_by_id(synth, id);
            }
        }
        d->loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        d->loadKb = residentKb() - kb0;
    } else if (d->font) {
        Lock g(renderLock);
        withoutDefaultPresets(d->keeper, [&] { fluid_synth_add_sfont(synth, d->font); });
    }
    return synth;
}

void AudioOutput::deleteSynth(fluid_synth_t* synth) {
    if (!synth)
        return;
    Lock g(renderLock);
    if (synth == d->keeper) {
        // It holds the font the other synths use: it stays, silent.
        resetChannelsLocked(synth, {});
        return;
    }
    // The synth would delete the font with itself.
    if (d->font)
        fluid_synth_remove_sfont(synth, d->font);
    delete_fluid_synth(synth);
}

void AudioOutput::pin(const std::vector<Preset>& keep, const std::vector<Preset>& release) {
    if (!d->font)
        return;
    // One preset at a time: the audio thread plays silence while a preset's
    // samples are read, and gets its turn between them.
    for (const Preset& p : keep) {
        Lock g(renderLock);
        if (d->pins[p]++ > 0)
            continue;
        // A preset the font lacks sounds as its bank's fallback.
        if (fluid_synth_pin_preset(d->keeper, d->keeperFontId, p.first, p.second) != FLUID_OK)
            fluid_synth_pin_preset(d->keeper, d->keeperFontId, p.first == 128 ? 128 : 0,
                                   p.first == 128 ? 0 : p.second);
    }
    bool unloaded = false;
    for (const Preset& p : release) {
        Lock g(renderLock);
        const auto it = d->pins.find(p);
        if (it == d->pins.end() || --it->second > 0)
            continue;
        d->pins.erase(it);
        fluid_synth_unpin_preset(d->keeper, d->keeperFontId, p.first, p.second);
        unloaded = true;
    }
    // A preset's samples are megabytes in blocks of tens of kilobytes, freed
    // among blocks that stay: the heap would keep those pages for the next
    // samples, however long the program then plays nothing new. Given back
    // at once, the next file's samples would fault them in afresh while the
    // render lock is held; so the worker does it when it has been idle a while.
    if (unloaded) {
        d->giveBack = true;
        d->jobsChanged.notify_all();
    }
}

std::vector<AudioOutput::Preset> AudioOutput::pinned() const {
    Lock g(renderLock);
    std::vector<Preset> presets;
    for (const auto& [preset, count] : d->pins)
        presets.push_back(preset);
    return presets;
}

void AudioOutput::resetChannels(fluid_synth_t* synth, const std::set<Preset>& presets) {
    Lock g(renderLock);
    resetChannelsLocked(synth, presets);
}

// A synth that is reset, or gets a font, selects the piano and the standard
// kit on every channel, reading their samples (16 MB) whether a file plays
// them or not. With the font's banks moved out of reach meanwhile it finds
// nothing to select; the files' own program changes select what they play.
// `synth` must hold the font; with the render lock held (the audio thread
// selects presets as the synths play).
void AudioOutput::withoutDefaultPresets(fluid_synth_t* synth, const std::function<void()>& change) {
    const int id = fluid_sfont_get_id(d->font);
    fluid_synth_set_bank_offset(synth, id, kBanksOutOfReach);
    change();
    fluid_synth_set_bank_offset(synth, id, 0);
}

void AudioOutput::resetChannelsLocked(fluid_synth_t* synth, const std::set<Preset>& presets) {
    if (!synth)
        return;
    if (!d->font) {
        fluid_synth_system_reset(synth);
        return;
    }
    withoutDefaultPresets(synth, [synth] { fluid_synth_system_reset(synth); });
    // A file that plays before its first program change gets the defaults,
    // already in memory with its presets.
    const bool piano = presets.count({0, 0}) > 0, kit = presets.count({128, 0}) > 0;
    for (int c = 0; c < 16; ++c)
        if (c == 9 ? kit : piano)
            fluid_synth_program_change(synth, c, 0); // channel 10 takes it from the drum bank
}

void AudioOutput::add(const std::shared_ptr<Source>& source) {
    post([this, source] {
        Lock g(renderLock);
        if (d->sources.size() >= kMaxSources)
            return;
        d->sources.push_back(source);
        d->scratch.emplace_back(kChunkFrames * kChannels);
    });
}

void AudioOutput::remove(const std::shared_ptr<Source>& source) {
    post([this, source] {
        Lock g(renderLock);
        const auto it = std::find(d->sources.begin(), d->sources.end(), source);
        if (it == d->sources.end())
            return;
        d->scratch.erase(d->scratch.begin() + (it - d->sources.begin()));
        d->sources.erase(it);
    });
}

static void audioCallback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<AudioOutput*>(user);
    self->renderInto(reinterpret_cast<float*>(stream), len / int(sizeof(float) * kChannels));
}

void AudioOutput::renderInto(float* out, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto observed = [&] {
        if (auto* observe = d->observer.load(std::memory_order_relaxed))
            observe(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0)
                    .count());
    };
    if (!renderLock.try_lock()) {
        std::memset(out, 0, std::size_t(frames) * kChannels * sizeof(float));
        d->skipped.fetch_add(1, std::memory_order_relaxed);
        observed();
        return;
    }
    const float* inputs[kMaxSources];
    float gains[kMaxSources];
    const std::size_t n = d->sources.size();
    int silent = d->silentFrames.load(std::memory_order_relaxed);
    while (frames > 0) {
        const int chunk = std::min(frames, kChunkFrames);
        bool sounded = false;
        bool speaking = false;
        for (std::size_t i = 0; i < n; ++i) {
            float* buf = d->scratch[i].data();
            inputs[i] = d->sources[i]->render(buf, chunk) ? buf : nullptr;
            gains[i] = d->sources[i]->gain();
            sounded = sounded || inputs[i];
            speaking = speaking || (inputs[i] && d->sources[i]->ducks());
        }
        // Speech turns the music down by 12 dB, in a ramp over the chunk so that nothing clicks.
        const float from = d->duck;
        const float to = speaking ? 0.2512f : 1.0f;
        if (from != 1.0f || to != 1.0f) {
            for (std::size_t i = 0; i < n; ++i) {
                if (!inputs[i] || d->sources[i]->ducks())
                    continue;
                float* buf = d->scratch[i].data();
                for (int f = 0; f < chunk; ++f) {
                    const float g = from + (to - from) * float(f + 1) / float(chunk);
                    buf[2 * f] *= g;
                    buf[2 * f + 1] *= g;
                }
            }
        }
        d->duck = to;
        mix(out, std::size_t(chunk) * kChannels, inputs, gains, n);
        silent = sounded ? 0 : std::min(silent + chunk, kSilenceBeforeSleep);
        out += chunk * kChannels;
        frames -= chunk;
    }
    renderLock.unlock();
    d->silentFrames.store(silent, std::memory_order_relaxed);
    observed();
}

// On the worker: with a quarter of a second of silence behind it and nothing
// about to sound, SDL's thread is parked on its own device lock, which the
// worker holds until its next job. A silent program then uses no processor
// time, and the callback itself never waits.
void AudioOutput::sleepIfIdle() {
    const SDL_AudioDeviceID device = d->device;
    if (d->asleep || !d->maySleep || !device || d->silentFrames.load() < kSilenceBeforeSleep)
        return;
    if (anyBusy())
        return;
    SDL_LockAudioDevice(device);
    d->asleep = true;
}

bool AudioOutput::anyBusy() {
    Lock g(renderLock);
    for (const std::shared_ptr<Source>& s : d->sources)
        if (s->busy())
            return true;
    return false;
}

// On the worker, once a source is busy (and before it ends).
void AudioOutput::wakeUp() {
    if (!d->asleep)
        return;
    d->silentFrames = 0;
    d->asleep = false;
    SDL_UnlockAudioDevice(d->device);
}

bool AudioOutput::asleep() const {
    return d->asleep;
}
long long AudioOutput::skippedPeriods() const {
    return d->skipped.load();
}
void AudioOutput::setCallbackObserver(void (*observe)(std::int64_t)) {
    d->observer = observe;
}

QString AudioOutput::whySilent() const {
    std::lock_guard g(d->reasonLock);
    return d->reason;
}

QString AudioOutput::soundfontPath() const {
    return d->soundfont;
}
QString AudioOutput::driverName() const {
    return d->driver;
}
int AudioOutput::bufferFrames() const {
    return d->frames;
}
double AudioOutput::soundfontLoadMs() const {
    return d->loadMs;
}
long AudioOutput::soundfontMemoryKb() const {
    return d->loadKb;
}

void AudioOutput::shutdown() {
    {
        std::lock_guard g(d->jobsLock);
        if (!d->started || d->stopping)
            return;
        d->stopping = true;
        d->jobs.clear();
    }
    d->jobsChanged.notify_all();
    if (d->worker.joinable())
        d->worker.join(); // lets go of a sleeping device first
    if (const SDL_AudioDeviceID device = d->device.exchange(0))
        SDL_CloseAudioDevice(device); // waits for the callback to finish
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace sound
