// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module as the program opens it: found in the build folder it
// plays; missing, or missing a library it needs, the program runs silent and
// says why in one log line. Each case is a program of its own (this one,
// started again), since a program opens its module once.
#include "app/modules.h"
#include "sound/laden.h"
#include "sound/muziek.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// The child: opens the module from `map` (empty: where the program looks),
// asks for the tune and a fragment as the screens do, and says what came of it.
int kind(const QString& map) {
    if (!map.isEmpty())
        modules::zoekIn({map});
    muziek::initialise();
    const bool achterkant = geluid::wachtOpAchterkant() != nullptr;
    const bool tune = muziek::startMuziek();
    MediaPlayer& fragment = muziek::mediaPlayer2();
    fragment.setFileName(QDir::current().filePath(QStringLiteral("Geluid2/banjo.mp3")));
    fragment.play();
    std::printf("achterkant %d, tune %d %d, fragment %d, speelbaar %d\nstil: %s\n", achterkant, tune,
                muziek::mediaPlayer1().playState(), fragment.playState(),
                geluid::speelbaar(QStringLiteral("Geluid2/banjo.mp3")), qPrintable(muziek::waaromStil()));
    return 0;
}

} // namespace

class TestGeluidStil : public QObject {
    Q_OBJECT

  private slots:
    void opened_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("waarom"); // the one line, empty when there is sound
        QTest::newRow("module") << ""
                                << "";
        QTest::newRow("no module") << QDir::temp().filePath("sonorijn-nergens")
                                   << "the sound module (sonorijn-geluid) is not installed; no sound";
        QTest::newRow("a library missing")
            << ZONDER_BIBLIOTHEEK
            << "the sound libraries libsonorijn-verdwenen.so cannot be opened; no sound";
    }

    void opened() {
        QFETCH(QString, map);
        QFETCH(QString, waarom);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), map});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString uit = QString::fromUtf8(p.readAllStandardOutput());
        const QStringList log = QString::fromUtf8(p.readAllStandardError()).split('\n');
        const QStringList geluid = log.filter(QRegularExpression(QStringLiteral("^sound: ")));
        if (waarom.isEmpty()) {
            // Playing (2) as soon as asked; silent only for want of a sound card here.
            QVERIFY2(uit.startsWith("achterkant 1, tune 1 2, fragment 2, speelbaar 1\n"), qPrintable(uit));
            QVERIFY2(log.filter("module").isEmpty() && log.filter("libraries").isEmpty(),
                     qPrintable(log.join('\n')));
        } else {
            // Asked to play, a silent player stops at once, as one with a file it cannot play.
            QCOMPARE(uit, "achterkant 0, tune 1 0, fragment 0, speelbaar 0\nstil: " + waarom + "\n");
            QCOMPARE(geluid, QStringList{"sound: " + waarom});
        }
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--kind")
        return kind(QString::fromLocal8Bit(argv[2]));
    TestGeluidStil t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_geluid_stil.moc"
