// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer on plain buffers: what the audio callback does, without SDL.
#include "sound/mixer.h"

#include <QTest>

#include <vector>

class TestSoundMixer : public QObject {
    Q_OBJECT
  private slots:
    void volumeToGain() {
        QCOMPARE(sound::gainFromVolume(0), 1.0f);
        QVERIFY(qAbs(sound::gainFromVolume(-200) - 0.7943f) < 1e-4f);
    }

    void mixing_data() {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<int>("volumeA");
        QTest::addColumn<bool>("bSounds");
        QTest::addColumn<float>("expected");
        QTest::newRow("background alone, 2 dB softer") << 0.5f << 0.f << -200 << false << 0.5f * 0.79433f;
        QTest::newRow("both summed") << 0.25f << 0.5f << 0 << true << 0.75f;
        QTest::newRow("background softer plus fragment")
            << 0.5f << -0.25f << -200 << true << 0.5f * 0.79433f - 0.25f;
        QTest::newRow("clamped high") << 0.8f << 0.7f << 0 << true << 1.0f;
        QTest::newRow("clamped low") << -0.9f << -0.9f << 0 << true << -1.0f;
        QTest::newRow("nothing sounding") << 0.f << 0.f << 0 << false << 0.0f;
    }

    void mixing() {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(int, volumeA);
        QFETCH(bool, bSounds);
        QFETCH(float, expected);
        const std::size_t n = 64;
        std::vector<float> bufA(n, a), bufB(n, b), out(n, 123.0f); // stale data must go
        const float* inputs[] = {a != 0.f ? bufA.data() : nullptr, bSounds ? bufB.data() : nullptr};
        const float gains[] = {sound::gainFromVolume(volumeA), 1.0f};
        sound::mix(out.data(), n, inputs, gains, 2);
        for (float s : out)
            QVERIFY2(qAbs(s - expected) < 1e-5f, qPrintable(QString::number(s)));
    }
};

QTEST_GUILESS_MAIN(TestSoundMixer)
#include "test_sound_mixer.moc"
