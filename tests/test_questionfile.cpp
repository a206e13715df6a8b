// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one line of a question file: fields, line ends, encoding, and every
// way a damaged or missing file can fail.
#include "app/paths.h"
#include "quiz/questionfile.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {

// Runs a test inside a fresh temporary current directory.
class InTijdelijkeMap {
  public:
    InTijdelijkeMap() : m_oud(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~InTijdelijkeMap() { QDir::setCurrent(m_oud); }
    QString pad(const QString& naam) const { return m_dir.filePath(naam); }

    QString schrijf(const QString& naam, const QByteArray& inhoud) const {
        const QString p = pad(naam);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(p));
        f.write(inhoud);
        return p;
    }

  private:
    QString m_oud;
    QTemporaryDir m_dir;
};

QString cp1252(const QByteArray& b) {
    QStringDecoder d("Windows-1252");
    return d.decode(b);
}

// The lines of a file as an independent model sees them: split at LF, one
// CR before it dropped, nothing after a final LF.
QList<QByteArray> regelsVan(const QByteArray& inhoud) {
    QList<QByteArray> regels = inhoud.split('\n');
    if (regels.last().isEmpty())
        regels.removeLast();
    for (QByteArray& r : regels)
        if (r.endsWith('\r'))
            r.chop(1);
    return regels;
}

} // namespace

class QuestionFileTest : public QObject {
    Q_OBJECT
  private slots:
    void fieldsOfOneLine_data() {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QStringList>("velden");
        QTest::newRow("plain") << QByteArray("a|b|c") << QStringList{"a", "b", "c"};
        QTest::newRow("two bars after field 2")
            << QByteArray("v|a|b||d") << QStringList{"v", "a", "b", "", "d"};
        QTest::newRow("bar at the end") << QByteArray("a|b|") << QStringList{"a", "b", ""};
        QTest::newRow("no bar") << QByteArray("Alleen tekst") << QStringList{"Alleen tekst"};
        QTest::newRow("only a bar") << QByteArray("|") << QStringList{"", ""};
        QTest::newRow("spaces kept") << QByteArray(" a | 2 |B ") << QStringList{" a ", " 2 ", "B "};
        QTest::newRow("case kept") << QByteArray("JuIsT|fout") << QStringList{"JuIsT", "fout"};
        QTest::newRow("empty line: no fields") << QByteArray("") << QStringList{};
        QTest::newRow("blank line is one field") << QByteArray(" ") << QStringList{" "};
        QTest::newRow("Windows-1252")
            << QByteArray("symfonie\xEBn|\x80 5|\x93zo\x94|\xE9\xE8\xE7")
            << QStringList{QString::fromUtf8("symfonieën"), QString::fromUtf8("€ 5"),
                           QString::fromUtf8("“zo”"), QString::fromUtf8("éèç")};
        QTest::newRow("lone CR stays") << QByteArray("a\rb|c") << QStringList{"a\rb", "c"};
    }
    void fieldsOfOneLine() {
        QFETCH(QByteArray, regel);
        QFETCH(QStringList, velden);
        InTijdelijkeMap map;
        // The line break belongs to no field, whatever its kind and even when
        // the last line has none.
        for (const QByteArray& einde : {QByteArray("\r\n"), QByteArray("\n"), QByteArray()}) {
            if (einde.isEmpty() && regel.isEmpty())
                continue; // that would be no line at all
            const QString p =
                map.schrijf("v.txt", "eerste|regel\r\n" + regel + einde + (einde.isEmpty() ? "" : "x|y\r\n"));
            const QuestionLine q = ReadQuestionLine(p, 2);
            QVERIFY2(q.ok, qPrintable(q.fout));
            QCOMPARE(q.fields, velden);
            QCOMPARE(q.size(), velden.size());
        }
    }

    void lineNumbersAndFailures() {
        InTijdelijkeMap map;
        QByteArray dertig;
        for (int k = 1; k <= 30; ++k)
            dertig += "vraag " + QByteArray::number(k) + "|antwoord\r\n";
        map.schrijf("Data/vragen3.txt", dertig);
        map.schrijf("Data/kort.txt", QByteArray(14, 'x').replace('x', "a|") + "\n" + "a|b|c|d|e|f|g\n\n");
        const QString vragen3 = paths::underCurrentDir("\\Data\\vragen3.txt");
        const QString kort = paths::underCurrentDir("\\Data\\kort.txt");

        for (int k : {1, 10, 30}) {
            const QuestionLine q = ReadQuestionLine(vragen3, k);
            QVERIFY(q.ok);
            QCOMPARE(q.fields, QStringList({QStringLiteral("vraag %1").arg(k), "antwoord"}));
        }

        struct Geval {
            QString pad;
            qint32 n;
            int velden;
            QString fout;
        };
        const qint32 min = std::numeric_limits<qint32>::min(), max = std::numeric_limits<qint32>::max();
        const Geval gevallen[] = {
            {vragen3, 31, 0, "Het bestand Data/vragen3.txt heeft geen regel 31."},
            {vragen3, 0, 0, "Het bestand Data/vragen3.txt heeft geen regel 0."},
            {vragen3, -1, 0, "Het bestand Data/vragen3.txt heeft geen regel -1."},
            {vragen3, min, 0, QStringLiteral("Het bestand Data/vragen3.txt heeft geen regel %1.").arg(min)},
            {vragen3, max, 0, QStringLiteral("Het bestand Data/vragen3.txt heeft geen regel %1.").arg(max)},
            {kort, 4, 0, "Het bestand Data/kort.txt heeft geen regel 4."},
            {kort, 2, 14, "Regel 2 van Data/kort.txt heeft te weinig delen (7 in plaats van 14)."},
            {kort, 3, 14, "Regel 3 van Data/kort.txt heeft te weinig delen (0 in plaats van 14)."},
            {paths::underCurrentDir("\\Data\\vragen4.txt"), 1, 17,
             "Het bestand Data/vragen4.txt is niet gevonden."},
            {paths::underCurrentDir("\\Geen\\vragen1.txt"), 1, 14,
             "Het bestand Geen/vragen1.txt is niet gevonden."},
            {paths::underCurrentDir("\\Data"), 1, 0, "Het bestand Data kan niet gelezen worden."},
        };
        for (const Geval& g : gevallen) {
            const QuestionLine q =
                g.velden ? ReadQuestionLine(g.pad, g.n, g.velden) : ReadQuestionLine(g.pad, g.n);
            QVERIFY2(!q.ok, qPrintable(g.fout));
            QCOMPARE(q.fout, g.fout);
        }
        // Enough fields, or more than needed: read normally.
        QVERIFY(ReadQuestionLine(kort, 1, 14).ok);
        QVERIFY(ReadQuestionLine(kort, 2, 7).ok);
        QCOMPARE(ReadQuestionLine(kort, 2, 3).size(), 7);
    }

    void fileIsReadAnewForEveryLine() {
        InTijdelijkeMap map;
        const QString p = map.schrijf("v.txt", "oud|1\r\n");
        QCOMPARE(ReadQuestionLine(p, 1).field(0), QString("oud"));
        map.schrijf("v.txt", "nieuw|2\r\n");
        QCOMPARE(ReadQuestionLine(p, 1).field(0), QString("nieuw"));
        // Nothing holds it open: it can be removed at once.
        QVERIFY(QFile::remove(p));
        QCOMPARE(ReadQuestionLine(p, 1).ok, false);
    }

    void hugeLinesAreRefusedNotLoaded() {
        InTijdelijkeMap map;
        const QByteArray groot(3 * 1024 * 1024, 'a');
        const QString p = map.schrijf("groot.txt", groot + "\r\nkort|2\r\n" + groot);
        const QuestionLine eerste = ReadQuestionLine(p, 1);
        QVERIFY(!eerste.ok);
        QCOMPARE(eerste.fout, QString("Regel 1 van groot.txt is te lang."));
        // Skipping a huge line costs nothing: the next one reads normally.
        QCOMPARE(ReadQuestionLine(p, 2).fields, QStringList({"kort", "2"}));
        QVERIFY(!ReadQuestionLine(p, 3).ok);
        QCOMPARE(ReadQuestionLine(p, 4).fout, QString("Het bestand groot.txt heeft geen regel 4."));
        // Just under the limit is still a line.
        const QByteArray net(1024 * 1024, 'b');
        const QString q = map.schrijf("net.txt", net + "\r\n");
        QCOMPARE(ReadQuestionLine(q, 1).field(0).size(), net.size());
    }

    // Random files, weighted towards the bytes that matter: every line that
    // exists reads back exactly (fields joined with "|"), every other number fails.
    void randomFilesReadBackLineByLine() {
        InTijdelijkeMap map;
        QRandomGenerator rnd(20240611);
        const char bijzonder[] = {'|', '|', '\r', '\n', '\n', '\0', '\x81', '\x9D', '\xEB', ' '};
        for (int ronde = 0; ronde < 300; ++ronde) {
            QByteArray inhoud;
            const int lengte = int(rnd.bounded(ronde % 50 == 0 ? 40000 : 600));
            inhoud.reserve(lengte);
            for (int i = 0; i < lengte; ++i)
                inhoud += rnd.bounded(3) == 0 ? bijzonder[rnd.bounded(int(sizeof bijzonder))]
                                              : char(rnd.bounded(256));
            const QString p = map.schrijf("r.txt", inhoud);
            const QList<QByteArray> regels = regelsVan(inhoud);
            for (int k = 1; k <= regels.size(); ++k) {
                const QuestionLine q = ReadQuestionLine(p, k);
                QVERIFY2(q.ok, qPrintable(q.fout));
                QCOMPARE(q.fields.join(u'|'), cp1252(regels[k - 1]));
                QCOMPARE(q.fields.isEmpty(), regels[k - 1].isEmpty());
            }
            for (qint32 n : {qint32(regels.size() + 1), qint32(0), -qint32(rnd.bounded(1000000)) - 1,
                             qint32(regels.size() + 1 + rnd.bounded(1000000))}) {
                const QuestionLine q = ReadQuestionLine(p, n);
                QVERIFY(!q.ok);
                QVERIFY(q.fields.isEmpty());
                QVERIFY(!q.fout.isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(QuestionFileTest)
#include "test_questionfile.moc"
