// SPDX-License-Identifier: GPL-3.0-or-later
// The content checker behind --controleer: a folder of broken files gives
// exactly one line per fault, with its file and line; a whole folder gives none.
#include "fixtures/sound/soundfixtures.h"
#include "quiz/controle.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>

namespace {

// A copy of a folder tree.
bool kopieer(const QString& van, const QString& naar) {
    QDirIterator it(van, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(bron);
        if (!QDir().mkpath(QFileInfo(doel).path()) || !QFile::copy(bron, doel))
            return false;
    }
    return true;
}

// Every sound the program opens by name, small and playable.
bool vulGeluiden(const QString& map) {
    for (const QString& rel : controle::vasteGeluiden()) {
        const QString pad = map + u'/' + rel;
        if (!QDir().mkpath(QFileInfo(pad).path()))
            return false;
        const bool ok = rel.endsWith(QLatin1String(".mid"))
                            ? fixtures::writeFile(pad, fixtures::midiChord(0.2, 0, {60}))
                            : fixtures::writeWav(pad, 0.1, 22050, 440, 0.5f);
        if (!ok)
            return false;
    }
    return true;
}

QString fixtureMap() {
    return qEnvironmentVariable("SONORIJN_SOURCE") + QStringLiteral("/tests/fixtures/controle");
}

// The fixture repaired with well-formed files of every kind the table describes.
void heleMap(const QTemporaryDir& tmp) {
    QVERIFY(kopieer(fixtureMap(), tmp.path()));
    QVERIFY(vulGeluiden(tmp.path()));
    for (const controle::Vragenbestand& b : controle::vragenbestanden()) {
        QStringList velden;
        for (int v = 0; v < b.velden; ++v)
            velden << QStringLiteral("tekst");
        for (const auto& k : b.keuzes)
            velden[k.veld] = QString::number(k.hoogste);
        for (const auto& p : b.beelden)
            velden[p.veld] = QStringLiteral("Beeld\\goed.svg");
        if (b.fragment.veld >= 0)
            velden[b.fragment.veld] = QString::number(b.fragment.hoogste);
        for (const auto& n : b.noten)
            velden[n.veld] = QStringLiteral("GAC").left(n.aantal);
        QByteArray inhoud;
        for (int k = 0; k < b.regels; ++k)
            inhoud += velden.join(u'|').toLatin1() + "\r\n";
        QVERIFY(fixtures::writeFile(tmp.filePath(QLatin1String(b.bestand)), inhoud));
    }
    QVERIFY(fixtures::writeFile(tmp.filePath("Data/Lijst.txt"), "adagio|langzaam\r\nallegro|snel"));
    QVERIFY(QFile::remove(tmp.filePath("Beeld/kat5.gif")));
    QVERIFY(QFile::copy(tmp.filePath("Beeld/kat1.gif"), tmp.filePath("Beeld/kat5.gif")));
}

} // namespace

class ControleTest : public QObject {
    Q_OBJECT
  private slots:
    void everyFaultOfTheFixtureIsReportedOnceWithFileAndLine() {
        QTemporaryDir tmp;
        QVERIFY(kopieer(fixtureMap(), tmp.path()));
        QVERIFY(vulGeluiden(tmp.path()));
        // Three sounds spoiled: one missing, one not a sound, one a MIDI header without a track.
        QVERIFY(QFile::remove(tmp.filePath("Geluid3/usa.mid")));
        QVERIFY(fixtures::writeFile(tmp.filePath("Geluid2/harp.mp3"), "geen geluid"));
        QVERIFY(fixtures::writeFile(tmp.filePath("Geluid/bolero.mid"),
                                    QByteArray("MThd\0\0\0\6\0\0\0\1\1\xe0", 14)));

        // Each fault: where it is, and the words that say what it is.
        const QList<QPair<QString, QString>> verwacht = {
            {"Data/vragen1.txt, regel 2", "13 delen"},
            {"Data/vragen1.txt, regel 4", "deel 5 (het nummer van het goede antwoord bij Lezen 1) is \"4\""},
            {"Data/vragen1.txt, regel 5", "deel 8 (het nummer van het goede antwoord bij Lezen 2) is \" 2\""},
            {"Data/vragen1.txt, regel 7", "leeg"},
            {"Data/vragen1.txt, regel 10", "ontbreekt"},
            {"Data/vragen2.txt", "het bestand ontbreekt"},
            {"Data/vragen3.txt, regel 1", "deel 17 (het geluidsfragment bij Luisteren 1 en 3) is \"11\""},
            {"Data/vragen3.txt, regel 2", "\"Beeld/weg.svg\" is niet gevonden"},
            {"Data/vragen3.txt, regel 3", "\"Beeld/kapot.svg\" kan niet als plaatje"},
            {"Data/vragen3.txt, regel 4",
             "deel 15 (het nummer van het goede antwoord bij Luisteren 3) is \"0\""},
            {"Data/vragen4.txt, regel 3", "UTF-8"},
            {"Data/vragen5.txt, regel 2", "\"Beeld/geen_plaatje.png\" kan niet als plaatje"},
            {"Data/vragen5.txt, regel 6", "10 delen"},
            {"Data/vragen6.txt, regel 1",
             "deel 4 (het nummer van het goede antwoord bij Luisteren 6) is \"4\""},
            {"Data/vragen6.txt, regel 2", "deel 6 (het geluidsfragment bij Luisteren 6) is \"3\""},
            {"Data/vragen7.txt, regel 8", "byte 0x81"},
            {"Data/vragen8.txt, regel 2",
             "deel 17 (het antwoord bij Kijken 6) is \"CEB\"; dat moet 3 notenletters zijn"},
            {"Data/vragen8.txt, regel 9",
             "deel 15 (het plaatje bij Kijken 6): \"Beeld/noten/g_z9.svg\" is niet gevonden"},
            {"Data/Lijst.txt, regel 2", "geen \"|\""},
            {"Data/Lijst.txt, regel 3", "leeg"},
            {"Data/Lijst.txt, regel 4", "geen woord"},
            {"Data/Lijst.txt, regel 5", "geen betekenis"},
            {"Geluid/bolero.mid", "niet afspelen"},
            {"Geluid2/harp.mp3", "niet afspelen"},
            {"Geluid3/usa.mid", "ontbreekt"},
            {"Beeld/kat5.gif", "kan niet gelezen worden"},
        };
        QStringList regels;
        for (const controle::Probleem& p : controle::controleer(tmp.path()))
            regels << p.alsRegel();
        const QString alles = regels.join(u'\n');
        for (const auto& [waar, wat] : verwacht) {
            const QString begin = waar + u':';
            // Copies: clang 14 cannot capture a structured binding.
            const auto gevonden =
                std::count_if(regels.cbegin(), regels.cend(), [&, w = wat](const QString& r) {
                    return r.startsWith(begin) && r.contains(w);
                });
            QVERIFY2(gevonden == 1,
                     qPrintable(QStringLiteral("expected once: %1 … %2\ngot:\n%3").arg(waar, wat, alles)));
        }
        // Nothing else: the picture with "\" as separator, the empty picture
        // field, fragment "0", a note in lower case and the glossary line with
        // a third field are fine.
        QVERIFY2(regels.size() == verwacht.size(), qPrintable(alles));
    }

    void aCompleteFolderHasNoProblems() {
        QTemporaryDir tmp;
        heleMap(tmp);
        if (QTest::currentTestFailed())
            return;
        QStringList regels;
        for (const controle::Probleem& p : controle::controleer(tmp.path()))
            regels << p.alsRegel();
        QVERIFY2(regels.isEmpty(), qPrintable(regels.join(u'\n')));
    }

    // What stands where a file should be, and files that look right but are
    // not: each named with the path as the question file gives it, at once (a
    // pipe is never opened), and without a raw control character in the output.
    void oddFilesAreNamedAtOnce() {
        QTemporaryDir tmp;
        heleMap(tmp);
        if (QTest::currentTestFailed())
            return;
        const QString zeven = tmp.filePath("Data/vragen7.txt");
        QFile zevenBestand(zeven);
        QVERIFY(zevenBestand.open(QIODevice::ReadOnly));
        QStringList regels = QString::fromLatin1(zevenBestand.readAll()).split("\r\n", Qt::SkipEmptyParts);
        zevenBestand.close();
        const QStringList namen = {"Beeld\\pijp.svg", "Beeld\\map.png", "Beeld\\nul.png", "Beeld\\reus.svg",
                                   "Beeld\\reus.png"};
        for (int k = 0; k < namen.size(); ++k) {
            QStringList velden = regels[k].split(u'|');
            velden[4] = namen[k];
            regels[k] = velden.join(u'|');
        }
        QVERIFY(fixtures::writeFile(zeven, regels.join("\r\n").toLatin1() + "\r\n"));
        QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("Beeld/pijp.svg")).constData(), 0600), 0);
        QVERIFY(QDir(tmp.path()).mkpath("Beeld/map.png"));
        QVERIFY(QFile::link("/dev/zero", tmp.filePath("Beeld/nul.png")));
        // A sound that is a pipe, and one cut off after a tenth of its length.
        QVERIFY(QFile::remove(tmp.filePath("Geluid3/usa.mid")));
        QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("Geluid3/usa.mid")).constData(), 0600), 0);
        const QString harp = tmp.filePath("Geluid2/harp.mp3");
        QVERIFY(fixtures::writeMp3(harp, 11.2, 440, 0.5f));
        QFile mp3(harp);
        QVERIFY(mp3.resize(mp3.size() / 10));
        // A glossary saved with CR alone at the ends of its lines.
        QVERIFY(fixtures::writeFile(tmp.filePath("Data/Lijst.txt"), "adagio|langzaam\rallegro|snel\r"));

        const QList<QPair<QString, QString>> verwacht = {
            {"Data/vragen7.txt, regel 1", "\"Beeld\\pijp.svg\" is geen gewoon bestand"},
            {"Data/vragen7.txt, regel 2", "\"Beeld\\map.png\" is een map"},
            {"Data/vragen7.txt, regel 3", "\"Beeld\\nul.png\" is geen gewoon bestand"},
            {"Data/vragen7.txt, regel 4", "\"Beeld\\reus.svg\" is te groot"},
            {"Data/vragen7.txt, regel 5", "\"Beeld\\reus.png\" is te groot"},
            {"Geluid3/usa.mid", "is geen gewoon bestand"},
            {"Geluid2/harp.mp3", "afgebroken"},
            {"Data/Lijst.txt, regel 1", "alleen een CR"},
        };
        QStringList uit;
        for (const controle::Probleem& p : controle::controleer(tmp.path()))
            uit << p.alsRegel();
        const QString alles = uit.join(u'\n');
        for (const auto& [waar, wat] : verwacht)
            QVERIFY2(std::count_if(uit.cbegin(), uit.cend(),
                                   [p = waar + u':', w = wat](const QString& r) {
                                       return r.startsWith(p) && r.contains(w);
                                   }) == 1,
                     qPrintable(QStringLiteral("expected once: %1 … %2\ngot:\n%3").arg(waar, wat, alles)));
        for (const QString& r : uit)
            for (const QChar c : r)
                QVERIFY2(c.unicode() >= 0x20, qPrintable(r.toUtf8().toPercentEncoding(" :,\"()/")));
    }

    void aFileFullOfFaultsIsSummedUpAfterTheFirstFew() {
        QTemporaryDir tmp;
        QByteArray lijst;
        for (int i = 0; i < 100; ++i)
            lijst += "woord zonder streep\r\n";
        QVERIFY(QDir().mkpath(tmp.filePath("Data")));
        QVERIFY(fixtures::writeFile(tmp.filePath("Data/Lijst.txt"), lijst));
        int regelsVanLijst = 0;
        QString laatste;
        for (const controle::Probleem& p : controle::controleer(tmp.path()))
            if (p.bestand == QLatin1String("Data/Lijst.txt")) {
                ++regelsVanLijst;
                laatste = p.alsRegel();
            }
        QCOMPARE(regelsVanLijst, 25 + 2); // 25 lines, "no words at all", the sum of the rest
        QVERIFY2(laatste.contains(QLatin1String("nog 75 problemen")), qPrintable(laatste));
    }
};

QTEST_MAIN(ControleTest)
#include "test_controle.moc"
