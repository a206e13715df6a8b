// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiooutput.h"
#include "sound/mixer.h"

#include <QFileInfo>
#include <QtGlobal>

#include <SDL.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sound {

Mutex mixLock;
Mutex fontLock;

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

// Where in the soundfont file each preset's samples lie, so that the worker
// can read them into the page cache before it takes the font lock: keeping a
// preset in memory is then a copy, not a wait for the disk.
class FontIndex {
  public:
    // Reads the preset, instrument and sample tables of a SoundFont 2 file.
    void read(const QString& path) {
        m_path = QFile::encodeName(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray head = f.read(12);
        if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk")
            return;
        qint64 samples = -1;
        QByteArray pdta;
        while (!f.atEnd()) {
            const QByteArray c = f.read(12);
            if (c.size() < 8)
                break;
            const quint32 size = u32(c, 4);
            const qint64 body = f.pos() - (c.size() - 8);
            if (c.startsWith("LIST") && c.size() == 12 && c.mid(8, 4) == "sdta") {
                // Its first sub-chunk is the 16-bit samples.
                const QByteArray sub = f.read(8);
                if (sub.startsWith("smpl"))
                    samples = f.pos();
            } else if (c.startsWith("LIST") && c.size() == 12 && c.mid(8, 4) == "pdta") {
                pdta = f.read(qint64(size) - 4);
            }
            if (!f.seek(body + size + (size & 1)))
                break;
        }
        if (samples >= 0 && !pdta.isEmpty())
            index(pdta, samples);
    }

    // Reads the samples of `preset` (or of the preset that stands in for it)
    // into the page cache.
    void preRead(const AudioOutput::Preset& preset) const {
        auto it = m_ranges.find(preset);
        if (it == m_ranges.end())
            it = m_ranges.find(preset.first == 128 ? AudioOutput::Preset{128, 0}
                                                   : AudioOutput::Preset{0, preset.second});
        if (it == m_ranges.end())
            return;
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // A buffer of the call's own: a static one would be destroyed at exit
        // while the worker may still be reading, before the output shuts down.
        std::vector<char> buffer(1 << 16);
        for (const auto& [from, length] : it->second)
            for (qint64 at = 0; at < length;) {
                const ssize_t got =
                    ::pread(fd, buffer.data(),
                            std::size_t(std::min<qint64>(length - at, qint64(buffer.size()))), from + at);
                if (got <= 0)
                    break;
                at += got;
            }
        ::close(fd);
    }

  private:
    static quint32 u32(const QByteArray& b, qint64 at) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    static int u16(const QByteArray& b, qint64 at) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
        return p[0] | p[1] << 8;
    }

    void index(const QByteArray& pdta, qint64 samples) {
        std::map<QByteArray, QByteArray> t;
        for (qint64 at = 0; at + 8 <= pdta.size();) {
            const quint32 size = u32(pdta, at + 4);
            t[pdta.mid(at, 4)] = pdta.mid(at + 8, size);
            at += 8 + qint64(size) + (size & 1);
        }
        const QByteArray &phdr = t["phdr"], &pbag = t["pbag"], &pgen = t["pgen"], &inst = t["inst"],
                         &ibag = t["ibag"], &igen = t["igen"], &shdr = t["shdr"];
        // Each table ends in a terminal record, whose index bounds the last real one.
        const auto count = [](const QByteArray& b, int size) { return int(b.size() / size); };
        const int presets = count(phdr, 38), instruments = count(inst, 22), sampleCount = count(shdr, 46);
        const int pbags = count(pbag, 4), pgens = count(pgen, 4), ibags = count(ibag, 4),
                  igens = count(igen, 4);
        // The byte ranges of an instrument's samples.
        std::map<int, std::vector<std::pair<qint64, qint64>>> ofInstrument;
        const auto instrumentRanges = [&](int i) -> const std::vector<std::pair<qint64, qint64>>& {
            auto [it, fresh] = ofInstrument.try_emplace(i);
            if (!fresh || i + 1 >= instruments)
                return it->second;
            for (int b = u16(inst, 22 * i + 20); b < u16(inst, 22 * (i + 1) + 20) && b + 1 < ibags; ++b)
                for (int g = u16(ibag, 4 * b); g < u16(ibag, 4 * (b + 1)) && g < igens; ++g) {
                    const int s = u16(igen, 4 * g + 2);
                    if (u16(igen, 4 * g) != 53 || s + 1 >= sampleCount) // 53: the zone's sample
                        continue;
                    const qint64 start = u32(shdr, 46 * s + 20), end = u32(shdr, 46 * s + 24);
                    // 46 zero samples follow each one; FluidSynth reads them too.
                    if (end > start)
                        it->second.emplace_back(samples + 2 * start, 2 * (end - start + 46));
                }
            return it->second;
        };
        for (int p = 0; p + 1 < presets; ++p) {
            auto& ranges = m_ranges[{u16(phdr, 38 * p + 22), u16(phdr, 38 * p + 20)}];
            for (int b = u16(phdr, 38 * p + 24); b < u16(phdr, 38 * (p + 1) + 24) && b + 1 < pbags; ++b)
                for (int g = u16(pbag, 4 * b); g < u16(pbag, 4 * (b + 1)) && g < pgens; ++g)
                    if (u16(pgen, 4 * g) == 41) { // 41: the zone's instrument
                        const auto& r = instrumentRanges(u16(pgen, 4 * g + 2));
                        ranges.insert(ranges.end(), r.begin(), r.end());
                    }
            std::sort(ranges.begin(), ranges.end());
            ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
        }
    }

    QByteArray m_path;
    std::map<AudioOutput::Preset, std::vector<std::pair<qint64, qint64>>> m_ranges;
};

// The render-ahead thread asks the system for a place ahead of ordinary
// threads, as SDL does for its audio thread; without the right to, it stays
// where it is.
constexpr int kRaisedNice = -10;
bool raisePriority() {
    return ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), kRaisedNice) == 0;
}

} // namespace

BoostedLock::BoostedLock(Mutex& mutex) : m_mutex(mutex) {
    const id_t self = id_t(::syscall(SYS_gettid));
    errno = 0;
    m_nice = ::getpriority(PRIO_PROCESS, self);
    m_raised = errno == 0 && m_nice > kRaisedNice && ::setpriority(PRIO_PROCESS, self, kRaisedNice) == 0;
    mutex.lock();
}

BoostedLock::~BoostedLock() {
    m_mutex.unlock();
    if (m_raised)
        ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), m_nice);
}

struct AudioOutput::Impl {
    // worker queue
    std::thread worker;
    std::mutex jobsLock;
    std::condition_variable jobsChanged;
    std::deque<std::function<void()>> jobs;
    std::deque<std::function<void()>> laterJobs;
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
    std::map<std::pair<int, int>, int> pins TS_GUARDED_BY(fontLock);
    FontIndex fontIndex; // the worker's
    bool fontIndexRead = false;
    // Samples were unloaded: their pages go back once the worker has had no
    // job for a while (set by pin(), read by the worker).
    std::atomic<bool> giveBack{false};

    mutable std::mutex reasonLock;
    QString reason;

    // mixing
    std::vector<std::shared_ptr<Source>> sources TS_GUARDED_BY(mixLock);
    std::vector<std::vector<float>> scratch TS_GUARDED_BY(mixLock);
    std::atomic<int> silentFrames{0};  // written by the audio thread
    std::atomic<long long> skipped{0}; // written by the audio thread
    std::atomic<long long> gaps{0};    // written by the audio thread

    // rendering ahead: the renderer's own copy of the sources
    std::thread renderer;
    std::mutex rendererLock;
    std::condition_variable rendererWake;
    std::vector<std::shared_ptr<Source>> ahead; // under rendererLock
    bool rendererWoken = false;                 // under rendererLock
    bool rendererStopping = false;              // under rendererLock
    std::atomic<bool> rendererRaised{false};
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
    Lock g(mixLock);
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
                const auto ready = [this] {
                    return d->stopping || !d->jobs.empty() || !d->laterJobs.empty();
                };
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
                if (d->stopping) {
                    wakeUp();
                    // SDL keeps per-thread data (its error text) for threads it
                    // did not create; this one must give it back itself.
                    SDL_TLSCleanup();
                    return;
                }
                auto& queue = d->jobs.empty() ? d->laterJobs : d->jobs;
                job = std::move(queue.front());
                queue.pop_front();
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
    d->renderer = std::thread([this] { renderAheadLoop(); });
    std::atexit([] { AudioOutput::instance().shutdown(); });

    post([this] {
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
        // Samples are not locked into memory: mlock would make each preset
        // kept in memory slower (the render-ahead thread waits for it), and a
        // sample paged out is bridged by the ring all the same.
        fluid_settings_setint(d->settings, "synth.lock-memory", 0);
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
    enqueue(std::move(job), false);
}

void AudioOutput::postLater(std::function<void()> job) {
    enqueue(std::move(job), true);
}

void AudioOutput::enqueue(std::function<void()> job, bool later) {
    {
        std::lock_guard g(d->jobsLock);
        if (d->stopping)
            return;
        (later ? d->laterJobs : d->jobs).push_back(std::move(job));
    }
    d->jobsChanged.notify_all();
}

bool AudioOutput::waitIdle(int timeoutMs) {
    std::unique_lock g(d->jobsLock);
    return d->jobsChanged.wait_for(g, std::chrono::milliseconds(timeoutMs),
                                   [this] { return d->jobs.empty() && d->laterJobs.empty() && !d->busy; });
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
        BoostedLock g(fontLock);
        withoutDefaultPresets(d->keeper, [&] { fluid_synth_add_sfont(synth, d->font); });
    }
    return synth;
}

void AudioOutput::deleteSynth(fluid_synth_t* synth) {
    if (!synth)
        return;
    BoostedLock g(fontLock);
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
    if (!d->fontIndexRead) {
        d->fontIndexRead = true;
        d->fontIndex.read(d->soundfont);
    }
    // One preset at a time, its samples in the page cache first: the font
    // lock is held for a copy, and the render-ahead thread gets its turn
    // between presets.
    for (const Preset& p : keep) {
        {
            BoostedLock g(fontLock);
            if (d->pins.count(p)) {
                ++d->pins[p];
                continue;
            }
        }
        d->fontIndex.preRead(p);
        BoostedLock g(fontLock);
        if (d->pins[p]++ > 0)
            continue;
        // A preset the font lacks sounds as its bank's fallback.
        if (fluid_synth_pin_preset(d->keeper, d->keeperFontId, p.first, p.second) != FLUID_OK)
            fluid_synth_pin_preset(d->keeper, d->keeperFontId, p.first == 128 ? 128 : 0,
                                   p.first == 128 ? 0 : p.second);
    }
    bool unloaded = false;
    for (const Preset& p : release) {
        BoostedLock g(fontLock);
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
    Lock g(fontLock);
    std::vector<Preset> presets;
    for (const auto& [preset, count] : d->pins)
        presets.push_back(preset);
    return presets;
}

void AudioOutput::resetChannels(fluid_synth_t* synth, const std::set<Preset>& presets) {
    BoostedLock g(fontLock);
    resetChannelsLocked(synth, presets);
}

// A synth that is reset, or gets a font, selects the piano and the standard
// kit on every channel, reading their samples (16 MB) whether a file plays
// them or not. With the font's banks moved out of reach meanwhile it finds
// nothing to select; the files' own program changes select what they play.
// `synth` must hold the font; with the font lock held (the render-ahead
// thread selects presets as the synths play).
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
        std::vector<float> buffer(kChunkFrames * kChannels);
        {
            Lock g(mixLock);
            if (d->sources.size() >= kMaxSources)
                return;
            d->sources.push_back(source);
            d->scratch.push_back(std::move(buffer));
        }
        std::lock_guard g(d->rendererLock);
        d->ahead.push_back(source);
    });
}

void AudioOutput::remove(const std::shared_ptr<Source>& source) {
    post([this, source] {
        std::vector<float> buffer;
        {
            Lock g(mixLock);
            const auto it = std::find(d->sources.begin(), d->sources.end(), source);
            if (it == d->sources.end())
                return;
            buffer = std::move(d->scratch[std::size_t(it - d->sources.begin())]); // freed outside the lock
            d->scratch.erase(d->scratch.begin() + (it - d->sources.begin()));
            d->sources.erase(it);
        }
        std::lock_guard g(d->rendererLock);
        d->ahead.erase(std::remove(d->ahead.begin(), d->ahead.end(), source), d->ahead.end());
    });
}

void AudioOutput::wakeRenderer() {
    {
        std::lock_guard g(d->rendererLock);
        d->rendererWoken = true;
    }
    d->rendererWake.notify_one();
}

// The render-ahead thread: while any source wants more, it looks every few
// milliseconds (a ring holds some half a second, so a late turn is bridged),
// at once while one is short; with nothing sounding it sleeps until a source
// begins.
void AudioOutput::renderAheadLoop() {
    d->rendererRaised = raisePriority();
    std::vector<std::shared_ptr<Source>> sources;
    sources.reserve(kMaxSources);
    Source::Again again = Source::Again::Never;
    for (;;) {
        {
            std::unique_lock g(d->rendererLock);
            const auto ready = [this] { return d->rendererWoken || d->rendererStopping; };
            if (again == Source::Again::Soon)
                d->rendererWake.wait_for(g, std::chrono::milliseconds(4), ready);
            else if (again == Source::Again::Never)
                d->rendererWake.wait(g, ready);
            if (d->rendererStopping)
                return;
            d->rendererWoken = false;
            sources = d->ahead;
        }
        again = Source::Again::Never;
        for (const std::shared_ptr<Source>& s : sources)
            again = std::max(again, s->renderAhead());
        sources.clear();
    }
}

static void audioCallback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<AudioOutput*>(user);
    // SDL's audio thread runs ahead of every ordinary thread where the system
    // permits: the callback only copies, and a busy machine must not delay
    // it. Without the right, it keeps what SDL asked for (a raised nice value).
    static thread_local bool asked = false;
    if (!asked) {
        asked = true;
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    }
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
    if (!mixLock.try_lock()) {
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
    mixLock.unlock();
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
    Lock g(mixLock);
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
long long AudioOutput::gapPeriods() const {
    return d->gaps.load();
}
void AudioOutput::countGap() {
    d->gaps.fetch_add(1, std::memory_order_relaxed);
}
bool AudioOutput::rendererRaised() const {
    return d->rendererRaised.load();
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
        d->laterJobs.clear();
    }
    d->jobsChanged.notify_all();
    if (d->worker.joinable())
        d->worker.join(); // lets go of a sleeping device first
    {
        std::lock_guard g(d->rendererLock);
        d->rendererStopping = true;
    }
    d->rendererWake.notify_one();
    if (d->renderer.joinable())
        d->renderer.join();
    if (const SDL_AudioDeviceID device = d->device.exchange(0))
        SDL_CloseAudioDevice(device); // waits for the callback to finish
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace sound
