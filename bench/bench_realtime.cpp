// SPDX-License-Identifier: GPL-3.0-or-later
// The audio callback under the worst a listening lesson can do: the real
// players through fragment changes (MP3 instruments, MIDI anthems, the WAV
// anthem), tune changes and anthem changes, each file evicted from the page
// cache first (the soundfont too, now and then), MIDI files cut off while
// their reverb sounds, and Play and Silence of the tune at random moments.
// Every callback is timed; the last line is
//   realtime: N callbacks, worst W ms, median M ms, late K
// with K the callbacks over 2 ms. Run from the content folder with the dummy
// audio driver:  SDL_AUDIODRIVER=dummy ../build/bench/bench_realtime [changes]
#include "sound/audiooutput.h"
#include "sound/laden.h"
#include "sound/muziek.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kMaxCallbacks = 1 << 20;
std::vector<std::int64_t> g_times(kMaxCallbacks);
std::atomic<std::size_t> g_count{0};

void observe(std::int64_t ns) {
    const std::size_t i = g_count.fetch_add(1, std::memory_order_relaxed);
    if (i < kMaxCallbacks)
        g_times[i] = ns;
}

// Drops the file from the page cache, so the next read goes to the disk.
void evict(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Each thread of this process with its scheduling policy and nice value (/proc).
void printThreads() {
    for (const QString& tid :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' '); // from field 3 on
        if (open < 0 || close < 0 || fields.size() < 39)
            continue;
        static const char* const policies[] = {"other", "fifo", "rr", "batch", "iso", "idle", "deadline"};
        const int policy = fields[38].toInt();
        std::printf("  thread %-16s policy %-5s priority %3s nice %3s\n",
                    stat.mid(open + 1, close - open - 1).constData(),
                    policy >= 0 && policy < 7 ? policies[policy] : "?", fields[15].constData(),
                    fields[16].constData());
    }
}

QStringList filesIn(const QString& folder, const QStringList& patterns) {
    QStringList out;
    for (const QString& name : QDir(folder).entryList(patterns, QDir::Files, QDir::Name))
        out << QDir(folder).absoluteFilePath(name);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 240;
    const QStringList fragments = filesIn(QStringLiteral("Geluid2"), {QStringLiteral("*.mp3")});
    const QStringList anthems =
        filesIn(QStringLiteral("Geluid3"), {QStringLiteral("*.mid"), QStringLiteral("*.wav")});
    const QStringList tunes = filesIn(QStringLiteral("Geluid"), {QStringLiteral("*.mid")});
    if (fragments.isEmpty() || anthems.isEmpty() || tunes.isEmpty()) {
        std::fprintf(stderr, "run from the content folder: Geluid, Geluid2 and Geluid3 are needed\n");
        return 1;
    }

    geluid::gebruik(sonorijn_maak_geluid); // the output measured here is this program's own
    sound::AudioOutput& out = sound::AudioOutput::instance();
    muziek::initialise();
    out.waitIdle(20000);
    const QString font = out.soundfontPath();
    MediaPlayer& tune = muziek::mediaPlayer1();
    MediaPlayer& fragment = muziek::mediaPlayer2();
    std::printf("driver %s, buffer %d frames, soundfont %s\n", qPrintable(out.driverName()),
                out.bufferFrames(), qPrintable(font));

    std::mt19937 random(24);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    g_count = 0;
    out.setCallbackObserver(observe);
    const long long skipped0 = out.skippedPeriods(), gaps0 = out.gapPeriods();
    QElapsedTimer clock;
    clock.start();
    int tuneChanges = 0, anthemChanges = 0, cutOff = 0, tunePlays = 0;
    for (int i = 0; i < changes; ++i) {
        if (i % 12 == 0) {
            const QString t = tunes[(i / 12) % tunes.size()];
            evict(t);
            tune.setFileName(t);
            tune.play();
            ++tuneChanges;
        }
        if (i % 25 == 0 && !font.isEmpty())
            evict(font); // samples of the next presets come from the disk
        const bool anthem = i % 3 != 0;
        const QString f = anthem ? anthems[between(0, int(anthems.size()) - 1)]
                                 : fragments[between(0, int(fragments.size()) - 1)];
        evict(f);
        if (fragment.playState() == MediaPlayer::Playing && f.endsWith(QLatin1String(".mid")))
            ++cutOff;
        fragment.silence();
        fragment.setFileName(f);
        fragment.play();
        anthemChanges += anthem;
        // The child listens a little, and now and then presses the music button.
        const int listen = between(40, 200);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < listen) {
            QThread::msleep(std::uint64_t(between(5, 30)));
            if (between(0, 9) == 0) {
                if (tune.playState() == MediaPlayer::Playing)
                    tune.silence();
                else
                    tune.play(), ++tunePlays;
            }
        }
    }
    fragment.silence();
    tune.silence();
    out.waitIdle(20000);
    out.setCallbackObserver(nullptr);
    const double seconds = double(clock.elapsed()) / 1000;

    const std::size_t n = std::min(g_count.load(), kMaxCallbacks);
    std::vector<double> ms(n);
    for (std::size_t i = 0; i < n; ++i)
        ms[i] = double(g_times[i]) / 1e6;
    std::sort(ms.begin(), ms.end());
    const double worst = n ? ms.back() : 0, median = n ? ms[n / 2] : 0;
    const long late = long(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 2.0; }));
    std::printf("%d fragment changes (%d anthems, %d MIDI cut off while sounding), %d tune changes, "
                "%d extra Plays of the tune, %.1f s\n",
                changes, anthemChanges, cutOff, tuneChanges, tunePlays, seconds);
    std::printf("periods played as silence: %lld while the worker held the mix lock, %lld in which a "
                "sounding player found nothing rendered\n",
                out.skippedPeriods() - skipped0, out.gapPeriods() - gaps0);
    printThreads();
    std::printf("load average %s",
                [] {
                    QFile f(QStringLiteral("/proc/loadavg"));
                    return f.open(QIODevice::ReadOnly) ? f.readAll().left(15).append('\n')
                                                       : QByteArray("?\n");
                }()
                    .constData());
    std::printf("99th percentile %.3f ms\n", n ? ms[n * 99 / 100] : 0.0);
    std::printf("realtime: %zu callbacks, worst %.3f ms, median %.3f ms, late %ld\n", n, worst, median, late);
    out.shutdown();
    return 0;
}
