// SPDX-License-Identifier: GPL-3.0-or-later
// The whole chain into SDL's disk output: a Play is heard, both players
// sound together, Silence gives exact zeros, and files that rely on the
// default presets (the piano, the drum kit on channel 10) are heard, and a
// file played after one that was cut off does not start with its echo.
#include "fixtures/sound/soundfixtures.h"
#include "sound/audiooutput.h"
#include "sound/player.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>

namespace {
constexpr qint64 kFrameBytes = 2 * sizeof(float);
constexpr qint64 kMargin = 3 * 1024; // frames: buffers in flight and stdio buffering at each change
} // namespace

class TestSoundDisk : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    fixtures::SchijfUitvoer uit;

    qint64 waitFrames(qint64 more) { return uit.wacht(more); }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        uit.zetOp(dir.filePath("uit.raw"));
    }

    void audibleTogetherAndSilent() {
        const QString tune = dir.filePath("orgel.mid");
        const QString level = dir.filePath("niveau.wav");
        const QString piano = dir.filePath("piano.mid"), drums = dir.filePath("trom.mid");
        QVERIFY(fixtures::writeFile(tune, fixtures::midiChord(20, 19, {48, 55, 60, 64})));
        // No program change: the piano, and the standard kit on channel 10.
        QVERIFY(fixtures::writeFile(piano, fixtures::midiChord(2, -1, {60, 64, 67})));
        QVERIFY(fixtures::writeFile(drums, fixtures::midiChord(2, -1, {36, 38, 42}, 120, 9)));
        const QString hall = dir.filePath("galm.mid"), quiet = dir.filePath("stil.mid");
        QVERIFY(fixtures::writeFile(hall, fixtures::midiChord(3, 19, {48, 60, 67}, 127, 0, 127)));
        QVERIFY(fixtures::writeFile(quiet, fixtures::midiChord(2, 19, {60}, 0)));
        // A constant level: with the tune on top its mean stays, its spread comes from the tune.
        QVERIFY(fixtures::writeWav(level, 10, 48000, 0, 0.25f));

        sound::Player background(10, -200), fragment(2, 0), grand(1, 0), kit(1, 0);
        background.setFileName(tune);
        fragment.setFileName(level);
        grand.setFileName(piano);
        kit.setFileName(drums);
        QVERIFY(sound::AudioOutput::instance().waitIdle(10000));
        if (sound::AudioOutput::instance().soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        QCOMPARE(sound::AudioOutput::instance().driverName(), QString("disk"));

        const qint64 t0 = waitFrames(2048);
        background.play();
        const qint64 t1 = waitFrames(48000);
        fragment.play();
        const qint64 t2 = waitFrames(48000);
        background.silence();
        const qint64 t3 = waitFrames(24000);
        fragment.silence();
        const qint64 t4 = waitFrames(24000);
        QCOMPARE(fragment.playState(), int(MediaPlayer::Stopped));
        grand.play();
        const qint64 t5 = waitFrames(24000);
        grand.silence();
        kit.play();
        const qint64 t6 = waitFrames(24000);
        kit.silence();
        grand.setFileName(hall);
        QVERIFY(sound::AudioOutput::instance().waitIdle(10000));
        grand.play();
        const qint64 t7 = waitFrames(24000);
        grand.silence(); // cut off with its reverb ringing
        grand.setFileName(quiet);
        QVERIFY(sound::AudioOutput::instance().waitIdle(10000));
        grand.play();
        const qint64 t8 = waitFrames(24000);
        QCOMPARE(grand.playState(), int(MediaPlayer::Playing));
        sound::AudioOutput::instance().shutdown(); // closes and flushes the file

        QFile f(uit.raw);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const auto* s = reinterpret_cast<const float*>(bytes.constData());
        QVERIFY(bytes.size() / kFrameBytes >= t8);

        struct Stats {
            double mean = 0, spread = 0, maxDiffFromMean = 0;
        };
        auto stats = [&](qint64 from, qint64 to) {
            Stats st;
            from += kMargin;
            const qint64 n = (to - from) * 2;
            for (qint64 i = from * 2; i < to * 2; ++i)
                st.mean += s[i];
            st.mean /= double(n);
            for (qint64 i = from * 2; i < to * 2; ++i) {
                st.spread += (s[i] - st.mean) * (s[i] - st.mean);
                st.maxDiffFromMean = std::max(st.maxDiffFromMean, std::abs(s[i] - st.mean));
            }
            st.spread = std::sqrt(st.spread / double(n));
            return st;
        };
        const Stats before = stats(0, t0), tuneAlone = stats(t0 + 9600, t1), both = stats(t1, t2),
                    levelAlone = stats(t2, t3), after = stats(t3, t4), pianoAlone = stats(t4, t5),
                    kitAlone = stats(t5, t6), hallAlone = stats(t6, t7), quietAfter = stats(t7, t8);
        QCOMPARE(before.maxDiffFromMean + std::abs(before.mean), 0.0);
        QVERIFY2(tuneAlone.spread > 0.01, qPrintable(QString::number(tuneAlone.spread)));
        QVERIFY2(std::abs(both.mean - 0.25) < 0.02 && both.spread > 0.01,
                 qPrintable(QString("%1 %2").arg(both.mean).arg(both.spread)));
        QCOMPARE(levelAlone.mean, 0.25); // the tune's silence is exact
        QCOMPARE(levelAlone.maxDiffFromMean, 0.0);
        QCOMPARE(after.mean, 0.0);
        QCOMPARE(after.maxDiffFromMean, 0.0);
        QVERIFY2(pianoAlone.spread > 0.01, qPrintable(QString::number(pianoAlone.spread)));
        QVERIFY2(kitAlone.spread > 0.01, qPrintable(QString::number(kitAlone.spread)));
        QVERIFY2(hallAlone.spread > 0.01, qPrintable(QString::number(hallAlone.spread)));
        // A silent file sounds only the effects' floor (-120 dB), not the echo (-20 dB).
        QVERIFY2(quietAfter.maxDiffFromMean + std::abs(quietAfter.mean) < 1e-5,
                 qPrintable(QString::number(quietAfter.maxDiffFromMean + std::abs(quietAfter.mean))));
    }
};

QTEST_GUILESS_MAIN(TestSoundDisk)
#include "test_sound_disk.moc"
