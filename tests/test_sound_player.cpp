// SPDX-License-Identifier: GPL-3.0-or-later
// The player as a state machine, with the real engine on SDL's dummy output
// (which keeps real time, as a sound card would).
#include "fixtures/sound/soundfixtures.h"
#include "logvanger.h"
#include "sound/audiooutput.h"
#include "sound/player.h"

#include <QDir>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <set>

using sound::Player;
using Presets = QList<QPair<int, int>>;

class TestSoundPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString midi, wav;
    QByteArray mp3; // one second of a sine

    QString file(const QString& name) const { return dir.filePath(name); }

    // One event of a track: no delta time, then the bytes.
    static QByteArray ev(const QByteArray& bytes) { return QByteArray(1, '\0') + bytes; }

    static bool idle() { return sound::AudioOutput::instance().waitIdle(10000); }

    // True when the samples of General MIDI program `program` are kept in memory.
    static bool held(int program) {
        const auto p = sound::AudioOutput::instance().pinned();
        return std::find(p.begin(), p.end(), std::make_pair(0, program)) != p.end();
    }

    // Milliseconds until the player stops by itself, or -1 after `limitMs`.
    static int msUntilStopped(const Player& p, int limitMs) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < limitMs) {
            if (p.playState() == MediaPlayer::Stopped)
                return int(t.elapsed());
            QThread::msleep(5);
        }
        return -1;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        midi = file("kort.mid");
        wav = file("kort.wav");
        QVERIFY(fixtures::writeFile(midi, fixtures::midiChord(0.4, 0, {60, 64})));
        QVERIFY(fixtures::writeWav(wav, 0.3, 22050, 440, 0.5f)); // resampled to the device rate
        const QString whole = file("heel.mp3");
        QVERIFY(fixtures::writeMp3(whole, 1.0, 440, 0.5f));
        QFile f(whole);
        QVERIFY(f.open(QIODevice::ReadOnly));
        mp3 = f.readAll();
    }

    void fileNamePlaySilence() {
        Player p(2, 0);
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped));
        p.setFileName(midi);
        QCOMPARE(p.fileName(), midi);
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped)); // no automatic start
        p.play(); // may still be loading: counts as playing and sounds once ready
        QCOMPARE(p.playState(), int(MediaPlayer::Playing));
        p.silence();
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped));
        p.play();
        QCOMPARE(p.playState(), int(MediaPlayer::Playing));
        p.setFileName(wav); // a new file stops the old one
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped));
        QVERIFY(idle());
        QCOMPARE(p.playState(), int(MediaPlayer::Stopped));
    }

    void playCountPasses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("passMs");
        QTest::newRow("midi") << "kort.mid" << 400;
        QTest::newRow("wav") << "kort.wav" << 300;
    }

    // Two passes of the fixture, then Stopped by itself; Play after the end plays both passes again.
    void playCountPasses() {
        QFETCH(QString, name);
        QFETCH(int, passMs);
        Player p(2, 0);
        p.setFileName(file(name));
        QVERIFY(idle());
        for (int round = 0; round < 2; ++round) {
            p.play();
            QCOMPARE(p.playState(), int(MediaPlayer::Playing));
            QVERIFY(msUntilStopped(p, 20 * passMs) >= 0);
            // Counted in audio time, so a busy machine cannot blur one pass more or less.
            const double played = double(p.framesSincePlay()) / sound::kSampleRate * 1000;
            QVERIFY2(std::abs(played - 2 * passMs) < 40,
                     qPrintable(QString("round %1 sounded %2 ms").arg(round).arg(played)));
        }
    }

    // Nothing that can be wrong with a file crashes, stalls or leaves the player
    // "playing"; the fault is logged in one line naming the file (or its missing
    // folder) and why, however often the file is asked for.
    void badFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("why");
        QByteArray junk(4000, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 251);
        const QString noSound = "geen MIDI-, MP3- of WAV-geluid";
        const QString noMidi = "geen volledig MIDI-bestand";
        QTest::newRow("missing") << "ontbreekt.mid" << QByteArray() << "ontbreekt.mid"
                                 << "bestaat niet";
        QTest::newRow("missing folder") << "Geluid/weg.mid" << QByteArray() << "Geluid"
                                        << "de map";
        QTest::newRow("empty") << "leeg.mid" << QByteArray("") << "leeg.mid" << noSound;
        QTest::newRow("junk mid") << "rommel.mid" << junk << "rommel.mid" << noSound;
        QTest::newRow("junk mp3") << "rommel.mp3" << junk << "rommel.mp3" << noSound;
        QTest::newRow("header only") << "kop.mid" << QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14)
                                     << "kop.mid" << noMidi;
        QTest::newRow("cut track") << "half.mid" << fixtures::midiChord(1, 0, {60}).left(30) << "half.mid"
                                   << noMidi;
        QTest::newRow("text wav") << "tekst.wav" << QByteArray("RIFF dit is geen geluid") << "tekst.wav"
                                  << noSound;
        QTest::newRow("mp3 cut to a few bytes") << "stompje.mp3" << mp3.left(300) << "stompje.mp3" << noSound;
        // A float WAV whose header claims 1.8 GHz: no converter may be asked to bring that to the device
        // rate.
        QByteArray snel = QByteArray::fromBase64(
            "UklGRiQPAABXQVZFZm10IBAAAAADAAIAAGdzbRC4CwAIACAAZGF0Yc3MTD4th0w+AFcAQVZFZg==");
        QTest::newRow("wav at 1.8 GHz") << "snel.wav" << snel << "snel.wav"
                                        << "onbruikbare geluidsindeling";
    }

    void badFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        QFETCH(QString, why);
        if (!bytes.isNull())
            QVERIFY(fixtures::writeFile(file(name), bytes));
        LogVanger log;
        Player p(2, 0);
        QElapsedTimer t;
        t.start();
        p.setFileName(file(name));
        p.play();
        QVERIFY(t.elapsed() < 50);
        QVERIFY(msUntilStopped(p, 2000) >= 0);
        p.play(); // a second try is just as silent
        QVERIFY(msUntilStopped(p, 2000) >= 0);
        p.setFileName(file(name)); // and asked for again, it is not logged again
        p.play();
        QVERIFY(msUntilStopped(p, 2000) >= 0);
        p.setFileName(midi); // and the player still works afterwards
        p.play();
        QCOMPARE(p.playState(), int(MediaPlayer::Playing));
        QVERIFY(idle());
        const QStringList lines = log.met(named);
        QVERIFY2(lines.size() == 1 && lines[0].contains(why) && lines[0].startsWith("geluid: "),
                 qPrintable(log.waarschuwingen().join('\n')));
        QVERIFY2(log.met("geluid:").size() == 1, qPrintable(log.waarschuwingen().join('\n')));
    }

    // A cut-off MP3 plays what it has and says so, once.
    void cutOffMp3() {
        const QString path = file("afgebroken.mp3");
        QVERIFY(fixtures::writeFile(path, mp3.left(mp3.size() * 2 / 5)));
        LogVanger log;
        Player p(1, 0);
        p.setFileName(path);
        p.play();
        QVERIFY(msUntilStopped(p, 3000) >= 0);
        const double played = double(p.framesSincePlay()) / sound::kSampleRate;
        QVERIFY2(played > 0.1 && played < 0.7, qPrintable(QString::number(played)));
        const QStringList lines = log.met("afgebroken.mp3");
        QVERIFY2(lines.size() == 1 && lines[0].contains("afgebroken: 0."),
                 qPrintable(log.waarschuwingen().join('\n')));
    }

    // Every preset a note can sound with is found before the file plays, so
    // that no sample has to be read on the audio thread.
    void presetsOfAMidiFile_data() {
        QTest::addColumn<QList<QByteArray>>("tracks");
        QTest::addColumn<Presets>("presets");
        QTest::newRow("program change")
            << QList<QByteArray>{ev("\xc0\x28") + ev("\x90\x3c\x64")} << Presets{{0, 40}};
        QTest::newRow("two programs on one channel")
            << QList<QByteArray>{ev("\xc0\x28") + ev("\x90\x3c\x64") + ev("\xc0\x41") + ev("\x90\x3e\x64")}
            << Presets{{0, 40}, {0, 65}};
        QTest::newRow("bank, then program")
            << QList<QByteArray>{ev(QByteArray("\xb0\x00\x08", 3)) + ev("\xc0\x15")} << Presets{{8, 21}};
        QTest::newRow("notes before any program")
            << QList<QByteArray>{ev("\x90\x3c\x64") + ev("\x93\x40\x64")} << Presets{{0, 0}};
        QTest::newRow("drums") << QList<QByteArray>{ev("\x99\x24\x64") + ev("\xc9\x30") + ev("\x99\x26\x64")}
                               << Presets{{128, 0}, {128, 48}};
        QTest::newRow("running status")
            << QList<QByteArray>{ev("\xc1\x49") + ev("\x91\x3c\x64") + ev("\x3e\x64")} << Presets{{0, 73}};
        QTest::newRow("velocity 0 is a note off")
            << QList<QByteArray>{ev(QByteArray("\x90\x3c\x00", 3))} << Presets{};
        QTest::newRow("meta and sysex between")
            << QList<QByteArray>{ev(QByteArray("\xff\x03\x04naam", 7)) +
                                 ev(QByteArray("\xf0\x03\x7e\x7f\xf7", 5)) + ev("\xc0\x38") +
                                 ev("\x90\x3c\x64")}
            << Presets{{0, 56}};
        QTest::newRow("program in one track, notes in another")
            << QList<QByteArray>{ev("\xc0\x28"), ev("\x90\x3c\x64")} << Presets{{0, 0}, {0, 40}};
    }

    void presetsOfAMidiFile() {
        QFETCH(QList<QByteArray>, tracks);
        QFETCH(Presets, presets);
        QByteArray file("MThd");
        fixtures::put32(file, 6);
        file.append("\x00\x01\x00", 3).append(char(tracks.size())).append("\x01\xe0", 2);
        for (QByteArray t : tracks) {
            t += ev(QByteArray("\xff\x2f\x00", 3));
            file.append("MTrk");
            fixtures::put32(file, quint32(t.size()));
            file.append(t);
        }
        std::set<std::pair<int, int>> expected;
        for (const auto& p : presets)
            expected.emplace(p.first, p.second);
        QCOMPARE(sound::midiPresets(file), expected);
        QCOMPARE(sound::midiPresets(QByteArray("RIFF dit is geen MIDI")), (std::set<std::pair<int, int>>{}));
    }

    // A silent player lets go of its presets when another reads in new ones,
    // and holds them again before it sounds at its next Play.
    void silentPlayerGivesWayAndComesBack() {
        const QString orgel = file("orgel.mid"), fluit = file("fluit.mid");
        QVERIFY(fixtures::writeFile(orgel, fixtures::midiChord(0.3, 19, {60, 64})));
        QVERIFY(fixtures::writeFile(fluit, fixtures::midiChord(0.3, 73, {72})));
        sound::AudioOutput& out = sound::AudioOutput::instance();
        if (out.soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        Player tune(1, -200), fragment(1, 0);
        tune.setFileName(orgel);
        QVERIFY(idle());
        QVERIFY(held(19));
        QVERIFY(!held(0)); // the piano is kept only for a file that plays it
        tune.play();
        tune.silence();
        fragment.setFileName(fluit);
        QVERIFY(idle());
        QVERIFY(held(73));
        QVERIFY(!held(19)); // the silent tune gave way
        fragment.play();    // while the fragment sounds, the tune keeps nothing...
        tune.play();        // ...until it plays: it sounds once its presets are back
        QCOMPARE(tune.playState(), int(MediaPlayer::Playing));
        for (int w = 0; w < 1000 && tune.lastStartLatencyMs() < 0; ++w)
            QThread::msleep(1);
        QVERIFY2(tune.lastStartLatencyMs() >= 0 && tune.lastStartLatencyMs() < 500,
                 qPrintable(QString::number(tune.lastStartLatencyMs())));
        QVERIFY(held(19));
        QVERIFY(held(73)); // a sounding player never gives way
        QVERIFY(msUntilStopped(tune, 3000) >= 0);
        QVERIFY(msUntilStopped(fragment, 3000) >= 0);
    }

    // Instruments prepared for files to come are in memory before any file is
    // set; they go when let go, or when another player needs the room.
    void preparedFilesKeepTheirPresets() {
        const QString hoorn = file("hoorn.mid"), harp = file("harp.mid");
        QVERIFY(fixtures::writeFile(hoorn, fixtures::midiChord(0.3, 60, {60})));
        QVERIFY(fixtures::writeFile(harp, fixtures::midiChord(0.3, 46, {60})));
        sound::AudioOutput& out = sound::AudioOutput::instance();
        if (out.soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        Player fragment(1, 0), tune(1, -200);
        fragment.prepareFiles({hoorn, file("ontbreekt.mid"), wav});
        QVERIFY(idle());
        QVERIFY(held(60));
        fragment.prepareFiles({});
        QVERIFY(idle());
        QVERIFY(!held(60));
        fragment.prepareFiles({hoorn});
        QVERIFY(idle()); // prepared first, then the tune asks for room
        QVERIFY(held(60));
        tune.setFileName(harp);
        QVERIFY(idle());
        QVERIFY(held(46));
        QVERIFY(!held(60)); // the silent fragment player gave way
    }

    // Instruments let go of while they are still being read in for files to
    // come (another player needs the room) are not read in after all.
    void preparedPresetsLetGoOfMidwayStayGone() {
        if (sound::AudioOutput::instance().soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        const QList<int> gitaren{24, 25, 26, 27, 28};
        QStringList komend;
        for (int g : gitaren) {
            komend << file(QStringLiteral("gitaar%1.mid").arg(g));
            QVERIFY(fixtures::writeFile(komend.last(), fixtures::midiChord(0.3, g, {60})));
        }
        const QString harp = file("harp2.mid");
        QVERIFY(fixtures::writeFile(harp, fixtures::midiChord(0.3, 46, {60})));
        Player fragment(1, 0), tune(1, -200);
        fragment.prepareFiles(komend);
        QElapsedTimer t;
        t.start();
        while (!held(gitaren.first()) && t.elapsed() < 10000)
            QThread::msleep(1);
        QVERIFY(held(gitaren.first()));
        tune.setFileName(harp); // the rest are still to be read in
        QVERIFY(idle());
        QVERIFY(held(46));
        for (int g : gitaren)
            QVERIFY2(!held(g), qPrintable(QString::number(g)));
    }

    // A player given a sound file, or no file, lets go of its last MIDI file's
    // instruments.
    void anotherKindOfFileLetsTheInstrumentsGo() {
        const QString trompet = file("trompet.mid");
        QVERIFY(fixtures::writeFile(trompet, fixtures::midiChord(0.3, 56, {60})));
        if (sound::AudioOutput::instance().soundfontPath().isEmpty())
            QSKIP("no soundfont on this machine");
        Player fragment(1, 0);
        for (const QString& volgende : {wav, QString()}) {
            fragment.setFileName(trompet);
            QVERIFY(idle());
            QVERIFY(held(56));
            fragment.setFileName(volgende);
            QVERIFY(idle());
            QVERIFY2(!held(56), qPrintable(volgende));
        }
    }

    // With nothing to play the output sleeps, and a Play wakes it at once.
    void silentOutputSleeps() {
        Player p(2, 0);
        p.setFileName(wav);
        QVERIFY(idle());
        if (sound::AudioOutput::instance().driverName() == "disk")
            QSKIP("the disk driver writes its silences");
        auto sleeps = [] {
            QElapsedTimer t;
            t.start();
            while (!sound::AudioOutput::instance().asleep() && t.elapsed() < 3000)
                QThread::msleep(5);
            return sound::AudioOutput::instance().asleep();
        };
        QVERIFY(sleeps());
        p.play();
        for (int w = 0; w < 500 && p.lastStartLatencyMs() < 0; ++w)
            QThread::msleep(1);
        QVERIFY2(p.lastStartLatencyMs() >= 0 && p.lastStartLatencyMs() < 50,
                 qPrintable(QString::number(p.lastStartLatencyMs())));
        QVERIFY(!sound::AudioOutput::instance().asleep());
        QVERIFY(msUntilStopped(p, 3000) >= 0);
        QVERIFY(sleeps());
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"
