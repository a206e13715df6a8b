// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the program shows a child as a term or an answer can be looked up
// in the glossary: the drag terms, the names the reading texts and questions
// use, and the instrument, family and note names of the question files.
#include "app/paths.h"
#include "glossary/lijst.h"
#include "quiz/questionfile.h"
#include <QFileInfo>
#include <QTest>

namespace {

// Terms that texts, questions and screens use (fixed here, so that a glossary
// edit that drops one fails).
const char* const kVasteTermen[] = {
    // the drag-and-drop exercise
    "vioolsleutel",
    "g-sleutel",
    "motief",
    "mol",
    "tutti",
    "variatie",
    "canon",
    "klankkleur",
    "notenbalk",
    "kruis",
    "consonant",
    // composers and words of the reading texts and questions
    "Smetana",
    "Schönberg",
    "Ellington",
    "Parker",
    "Gillespie",
    "Dufay",
    "Lassus",
    "Monteverdi",
    "Palestrina",
    "Purcell",
    "Mendelssohn",
    "Schumann",
    "Puccini",
    "Dvorák",
    "Mahler",
    "Moesorgski",
    "Britten",
    "Stravinski",
    "Tsjaikovski",
    "Prokofjev",
    "toccata",
    "scat",
    "blue note",
    "beat",
    "handtrom",
    "houtblok",
    "divertimento",
    "impromptu",
    "kunstmuziek",
    "bebop",
    "gregoriaans",
    "troubadour",
    "renaissance",
    "middeleeuwen",
    // the note names of the instruction of the note exercises
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "vioolsleutel",
    "bassleutel",
};

// Answer and caption fields that hold instrument or family names.
struct Namen {
    const char* bestand;
    std::vector<int> velden;
};
const Namen kNamen[] = {
    {"\\Data\\vragen3.txt", {0, 1, 2, 3, 6, 7, 8, 9}},
    {"\\Data\\vragen4.txt", {0, 1, 2, 3, 6, 7, 8, 9}},
    {"\\Data\\vragen7.txt", {0, 1, 2, 3, 7, 8, 9, 10}},
    {"\\Data\\vragen8.txt", {1, 2, 3, 4}},
};

// The child types the word it saw; a plural ("strijkinstrumenten", "bongo's")
// finds its singular entry just as well.
bool opTeZoeken(const QSet<QString>& woorden, const QString& term) {
    const QString t = term.toCaseFolded();
    if (woorden.contains(t))
        return true;
    for (const char* uitgang : {"en", "'s", "s"})
        if (t.endsWith(QLatin1String(uitgang)) && woorden.contains(t.chopped(int(qstrlen(uitgang)))))
            return true;
    return false;
}

} // namespace

class GlossaryTermsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTermShownCanBeLookedUp() {
        const woordenlijst::Lijst lijst =
            woordenlijst::lees(paths::underCurrentDir(QStringLiteral("\\Data\\Lijst.txt")));
        QVERIFY(lijst.gevonden);
        QSet<QString> woorden;
        for (const QString& w : lijst.woorden)
            woorden.insert(w.toCaseFolded());

        QStringList ontbreekt;
        for (const char* t : kVasteTermen)
            if (!opTeZoeken(woorden, QString::fromUtf8(t)))
                ontbreekt << QString::fromUtf8(t);
        int gelezen = 0;
        for (const Namen& n : kNamen) {
            const QString pad = paths::underCurrentDir(QString::fromLatin1(n.bestand));
            if (!QFileInfo::exists(pad))
                continue;
            for (int regel = 1; regel <= 10; ++regel) {
                const QuestionLine q = ReadQuestionLine(pad, regel);
                QVERIFY2(q.ok, qPrintable(q.fout));
                for (int v : n.velden) {
                    ++gelezen;
                    if (!q.field(v).isEmpty() && !opTeZoeken(woorden, q.field(v)))
                        ontbreekt << QStringLiteral("%1 (%2, regel %3)")
                                         .arg(q.field(v), QString::fromLatin1(n.bestand))
                                         .arg(regel);
                }
            }
        }
        QVERIFY2(ontbreekt.isEmpty(),
                 qPrintable(QStringLiteral("not in the glossary: ") + ontbreekt.join(QStringLiteral(", "))));
        qInfo("%d names from the question files checked", gelezen);
    }
};

QTEST_MAIN(GlossaryTermsTest)
#include "test_woordenlijst_termen.moc"
