// SPDX-License-Identifier: GPL-3.0-or-later
// Sound figures: Play to first rendered sample (a tune, an instrument fragment,
// an anthem; a file just set; the fragment player's first file; a Play once
// the output sleeps for want of sound), CPU while the background tune plays,
// soundfont load time and memory, and the longest stall of the UI thread while
// the program starts its sound. Run from the content folder.
#include "app/sharedstate.h"
#include "sound/audiooutput.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include "sound/player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

static double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    geluid::gebruik(sonorijn_maak_geluid); // the output measured here is this program's own

    // 1. Start-up as the program does it, with a 1 ms timer standing in for the UI.
    QElapsedTimer clock;
    clock.start();
    double worstCall = 0, worstGap = 0;
    auto timed = [&](auto&& f) {
        QElapsedTimer t;
        t.start();
        f();
        worstCall = std::max(worstCall, double(t.nsecsElapsed()) / 1e6);
    };
    qint64 lastTick = -1;
    double worstGapAt = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0 && double(now - lastTick) / 1e6 > worstGap) {
            worstGap = double(now - lastTick) / 1e6;
            worstGapAt = double(now) / 1e6;
        }
        lastTick = now;
    });
    tick.start(1);
    timed([] { muziek::initialise(); });
    QTimer::singleShot(200, [&] {
        shared().txtMuziek = "1";
        timed([] { muziek::startMuziek(); });
        for (int i = 0; i < 4; ++i)
            timed([] { muziek::wisselMuziek(); });
    });
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    app.exec();
    tick.stop();
    sound::AudioOutput& out = sound::AudioOutput::instance();
    out.waitIdle(10000);
    std::printf("driver: %s, buffer %d frames; soundfont: %s\n", qPrintable(out.driverName()),
                out.bufferFrames(), qPrintable(out.soundfontPath()));
    if (!out.whySilent().isEmpty())
        std::printf("silent because: %s\n", qPrintable(out.whySilent()));
    std::printf("soundfont load (first synth): %.1f ms, +%ld MB resident\n", out.soundfontLoadMs(),
                out.soundfontMemoryKb() / 1024);
    std::printf("UI thread: longest call %.2f ms, longest timer gap %.2f ms (1 ms timer, ending %.0f ms "
                "after start)\n",
                worstCall, worstGap, worstGapAt);

    // 2. CPU while the background tune plays (after the stall measurement).
    auto& bg = muziek::mediaPlayer1();
    if (bg.playState() != MediaPlayer::Playing) {
        bg.silence();
        bg.play();
    }
    QThread::msleep(500);
    const double c0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(10);
    const double cpu = (cpuSeconds() - c0) / (double(wall.nsecsElapsed()) / 1e9) * 100;
    std::printf("background tune playing: %.2f%% of one core (whole process)\n", cpu);
    bg.silence();

    // 3. Play to first rendered non-zero sample on the fragment player: a tune,
    // an instrument fragment (MP3) and an anthem (MIDI). "Ready": the file was
    // set earlier and is loaded. "New file": the file name is set and Play
    // follows at once, as an exercise does for every item (the decode or the
    // MIDI load is then part of the wait).
    auto& frag = static_cast<geluid::Speler&>(muziek::mediaPlayer2());
    auto report = [&](const char* what, std::vector<double> lat, int runs) {
        std::sort(lat.begin(), lat.end());
        if (lat.empty()) {
            std::printf("%-44s no sound in %d runs\n", what, runs);
            return;
        }
        std::printf("%-44s median %6.2f ms, worst %6.2f ms (%zu of %d runs; device buffer %.1f ms on top)\n",
                    what, lat[lat.size() / 2], lat.back(), lat.size(), runs,
                    out.bufferFrames() * 1000.0 / sound::kSampleRate);
    };
    auto waitSound = [&](std::vector<double>& lat) {
        for (int w = 0; w < 500 && frag.lastStartLatencyMs() < 0; ++w)
            QThread::msleep(1);
        if (frag.lastStartLatencyMs() >= 0)
            lat.push_back(frag.lastStartLatencyMs());
    };
    auto ready = [&](const char* what, const QString& file) {
        frag.setFileName(file);
        out.waitIdle(10000);
        std::vector<double> lat;
        for (int i = 0; i < 25; ++i) {
            frag.silence();
            QThread::msleep(30);
            frag.play();
            waitSound(lat);
        }
        frag.silence();
        report(what, lat, 25);
    };
    auto newFile = [&](const char* what, const QString& a, const QString& b) {
        std::vector<double> lat;
        for (int i = 0; i < 20; ++i) {
            frag.silence();
            QThread::msleep(30);
            frag.setFileName(i % 2 ? b : a);
            frag.play();
            waitSound(lat);
        }
        frag.silence();
        out.waitIdle(10000);
        report(what, lat, 20);
    };
    // The fragment player's first file: its synth is made then (MIDI anthem).
    {
        std::vector<double> lat;
        frag.setFileName(QStringLiteral("Geluid3/belgie.mid"));
        frag.play();
        for (int w = 0; w < 2000 && frag.lastStartLatencyMs() < 0; ++w)
            QThread::msleep(1);
        if (frag.lastStartLatencyMs() >= 0)
            lat.push_back(frag.lastStartLatencyMs());
        frag.silence();
        out.waitIdle(10000);
        report("Play, first file of the fragment player:", lat, 1);
    }
    // Play once the output has gone to sleep for want of sound.
    auto afterSleep = [&](const char* what, const QString& file) {
        frag.setFileName(file);
        out.waitIdle(10000);
        std::vector<double> lat;
        int asleep = 0;
        for (int i = 0; i < 10; ++i) {
            frag.silence();
            for (int w = 0; w < 100 && !out.asleep(); ++w)
                QThread::msleep(10);
            asleep += out.asleep();
            frag.play();
            waitSound(lat);
        }
        frag.silence();
        report(what, lat, 10);
        if (asleep < 10)
            std::printf("  (the output slept before %d of the 10 runs)\n", asleep);
    };
    afterSleep("Play after the output slept, tune (MIDI):", QStringLiteral("Geluid/carmen.mid"));
    afterSleep("Play after the output slept, fragment (MP3):", QStringLiteral("Geluid2/piano.mp3"));
    ready("Play, tune (MIDI), ready:", QStringLiteral("Geluid/maneschijn.mid"));
    ready("Play, instrument fragment (MP3), ready:", QStringLiteral("Geluid2/piano.mp3"));
    ready("Play, anthem (MIDI), ready:", QStringLiteral("Geluid3/usa.mid"));
    newFile("Play, instrument fragment (MP3), new file:", QStringLiteral("Geluid2/piano.mp3"),
            QStringLiteral("Geluid2/harp.mp3"));
    newFile("Play, anthem (MIDI), new file:", QStringLiteral("Geluid3/usa.mid"),
            QStringLiteral("Geluid3/frankrijk.mid"));
    // A tune change as the main menu makes it: the new tune's instruments are
    // read in before it starts.
    newFile("Play, tune (MIDI), new file:", QStringLiteral("Geluid/bolero.mid"),
            QStringLiteral("Geluid/maneschijn.mid"));
    return 0;
}
