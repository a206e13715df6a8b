// SPDX-License-Identifier: GPL-3.0-or-later
// 44.1 kHz sound brought to the device rate: same length, same pitch, the
// audible band kept at its level, a constant kept constant.
#include "sound/resample.h"

#include <QTest>
#include <cmath>

class TestSoundResample : public QObject {
    Q_OBJECT
  private slots:
    void sinesKeepPitchAndLevel_data() {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("maxDb");
        QTest::newRow("100 Hz") << 100.0 << 0.05;
        QTest::newRow("1 kHz") << 1000.0 << 0.05;
        QTest::newRow("8 kHz") << 8000.0 << 0.15;
        QTest::newRow("15 kHz") << 15000.0 << 0.2;
    }
    void sinesKeepPitchAndLevel() {
        QFETCH(double, hz);
        QFETCH(double, maxDb);
        const int from = 44100, to = 48000;
        std::vector<float> in(std::size_t(from) * 2 * 2);
        for (std::size_t i = 0; i < in.size() / 2; ++i)
            in[2 * i] = in[2 * i + 1] = float(0.5 * std::sin(2 * M_PI * hz * double(i) / from));
        const std::vector<float> out = sound::upsampleStereo(in, from, to);
        QCOMPARE(out.size(), std::size_t(to) * 2 * 2);
        // Against the ideal sine at the new rate, away from the edges.
        double fout = 0, signaal = 0;
        for (std::size_t j = 1000; j < out.size() / 2 - 1000; ++j) {
            const double ideaal = 0.5 * std::sin(2 * M_PI * hz * double(j) / to);
            fout += (out[2 * j] - ideaal) * (out[2 * j] - ideaal);
            signaal += ideaal * ideaal;
            QCOMPARE(out[2 * j], out[2 * j + 1]);
        }
        const double db = 20 * std::log10(1 + std::sqrt(fout / signaal));
        QVERIFY2(db < maxDb, qPrintable(QString::number(db)));
    }

    void constantStaysConstant() {
        std::vector<float> in(44100 * 2, 0.25f);
        const std::vector<float> out = sound::upsampleStereo(in, 44100, 48000);
        for (std::size_t j = 100; j < out.size() - 100; ++j)
            QVERIFY(std::abs(out[j] - 0.25f) < 1e-5f);
    }
};

QTEST_APPLESS_MAIN(TestSoundResample)
#include "test_sound_resample.moc"
