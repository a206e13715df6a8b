// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped sound fragments of the listening series: every file the
// fragment tables name exists, plays through the program's own player to
// its end, lasts as long as its exercise needs, is not silent, and no two
// files are the same. Runs with the content folder as current directory.
#include "app/paths.h"
#include "quiz/fragmenten.h"
#include "sound/audiooutput.h"
#include "sound/player.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

class TestGeluidInhoud : public QObject {
    Q_OBJECT

    // Shortest and longest length in seconds, by folder.
    struct Duur {
        double kortst, langst;
    };
    static Duur duurVoor(const QString& literal) {
        if (literal.contains(QLatin1String("Geluid2")))
            return {6, 15}; // instruments: the player plays them twice
        if (literal.contains(QLatin1String("Geluid3")))
            return {30, 60}; // anthems
        return {20, 45};     // melody variations: the melody twice
    }

  private slots:
    void initTestCase() { QVERIFY(sound::AudioOutput::instance().waitIdle(10000)); }

    void speeltAf_data() {
        QTest::addColumn<QString>("literal");
        for (const QString& f : fragmenten::alleBestanden())
            QTest::newRow(qPrintable(f)) << f;
    }

    // One pass through the player, taken here as fast as it is rendered
    // (the device thread may take a few buffers of it too; the player counts
    // them). The RMS is of what sounded, not of the waits for more.
    void speeltAf() {
        QFETCH(QString, literal);
        const QString pad = paths::underCurrentDir(literal);
        QFile file(pad);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pad + " ontbreekt"));
        QCOMPARE(file.read(4) == "MThd", literal.endsWith(QLatin1String(".mid")));
        file.close();

        sound::AudioOutput& out = sound::AudioOutput::instance();
        const bool midi = literal.endsWith(QLatin1String(".mid"));
        if (midi && out.soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        sound::Player p(1, 0);
        p.setFileName(pad);
        QVERIFY(out.waitIdle(10000));
        p.play();
        std::vector<float> buf(4096 * 2);
        double kwadraten = 0;
        long long gezien = 0;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 60000 && p.playState() == MediaPlayer::Playing) {
            out.renderInto(buf.data(), 1024);
            if (std::all_of(buf.begin(), buf.begin() + 2048, [](float s) { return s == 0.0f; })) {
                QThread::usleep(200);
                continue;
            }
            for (int i = 0; i < 2048; ++i)
                kwadraten += double(buf[i]) * buf[i];
            gezien += 1024;
        }
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped));
        const double seconden = double(p.framesSincePlay()) / sound::kSampleRate;
        const Duur d = duurVoor(literal);
        QVERIFY2(seconden >= d.kortst && seconden <= d.langst,
                 qPrintable(QString("%1 duurt %2 s").arg(literal).arg(seconden)));
        const double rms = std::sqrt(kwadraten / double(std::max(1LL, gezien) * 2));
        QVERIFY2(rms > 0.01, qPrintable(QString("%1: RMS %2").arg(literal).arg(rms)));
    }

    void geenTweeGelijk() {
        QHash<QByteArray, QString> gezien;
        for (const QString& f : fragmenten::alleBestanden()) {
            QFile file(paths::underCurrentDir(f));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(f));
            const QByteArray h = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
            QVERIFY2(!gezien.contains(h), qPrintable(f + " = " + gezien.value(h)));
            gezien.insert(h, f);
        }
    }
};

QTEST_GUILESS_MAIN(TestGeluidInhoud)
#include "test_geluid_inhoud.moc"
