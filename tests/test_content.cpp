// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped content passes the checker that teachers run (--controleer):
// what the screens read is there and loads. Shipped files are held to more:
// clean Windows-1252 with CR LF line ends and no empty fields.
#include "app/paths.h"
#include "quiz/controle.h"
#include "quiz/questionfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// What the checker finds in the shipped content; run once.
const QList<controle::Probleem>& problemen() {
    static const QList<controle::Probleem> p = controle::controleer(QDir::currentPath());
    return p;
}

// The checker's lines about one file, or about everything when `bestand` is empty.
QString problemenVan(const QString& bestand) {
    QStringList regels;
    for (const controle::Probleem& p : problemen())
        if (bestand.isEmpty() || p.bestand == bestand)
            regels << p.alsRegel();
    return regels.join(u'\n');
}

// Bytes that Windows-1252 leaves undefined, and control characters other
// than the line ends: neither belongs in a shipped text file.
QString slechteBytes(const QByteArray& inhoud) {
    QStringList fouten;
    for (qsizetype i = 0; i < inhoud.size() && fouten.size() < 5; ++i) {
        const auto b = quint8(inhoud[i]);
        const bool ongedefinieerd = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        const bool stuur = (b < 0x20 && b != '\r' && b != '\n') || b == 0x7F;
        if (ongedefinieerd || stuur)
            fouten << QStringLiteral("byte 0x%1 at %2").arg(b, 2, 16, QChar(u'0')).arg(i);
    }
    return fouten.join(QStringLiteral(", "));
}

// Every line ends in CR LF, the last one too; no line is empty.
QString regeleindenFout(const QByteArray& inhoud) {
    if (!inhoud.endsWith("\r\n"))
        return QStringLiteral("does not end in CR LF");
    qsizetype begin = 0;
    int regel = 1;
    for (qsizetype i = 0; i < inhoud.size(); ++i) {
        if (inhoud[i] == '\r' && (i + 1 >= inhoud.size() || inhoud[i + 1] != '\n'))
            return QStringLiteral("line %1: CR without LF").arg(regel);
        if (inhoud[i] == '\n') {
            if (i == 0 || inhoud[i - 1] != '\r')
                return QStringLiteral("line %1: LF without CR").arg(regel);
            if (i - 1 == begin)
                return QStringLiteral("line %1 is empty").arg(regel);
            begin = i + 1;
            ++regel;
        }
    }
    return {};
}

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ContentTest : public QObject {
    Q_OBJECT
  private slots:
    void questionFiles_data() {
        QTest::addColumn<int>("index");
        const auto& bestanden = controle::vragenbestanden();
        for (int i = 0; i < int(bestanden.size()); ++i)
            QTest::newRow(bestanden[i].bestand) << i;
    }
    void questionFiles() {
        QFETCH(int, index);
        const controle::Vragenbestand& b = controle::vragenbestanden()[index];
        const QString naam = QString::fromLatin1(b.bestand);
        QVERIFY2(QFileInfo::exists(naam), qPrintable(naam + QStringLiteral(" is missing")));
        const QString fouten = problemenVan(naam);
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten));

        const QByteArray inhoud = lees(naam);
        const QString bytes = slechteBytes(inhoud);
        QVERIFY2(bytes.isEmpty(), qPrintable(bytes));
        const QString einden = regeleindenFout(inhoud);
        QVERIFY2(einden.isEmpty(), qPrintable(einden));
        for (int k = 1; k <= b.regels; ++k) {
            const QuestionLine q = ReadQuestionLine(QDir::current().filePath(naam), k, b.velden);
            QVERIFY2(q.ok, qPrintable(q.fout));
            for (int v = 0; v < q.size(); ++v)
                QVERIFY2(!q.field(v).isEmpty(),
                         qPrintable(QStringLiteral("%1 line %2: field %3 is empty").arg(naam).arg(k).arg(v)));
        }
    }

    void glossary() {
        const QString naam = controle::woordenlijst();
        const QString fouten = problemenVan(naam);
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten));
        const QByteArray inhoud = lees(naam);
        const QString bytes = slechteBytes(inhoud);
        QVERIFY2(bytes.isEmpty(), qPrintable(bytes));
        const QString einden = regeleindenFout(inhoud);
        QVERIFY2(einden.isEmpty(), qPrintable(einden));

        const QList<QByteArray> regels = inhoud.chopped(2).split('\n');
        for (int k = 0; k < regels.size(); ++k) {
            const QByteArray r = regels[k].chopped(regels[k].endsWith('\r') ? 1 : 0);
            QVERIFY2(r.count('|') == 1, qPrintable(QStringLiteral("line %1: word|meaning expected: %2")
                                                       .arg(k + 1)
                                                       .arg(QString::fromLatin1(r))));
        }
        QVERIFY2(regels.size() >= 650, qPrintable(QStringLiteral("only %1 entries").arg(regels.size())));
    }

    // The instrument items ask for listening: two timbres a child cannot tell
    // apart in our fragments (the plucked models, the rattles) never stand
    // together, and a plucked answer has a plucked relative beside it, for the
    // names (fields 0-3, right one in 4) and for the pictures (6-9, in 14).
    void listeningChoicesAskForListening() {
        const QList<QSet<QString>> dichtbij{{"luit", "bouzouki", "balalaika", "pipa", "mandoline"},
                                            {"maracas", "kleine trom", "tamboerijn", "castagnetten"}};
        const QSet<QString> getokkeld{
            "luit",       "bouzouki", "balalaika", "pipa",    "mandoline", "sitar",     "gitaar",
            "folkgitaar", "banjo",    "harp",      "ukelele", "koto",      "basgitaar", "elektrische gitaar"};
        for (const char* bestand : {"Data/vragen3.txt", "Data/vragen4.txt"}) {
            for (int k = 1; k <= 10; ++k) {
                const QuestionLine q = ReadQuestionLine(QDir::current().filePath(bestand), k, 17);
                QVERIFY2(q.ok, qPrintable(q.fout));
                for (const auto& [eerste, juistVeld] : {std::pair{0, 4}, std::pair{6, 14}}) {
                    const QStringList keuzes = q.fields.mid(eerste, 4);
                    const QString goed = keuzes.value(q.field(juistVeld).toInt() - 1);
                    const QString plaats =
                        QStringLiteral("%1 line %2: %3").arg(bestand).arg(k).arg(keuzes.join(", "));
                    for (const QSet<QString>& groep : dichtbij) {
                        const auto samen = std::count_if(keuzes.begin(), keuzes.end(),
                                                         [&](const QString& c) { return groep.contains(c); });
                        QVERIFY2(samen <= 1, qPrintable(plaats + QStringLiteral(": close timbres together")));
                    }
                    if (getokkeld.contains(goed)) {
                        const bool verwant = std::any_of(keuzes.begin(), keuzes.end(), [&](const QString& c) {
                            return c != goed && getokkeld.contains(c);
                        });
                        QVERIFY2(verwant,
                                 qPrintable(plaats + QStringLiteral(": the only plucked choice is ") + goed));
                    }
                }
            }
        }
    }

    // Everything the checker looks at: the question files, the glossary, the
    // pictures they name and every sound and picture opened by a fixed name.
    void theCheckerFindsNoProblems() {
        const QString fouten = problemenVan(QString());
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten));
    }
};

QTEST_MAIN(ContentTest)
#include "test_content.moc"
