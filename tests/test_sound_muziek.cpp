// SPDX-License-Identifier: GPL-3.0-or-later
// The music toggle's decision table, and the background procedures on the real players.
#include "app/sharedstate.h"
#include "fixtures/sound/soundfixtures.h"
#include "logvanger.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include "sound/wissel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Answers PlayState from a script, one value a read, and records what was asked of it.
class ScriptedPlayer : public MediaPlayer {
  public:
    QList<int> states;
    mutable int reads = 0;
    QString actions;
    void setFileName(const QString&) override {}
    QString fileName() const override { return {}; }
    void play() override { actions += "play"; }
    void silence() override { actions += "silence"; }
    int playState() const override { return states.value(reads++, -1); }
    int playCount() const override { return 10; }
    int volume() const override { return -200; }
};
} // namespace

class TestSoundMuziek : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString previousDir;

  private slots:
    void wissel_data() {
        QTest::addColumn<QString>("schakelaar");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reads");
        QTest::newRow("on, playing") << "1" << QList<int>{2} << "silence" << 1;
        QTest::newRow("on, stopped") << "1" << QList<int>{0, 0} << "play" << 2;
        QTest::newRow("on, paused") << "1" << QList<int>{1, 1} << "" << 2;
        QTest::newRow("on, opening") << "1" << QList<int>{3, 3} << "" << 2;
        QTest::newRow("on, stopped between the reads") << "1" << QList<int>{3, 0} << "play" << 2;
        QTest::newRow("on, started between the reads") << "1" << QList<int>{0, 2} << "" << 2;
        QTest::newRow("off, playing") << "2" << QList<int>{2} << "silence" << 0;
        QTest::newRow("off, stopped") << "2" << QList<int>{0} << "silence" << 0;
        QTest::newRow("empty switch") << "" << QList<int>{0} << "silence" << 0;
        QTest::newRow("not exactly 1") << " 1" << QList<int>{0} << "silence" << 0;
    }

    void wissel() {
        QFETCH(QString, schakelaar);
        QFETCH(QList<int>, states);
        QFETCH(QString, action);
        QFETCH(int, reads);
        ScriptedPlayer p;
        p.states = states;
        muziek::wissel(schakelaar, p);
        QCOMPARE(p.actions, action);
        QCOMPARE(p.reads, reads);
    }

    void startMuziekNeedsExactName_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("logged"); // the one line that says why there is no tune
        QTest::newRow("exact") << true << "carmen.mid" << true << "";
        QTest::newRow("other case") << true << "Carmen.MID" << false
                                    << "carmen.mid: er is geen bestand met precies die naam";
        QTest::newRow("absent") << true << "" << false
                                << "carmen.mid: er is geen bestand met precies die naam";
        QTest::newRow("no Geluid folder") << false << "" << false << "Geluid bestaat niet";
    }

    // Without initialise(): the players start themselves on first use.
    void startMuziekNeedsExactName() {
        QFETCH(bool, folder);
        QFETCH(QString, stored);
        QFETCH(bool, starts);
        QFETCH(QString, logged);
        QTemporaryDir cwd;
        if (folder)
            QVERIFY(QDir(cwd.path()).mkdir("Geluid"));
        if (!stored.isEmpty())
            QVERIFY(fixtures::writeFile(cwd.path() + "/Geluid/" + stored, fixtures::midiChord(2, 0, {60})));
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        muziek::stopAlles();
        muziek::mediaPlayer1().setFileName(QString());
        LogVanger log;
        QCOMPARE(muziek::startMuziek(), starts);
        QCOMPARE(muziek::mediaPlayer1().playState(), starts ? 2 : 0);
        if (starts)
            QVERIFY(muziek::mediaPlayer1().fileName().endsWith("/Geluid/carmen.mid"));
        // The menu's tune in the same folder: no second line for a missing folder.
        muziek::zetAchtergrond("\\bolero.mid");
        QVERIFY(geluid::wachtOpAchterkant());
        QVERIFY(geluid::wachtOpAchterkant()->wachtTotStil(10000));
        const QStringList lines = log.met("geluid: ");
        if (logged.isEmpty()) {
            QVERIFY2(log.met("carmen").isEmpty(), qPrintable(lines.join('\n')));
        } else {
            QVERIFY2(log.met(logged).size() == 1, qPrintable(lines.join('\n')));
            QVERIFY2(lines.size() == (folder ? 2 : 1),
                     qPrintable(lines.join('\n'))); // and bolero.mid, when its folder is there
        }
        muziek::stopAlles();
        QDir::setCurrent(old);
    }

    // The menu's tune change: the new tune starts at once with the switch on and stays silent with it off;
    // two presses of the toggle silence and restart it.
    void tuneChangeAndToggle() {
        QTemporaryDir cwd;
        QVERIFY(QDir(cwd.path()).mkdir("Geluid"));
        QVERIFY(fixtures::writeFile(cwd.path() + "/Geluid/bolero.mid", fixtures::midiChord(5, 0, {60})));
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        MediaPlayer& mp = muziek::mediaPlayer1();
        QCOMPARE(mp.playCount(), 10);
        QCOMPARE(mp.volume(), -200);
        QCOMPARE(muziek::mediaPlayer2().playCount(), 2);
        QCOMPARE(muziek::mediaPlayer2().volume(), 0);

        shared().txtMuziek = "2";
        muziek::zetAchtergrond("\\bolero.mid");
        QVERIFY(mp.fileName().endsWith("/Geluid/bolero.mid"));
        muziek::wisselMuziek();
        QCOMPARE(mp.playState(), 0);

        shared().txtMuziek = "1";
        muziek::zetAchtergrond("\\bolero.mid");
        QCOMPARE(mp.playState(), 0);
        muziek::wisselMuziek();
        QCOMPARE(mp.playState(), 2);
        muziek::wisselMuziek();
        QCOMPARE(mp.playState(), 0);
        muziek::wisselMuziek();
        QCOMPARE(mp.playState(), 2);
        muziek::stopAlles();
        QCOMPARE(mp.playState(), 0);
        // Nor does either player keep its file, and so its instruments.
        QVERIFY(mp.fileName().isEmpty() && muziek::mediaPlayer2().fileName().isEmpty());
        QVERIFY(geluid::wachtOpAchterkant());
        QVERIFY(
            geluid::wachtOpAchterkant()->wachtTotStil(10000)); // the files are read before the folder goes
        QDir::setCurrent(old);
    }
};

QTEST_GUILESS_MAIN(TestSoundMuziek)
#include "test_sound_muziek.moc"
