// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise cycle on the five multiple-choice screens of "Lezen", driven
// through the real screens on question files written for the test.
#include "app/widgets.h"
#include "results/scoreregistry.h"
#include "testkit.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace testkit;

namespace {

// What each screen is expected to do; one row per screen drives the shared checks.
struct Verwacht {
    ScreenId id;
    const char* bestand; // "vragen1" or "vragen2"
    int vakken;
    int vraagVeld;        // txtVraag
    QList<int> vakVelden; // box captions (empty: fixed JUIST / FOUT)
    int juistVeld;
    QStringList feedback; // controls shown after an answer
    QString juist, fout;  // verdict lines ("" none)
    int slot;
    QString marker;
    ScreenId volgende;
};

const QList<Verwacht>& schermen() {
    static const QStringList alle{"txtAntwoord2", "txtAntwoord3", "txtAntwoord4", "txtAntwoord5"};
    static const QList<Verwacht> s{
        {ScreenId::frmKwis2,
         "vragen1",
         3,
         0,
         {1, 2, 3},
         4,
         alle,
         "Prima ! Je antwoord was juist :",
         "Sorry ! Het juiste antwoord was :",
         1,
         "1",
         ScreenId::frmKwis3},
        {ScreenId::frmKwis3,
         "vragen1",
         2,
         6,
         {},
         7,
         {"txtAntwoord2", "txtAntwoord5"},
         "Prima ! Je antwoord was juist !",
         "Sorry ! Het antwoord was fout !",
         2,
         "2",
         ScreenId::frmKwis4},
        {ScreenId::frmKwis4,
         "vragen1",
         3,
         8,
         {9, 10, 11},
         12,
         alle,
         "Prima ! Je antwoord was juist :",
         "Sorry ! Het juiste antwoord was :",
         3,
         "3",
         ScreenId::frmKwis5},
        {ScreenId::frmKwis5,
         "vragen2",
         4,
         0,
         {1, 2, 3, 4},
         5,
         {"txtAntwoord3", "txtAntwoord4", "txtAntwoord5"},
         "",
         "",
         4,
         "4",
         ScreenId::frmKwis6},
        {ScreenId::frmKwis6,
         "vragen2",
         4,
         7,
         {8, 9, 10, 11},
         12,
         {"txtAntwoord3", "txtAntwoord4", "txtAntwoord5"},
         "",
         "",
         5,
         "5",
         ScreenId::frmKwis7},
    };
    return s;
}

const QStringList kAlleFeedback{"txtAntwoord2", "txtAntwoord3", "txtAntwoord4", "txtAntwoord5"};

// Line k (1..): every field names itself, "v<k>.<field>", except the correct
// numbers, which go round the boxes so that every box is right somewhere.
QString regel(int k, int velden, const QMap<int, int>& juisteVelden) {
    QStringList f;
    for (int i = 0; i < velden; ++i)
        f << (juisteVelden.contains(i) ? QString::number((k - 1) % juisteVelden[i] + 1)
                                       : QStringLiteral("v%1.%2 é").arg(k).arg(i));
    return f.join(u'|');
}

void schrijf(const QString& pad, const QStringList& regels) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray b;
    for (const QString& r : regels)
        b += r.toLatin1() + "\r\n";
    f.write(b);
}

// Question files of ten good lines and an eleventh that no screen may read:
// reading it would fail loudly (it has one field).
void schrijfVragen(const QString& data) {
    QStringList een, twee;
    for (int k = 1; k <= 10; ++k) {
        een << regel(k, 14, {{4, 3}, {7, 2}, {12, 3}});
        twee << regel(k, 14, {{5, 4}, {12, 4}});
    }
    een << "elf";
    twee << "elf";
    schrijf(data + "/vragen1.txt", een);
    schrijf(data + "/vragen2.txt", twee);
}

QWidget* w(ScreenId id, const QString& naam) {
    return control(id, naam);
}
bool zichtbaarControl(ScreenId id, const QString& naam) {
    QWidget* c = w(id, naam);
    return c && c->isVisible();
}

} // namespace

class OefeningenTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_oud;

    QString data() const { return m_dir.path() + "/Data"; }

    // Clicks the right box of the waiting item, or a wrong one.
    bool beantwoord(const Verwacht& v, bool goed) {
        const int juist = tekstVan(v.id, "txtVraag2").toInt();
        const int n = goed ? juist : juist % v.vakken + 1;
        return klik(v.id, QStringLiteral("lblAntwoord%1").arg(n));
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath("Data"));
        schrijfVragen(data());
        m_oud = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_oud); }
    void init() {
        reset();
        schrijfVragen(data());
    }

    void schermen_data() {
        QTest::addColumn<int>("rij");
        for (int i = 0; i < schermen().size(); ++i)
            QTest::newRow(qPrintable(screenName(schermen()[i].id))) << i;
    }

    // A whole round: counting, judging, feedback, faces, the end and NOG EENS.
    void rondeVanTienVragen_data() { schermen_data(); }
    void rondeVanTienVragen() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        auto& fake = reset();
        QVERIFY(open(v.id));
        ScoreRegistry::schrijf(v.slot, "7");

        // Item 1 waits: fields from line 1, nothing of the cycle shown yet.
        QCOMPARE(tekstVan(v.id, "txtVraag"), QStringLiteral("v1.%1 é").arg(v.vraagVeld));
        for (int i = 0; i < v.vakVelden.size(); ++i)
            QCOMPARE(tekstVan(v.id, QStringLiteral("lblAntwoord%1").arg(i + 1)),
                     QStringLiteral("v1.%1 é").arg(v.vakVelden[i]));
        QVERIFY(!w(v.id, QStringLiteral("lblAntwoord%1").arg(v.vakken + 1)));
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("0"));
        QVERIFY(control<Picture>(v.id, "imgImage")->isEmpty());
        for (const QString& f : kAlleFeedback)
            QVERIFY2(!zichtbaarControl(v.id, f), qPrintable(f));
        QVERIFY(!zichtbaarControl(v.id, "cmdVolgende") && !zichtbaarControl(v.id, "cmdNogEens"));
        QVERIFY(!zichtbaarControl(v.id, "imgGoed") && !zichtbaarControl(v.id, "imgFout"));

        // The count is on screen before the verdict line is written.
        QString maxBijOordeel;
        QMetaObject::Connection volg;
        if (auto* oordeel = control<QLineEdit>(v.id, "txtAntwoord2"))
            volg = connect(oordeel, &QLineEdit::textChanged, this,
                           [&] { maxBijOordeel = tekstVan(v.id, "lblMaxScore"); });

        // Right, wrong, then right and wrong alternating by item.
        int juist = 0;
        for (int k = 1; k <= 10; ++k) {
            const bool goed = k % 3 != 2;
            const QString vorigGezicht = control<Picture>(v.id, "imgImage")->source();
            if (k > 1) {
                // The face of the previous verdict stays while this item waits.
                QVERIFY(zichtbaarControl(v.id, "imgImage"));
                QCOMPARE(vorigGezicht,
                         (k - 1) % 3 != 2 ? QString(":/beelden/goed.svg") : QString(":/beelden/fout.svg"));
                QCOMPARE(tekstVan(v.id, "txtVraag"), QStringLiteral("v%1.%2 é").arg(k).arg(v.vraagVeld));
            }
            // Blank it, so that every verdict is a change that can be watched.
            if (auto* oordeel = control<QLineEdit>(v.id, "txtAntwoord2"))
                oordeel->setText("-");
            maxBijOordeel.clear();
            QVERIFY(beantwoord(v, goed));
            juist += goed;
            QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString::number(k));
            QCOMPARE(tekstVan(v.id, "lblScore"), QString::number(juist));
            if (!v.juist.isEmpty()) {
                QCOMPARE(maxBijOordeel, QString::number(k));
                QCOMPARE(tekstVan(v.id, "txtAntwoord2"), goed ? v.juist : v.fout);
            }
            QCOMPARE(control<Picture>(v.id, "imgImage")->source(),
                     goed ? QString(":/beelden/goed.svg") : QString(":/beelden/fout.svg"));
            QVERIFY(!control<Picture>(v.id, "imgImage")->isEmpty());
            for (const QString& f : kAlleFeedback)
                QCOMPARE(zichtbaarControl(v.id, f), v.feedback.contains(f));
            QVERIFY(zichtbaarControl(v.id, "txtVraag"));
            if (k == 1) {
                // Nothing that an answer shows covers any part of the drawing.
                const QRect tekening = w(v.id, "imgAlfa")->geometry();
                for (QWidget* c : scherm(v.id)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (c->isVisible() && c->objectName() != "imgAlfa" &&
                        !c->testAttribute(Qt::WA_TransparentForMouseEvents)) // the focus ring's layer
                        QVERIFY2(!c->geometry().intersects(tekening), qPrintable(c->objectName()));
                // And both verdicts still fit on their line.
                if (auto* oordeel = control<QLineEdit>(v.id, "txtAntwoord2"))
                    for (const QString& t : {v.juist, v.fout})
                        QVERIFY2(oordeel->fontMetrics().horizontalAdvance(t) <
                                     oordeel->contentsRect().width(),
                                 qPrintable(t));
            }
            // No second answer to the same item: every box is gone.
            for (int b = 1; b <= v.vakken; ++b)
                QVERIFY(!klik(v.id, QStringLiteral("lblAntwoord%1").arg(b)));
            QVERIFY(!zichtbaarControl(v.id, "cmdNogEens"));
            QVERIFY(klik(v.id, "cmdVolgende"));
            QVERIFY(!zichtbaarControl(v.id, "cmdVolgende"));
            for (const QString& f : kAlleFeedback)
                QVERIFY(!zichtbaarControl(v.id, f));
        }
        disconnect(volg);

        // Round over: NOG EENS, no question, the last face; line 11 was never read.
        QVERIFY(zichtbaarControl(v.id, "cmdNogEens"));
        QVERIFY(!zichtbaarControl(v.id, "txtVraag"));
        for (int b = 1; b <= v.vakken; ++b)
            QVERIFY(!zichtbaarControl(v.id, QStringLiteral("lblAntwoord%1").arg(b)));
        QVERIFY(zichtbaarControl(v.id, "imgImage"));
        QVERIFY(fake.getoond.empty());
        QCOMPARE(tekstVan(v.id, "lblScore"), QString::number(juist));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("10"));

        // NOG EENS: item 1 again, "0" op "0", no face, the registry untouched.
        QVERIFY(klik(v.id, "cmdNogEens"));
        QVERIFY(!zichtbaarControl(v.id, "cmdNogEens"));
        QCOMPARE(tekstVan(v.id, "txtVraag"), QStringLiteral("v1.%1 é").arg(v.vraagVeld));
        QVERIFY(zichtbaarControl(v.id, "txtVraag"));
        for (int b = 1; b <= v.vakken; ++b)
            QVERIFY(zichtbaarControl(v.id, QStringLiteral("lblAntwoord%1").arg(b)));
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("0"));
        QCOMPARE(tekstVan(v.id, "txtAntwoord"), QString());
        QVERIFY(!zichtbaarControl(v.id, "imgImage"));
        for (const QString& f : kAlleFeedback)
            QVERIFY(!zichtbaarControl(v.id, f));
        QCOMPARE(ScoreRegistry::lees(v.slot), QString("7"));
        // And the new round counts from one.
        QVERIFY(beantwoord(v, true));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("1"));
        QVERIFY(zichtbaarControl(v.id, "imgImage"));
    }

    // Verder registers the score so far, opens the next screen and ends this one.
    void verderRegistreertDeScore_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("antwoorden");
        QTest::addColumn<QString>("score");
        for (int i = 0; i < schermen().size(); ++i) {
            const QString naam = screenName(schermen()[i].id);
            QTest::newRow(qPrintable(naam + " direct")) << i << 0 << "0";
            QTest::newRow(qPrintable(naam + " na vier")) << i << 4 << "3";
        }
    }
    void verderRegistreertDeScore() {
        QFETCH(int, rij);
        QFETCH(int, antwoorden);
        QFETCH(QString, score);
        const Verwacht& v = schermen()[rij];
        QVERIFY(open(v.id));
        ScoreRegistry::schrijf(v.slot, "9");
        for (int k = 1; k <= antwoorden; ++k) {
            QVERIFY(beantwoord(v, k != 2));
            if (k < antwoorden)
                QVERIFY(klik(v.id, "cmdVolgende"));
        }
        QVERIFY(klik(v.id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(v.slot), score);
        QVERIFY(!scherm(v.id));
        QVERIFY(zichtbaar(v.volgende));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(v.volgende));
    }

    // OPZOEKEN in the middle of the feedback, and back: the same point of the round.
    void opzoekenEnTerug_data() { schermen_data(); }
    void opzoekenEnTerug() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        Screen* s = open(v.id);
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(beantwoord(v, k != 2));
            if (k < 4)
                QVERIFY(klik(v.id, "cmdVolgende"));
        }
        const QString antwoord4 = tekstVan(v.id, v.feedback.first());
        QVERIFY(klik(v.id, "cmdZoeken"));
        QVERIFY(zichtbaar(ScreenId::frmKwis1b));
        QCOMPARE(shared().txtKwis, v.marker);
        QCOMPARE(scherm(v.id), s);
        QVERIFY(!s->isVisible());

        QVERIFY(klik(ScreenId::frmKwis1b, "cmdEinde"));
        QCOMPARE(scherm(v.id), s);
        QVERIFY(s->isVisible());
        QVERIFY(zichtbaarControl(v.id, "cmdVolgende"));
        for (const QString& f : kAlleFeedback)
            QCOMPARE(zichtbaarControl(v.id, f), v.feedback.contains(f));
        QCOMPARE(tekstVan(v.id, v.feedback.first()), antwoord4);
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("4"));
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("3"));
        QVERIFY(klik(v.id, "cmdVolgende"));
        QCOMPARE(tekstVan(v.id, "txtVraag"), QStringLiteral("v5.%1 é").arg(v.vraagVeld));
    }

    void juistFoutHoudtZijnOpschriften() {
        const Verwacht& v = schermen()[1];
        QVERIFY(open(v.id));
        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(tekstVan(v.id, "lblAntwoord1"), QString("JUIST"));
            QCOMPARE(tekstVan(v.id, "lblAntwoord2"), QString("FOUT"));
            // Line 1 holds "1" (JUIST is right), line 2 "2" (FOUT is right).
            QCOMPARE(tekstVan(v.id, "txtVraag2"), QString::number(k));
            QVERIFY(klik(v.id, k == 1 ? "lblAntwoord1" : "lblAntwoord2"));
            QCOMPARE(tekstVan(v.id, "txtAntwoord2"), v.juist);
            QVERIFY(klik(v.id, "cmdVolgende"));
        }
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("2"));
    }

    // A damaged question file: one clear message, nothing to answer, the way out open.
    void beschadigdBestand_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QStringList>("regels"); // empty list: no file at all
        QTest::addColumn<int>("goedeVragen");    // items answerable before the failure
        QTest::addColumn<QString>("bericht");
        QStringList kort;
        for (int k = 1; k <= 3; ++k)
            kort << regel(k, 14, {{4, 3}, {7, 2}, {12, 3}});
        QTest::newRow("ontbreekt") << 0 << QStringList() << 0 << "niet gevonden";
        QTest::newRow("drie regels") << 0 << kort << 3 << "geen regel 4";
        QTest::newRow("te weinig delen")
            << 2 << QStringList{regel(1, 13, {{4, 3}})} << 0 << "te weinig delen";
        QTest::newRow("lege regel") << 1 << QStringList{""} << 0 << "";
    }
    void beschadigdBestand() {
        QFETCH(int, rij);
        QFETCH(QStringList, regels);
        QFETCH(int, goedeVragen);
        QFETCH(QString, bericht);
        const Verwacht& v = schermen()[rij];
        QFile::remove(data() + "/vragen1.txt");
        if (!regels.isEmpty())
            schrijf(data() + "/vragen1.txt", regels);
        auto& fake = reset();
        // The message stands over the exercise it is about, not over the screen before it.
        bool schermGetoond = false;
        fake.bijOk = [&] { schermGetoond = zichtbaar(v.id); };
        QVERIFY(open(v.id));
        for (int k = 1; k <= goedeVragen; ++k) {
            QVERIFY(fake.getoond.empty());
            QVERIFY(beantwoord(v, true));
            QVERIFY(klik(v.id, "cmdVolgende"));
        }
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Spijtig - berichtje"));
        QVERIFY(schermGetoond);
        QVERIFY2(fake.getoond[0].tekst.contains(bericht), qPrintable(fake.getoond[0].tekst));
        QVERIFY(fake.getoond[0].tekst.endsWith("\n\nKlik op Verder om verder te gaan."));
        for (int b = 1; b <= v.vakken; ++b)
            QVERIFY(!klik(v.id, QStringLiteral("lblAntwoord%1").arg(b)));
        QVERIFY(!zichtbaarControl(v.id, "txtVraag"));
        QVERIFY(!zichtbaarControl(v.id, "cmdVolgende") && !zichtbaarControl(v.id, "cmdNogEens"));
        QVERIFY(w(v.id, "cmdZoeken")->isEnabled());
        QVERIFY(klik(v.id, "cmdMediaPlayer"));
        QCOMPARE(fake.getoond.size(), size_t(1));
        QVERIFY(klik(v.id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(v.slot), QString::number(goedeVragen));
        QVERIFY(zichtbaar(v.volgende));
    }

    // A correct number with a blank in it matches no box: every answer is wrong.
    void juistNummerMetSpatie() {
        const Verwacht& v = schermen()[0];
        QStringList regels;
        for (int k = 1; k <= 10; ++k)
            regels << regel(k, 14, {{7, 2}, {12, 3}}).replace("v1.4 é", " 2");
        schrijf(data() + "/vragen1.txt", regels);
        auto& fake = reset();
        QVERIFY(open(v.id));
        QCOMPARE(tekstVan(v.id, "txtVraag2"), QString(" 2"));
        QVERIFY(klik(v.id, "lblAntwoord2"));
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(v.id, "txtAntwoord2"), v.fout);
        QVERIFY(fake.getoond.empty());
    }

    // The shipped files: every question and answer fits its box on every screen.
    void tekstenPassenInHunVakken_data() { schermen_data(); }
    void tekstenPassenInHunVakken() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        const QString bron = qEnvironmentVariable("SONORIJN_SOURCE");
        if (bron.isEmpty())
            QSKIP("source folder unknown");
        QDir::setCurrent(bron + "/content");
        auto& fake = reset();
        Screen* s = open(v.id);
        s->resize(800, 600);
        for (int k = 1; k <= 10; ++k) {
            for (int b = 1; b <= v.vakken; ++b) {
                auto* c = control<Caption>(v.id, QStringLiteral("lblAntwoord%1").arg(b));
                const QFontMetricsF fm(c->style().font());
                const double nodig = c->lines().size() * fm.lineSpacing() + 4;
                QVERIFY2(nodig <= c->designRect().height(),
                         qPrintable(QStringLiteral("regel %1 vak %2: %3").arg(k).arg(b).arg(c->text())));
            }
            QVERIFY(beantwoord(v, true));
            for (const QString& naam : {QStringLiteral("txtVraag"), QStringLiteral("txtAntwoord3"),
                                        QStringLiteral("txtAntwoord4")}) {
                auto* t = control<QPlainTextEdit>(v.id, naam);
                if (!t || t->toPlainText().isEmpty())
                    continue;
                QVERIFY2(t->verticalScrollBar()->maximum() == 0,
                         qPrintable(QStringLiteral("regel %1 %2: %3").arg(k).arg(naam, t->toPlainText())));
            }
            QVERIFY(klik(v.id, "cmdVolgende"));
        }
        QVERIFY(fake.getoond.empty());
        QDir::setCurrent(m_dir.path());
    }
};

QTEST_MAIN(OefeningenTest)
#include "test_oefeningen.moc"
