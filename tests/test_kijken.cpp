// SPDX-License-Identifier: GPL-3.0-or-later
// The series "Kijken" (frmKwis14 to frmKwis19) driven through the real screens,
// on question files and pictures written for the test.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/widgets.h"
#include "results/scoreregistry.h"
#include "testkit.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace testkit;

namespace {

const QString kJuist = "Prima ! Je antwoord was juist :";
const QString kFout = "Sorry ! Het juiste antwoord was :";
const QString kKop16 = "Het juiste antwoord was :";

// How a round ends.
enum class Einde {
    KindVerschijnt, // VOLGENDE shows NOG EENS and the child in the instrument's place
    KindBlijft,     // VOLGENDE shows NOG EENS; the child was there all along
    NogEensMeteen,  // the tenth check shows NOG EENS in front of VOLGENDE at once
    ViaVolgende,    // the tenth check shows VOLGENDE in front; it ends the round
};

struct Scherm {
    ScreenId id;
    bool getypt;            // typed answer and JUIST ?, else a click on a box
    QStringList beelden;    // the question pictures, hidden with the answer
    QList<int> beeldVelden; // their fields
    int juistVeld;          // txtVraag2
    QStringList feedback;   // shown after an answer
    QString juist, fout;    // txtAntwoord2 after a right / wrong answer
    int slot;
    ScreenId volgende;
    Einde einde;
};

const QList<Scherm>& schermen() {
    static const QStringList drie{"txtAntwoord2", "txtAntwoord4", "txtAntwoord5"};
    static const QList<Scherm> s{
        {ScreenId::frmKwis14,
         false,
         {"img1"},
         {4},
         5,
         drie,
         kJuist,
         kFout,
         13,
         ScreenId::frmKwis15,
         Einde::KindVerschijnt},
        {ScreenId::frmKwis15,
         false,
         {"img1"},
         {11},
         12,
         drie,
         kJuist,
         kFout,
         14,
         ScreenId::frmKwis16,
         Einde::KindVerschijnt},
        // The same heading for a right and a wrong answer: only the face and the score tell.
        {ScreenId::frmKwis16,
         false,
         {"img1", "img2"},
         {5, 6},
         7,
         {"txtAntwoord2", "txtAntwoord4"},
         kKop16,
         kKop16,
         15,
         ScreenId::frmKwis17,
         Einde::KindBlijft},
        {ScreenId::frmKwis17,
         true,
         {"img1"},
         {9},
         10,
         drie,
         kJuist,
         kFout,
         16,
         ScreenId::frmKwis18,
         Einde::NogEensMeteen},
        {ScreenId::frmKwis18,
         true,
         {"img1"},
         {11},
         12,
         drie,
         kJuist,
         kFout,
         17,
         ScreenId::frmKwis19,
         Einde::ViaVolgende},
        {ScreenId::frmKwis19,
         true,
         {"img1", "img2", "img3"},
         {13, 14, 15},
         16,
         drie,
         kJuist,
         kFout,
         18,
         ScreenId::frmKwis1,
         Einde::NogEensMeteen},
    };
    return s;
}

const Scherm& rij(ScreenId id) {
    for (const Scherm& s : schermen())
        if (s.id == id)
            return s;
    Q_UNREACHABLE();
}

void schrijfBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

void schrijfBeeld(const QString& pad, int b, int h) {
    schrijfBestand(
        pad, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                            "viewBox=\"0 0 %1 %2\"><rect width=\"%1\" height=\"%2\" fill=\"#c84\"/></svg>")
                 .arg(b)
                 .arg(h)
                 .toUtf8());
}

void schrijfRegels(const QString& pad, const QStringList& regels) {
    QByteArray b;
    for (const QString& r : regels)
        b += r.toLatin1() + "\r\n";
    schrijfBestand(pad, b);
}

// Line k (1..10): fields name themselves; pictures are files named after
// line and field; correct numbers and note names go round.
QString regel7(int k) {
    QStringList f;
    for (int i = 0; i < 14; ++i)
        f << QStringLiteral("v%1.%2").arg(k).arg(i);
    f[4] = QStringLiteral("Beeld/instrumenten/p%1_4.svg").arg(k);
    f[11] = QStringLiteral("Beeld/instrumenten/p%1_11.svg").arg(k);
    f[5] = QString::number((k - 1) % 4 + 1);
    f[12] = QString::number((k + 3) % 4 + 1); // line 1: "1", the bottom box of frmKwis15
    return f.join(u'|');
}

const QStringList kLetters{"C", "D", "E", "F", "G", "A", "C", "D", "E", "F"};
const QStringList kDrieLetters{"CEG", "DAG", "FAC", "GED", "ACE", "EDC", "FEE", "GAF", "DEF", "CDE"};

QString regel8(int k) {
    QStringList f;
    for (int i = 0; i < 17; ++i)
        f << QStringLiteral("v%1.%2").arg(k).arg(i);
    f[0] = QStringLiteral("vraag %1 ?").arg(k);
    for (int i : {5, 6})
        f[i] = QStringLiteral("Beeld/instrumenten/p%1_%2.svg").arg(k).arg(i);
    for (int i : {9, 11, 13, 14, 15})
        f[i] = QStringLiteral("Beeld/noten/p%1_%2.svg").arg(k).arg(i);
    f[7] = QString::number(k % 4 + 1);
    f[10] = kLetters[k - 1];
    f[12] = kLetters[10 - k];
    f[16] = kDrieLetters[k - 1];
    return f.join(u'|');
}

// What txtAntwoord4 shows for item k: the explanation field, or on the note
// screens the expected letters.
QString verwachtAntwoord(ScreenId id, int k) {
    switch (id) {
    case ScreenId::frmKwis14:
        return QStringLiteral("v%1.6").arg(k);
    case ScreenId::frmKwis15:
        return QStringLiteral("v%1.13").arg(k);
    case ScreenId::frmKwis16:
        return QStringLiteral("v%1.8").arg(k);
    case ScreenId::frmKwis17:
        return kLetters[k - 1];
    case ScreenId::frmKwis18:
        return kLetters[10 - k];
    default:
        return kDrieLetters[k - 1];
    }
}

QWidget* w(ScreenId id, const QString& naam) {
    return control(id, naam);
}
bool zichtbaarControl(ScreenId id, const QString& naam) {
    QWidget* c = w(id, naam);
    return c && c->isVisible();
}
QLineEdit* vak(ScreenId id) {
    return control<QLineEdit>(id, "txtAntwoord");
}

// Nothing on view stands on anything else; only the face may stand on the child.
void nietsOverElkaar(Screen* s, const QString& fase) {
    QList<QWidget*> opZicht;
    for (QWidget* c : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && dynamic_cast<Scaled*>(c))
            opZicht << c;
    auto ontwerp = [](QWidget* c) { return dynamic_cast<Scaled*>(c)->designRect(); };
    for (int i = 0; i < opZicht.size(); ++i)
        for (int j = i + 1; j < opZicht.size(); ++j) {
            const QSet<QString> paar{opZicht[i]->objectName(), opZicht[j]->objectName()};
            if (paar == QSet<QString>{"imgImage", "imgKind"})
                continue;
            QVERIFY2(!ontwerp(opZicht[i]).intersects(ontwerp(opZicht[j])),
                     qPrintable(fase + ": " + opZicht[i]->objectName() + " / " + opZicht[j]->objectName()));
        }
}

} // namespace

class KijkenTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_oud;

    QString pad(const QString& rel) const { return m_dir.path() + "/" + rel; }

    void schrijfVragen(const std::function<void(QStringList&, QStringList&)>& wijzig = {}) {
        QStringList zeven, acht;
        for (int k = 1; k <= 10; ++k) {
            zeven << regel7(k);
            acht << regel8(k);
        }
        if (wijzig)
            wijzig(zeven, acht);
        // An eleventh line that no screen may read: it has one field.
        zeven << "elf";
        acht << "elf";
        schrijfRegels(pad("Data/vragen7.txt"), zeven);
        schrijfRegels(pad("Data/vragen8.txt"), acht);
    }

    Screen* open(ScreenId id) {
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        Screen* s = host.open(id);
        if (s)
            s->activateWindow();
        return s;
    }

    // The right answer of the waiting item, or a wrong one: a box click, or
    // the letters typed (in lower case) and JUIST ?.
    bool beantwoord(const Scherm& s, bool goed) {
        const QString verwacht = tekstVan(s.id, "txtVraag2");
        if (!s.getypt) {
            const int n = verwacht.toInt();
            return klik(s.id, QStringLiteral("lblAntwoord%1").arg(goed ? n : n % 4 + 1));
        }
        vak(s.id)->clear();
        QTest::keyClicks(vak(s.id), goed ? verwacht.toLower() : QStringLiteral("x"));
        return klik(s.id, "cmdControle");
    }

    // A click through the window at a point: whatever lies in front there gets it.
    void klikOp(Screen* s, const QPoint& p) {
        QTest::mouseClick(s->windowHandle(), Qt::LeftButton, {}, p);
        flush();
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (int k = 1; k <= 10; ++k) {
            for (int i : {4, 11, 5, 6})
                schrijfBeeld(pad(QStringLiteral("Beeld/instrumenten/p%1_%2.svg").arg(k).arg(i)), 150, 190);
            for (int i : {9, 11, 13, 14, 15})
                schrijfBeeld(pad(QStringLiteral("Beeld/noten/p%1_%2.svg").arg(k).arg(i)), 48, 120);
        }
        m_oud = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_oud); }
    void init() {
        reset();
        schrijfVragen();
    }

    void schermen_data() {
        QTest::addColumn<ScreenId>("id");
        for (const Scherm& s : schermen())
            QTest::newRow(qPrintable(screenName(s.id))) << s.id;
    }

    // A whole round on each screen: the item from its fields, counting, judging,
    // feedback, the end of the round, NOG EENS and Verder.
    void ronde_data() { schermen_data(); }
    void ronde() {
        QFETCH(ScreenId, id);
        const Scherm& s = rij(id);
        auto& fake = reset();
        Screen* scr = open(id);
        QVERIFY(scr);
        ScoreRegistry::schrijf(s.slot, "7");
        auto beeld = [&](int i) { return control<Picture>(id, s.beelden[i]); };
        auto toontRegel = [&](int k) {
            for (int i = 0; i < s.beelden.size(); ++i)
                if (!beeld(i)->source().endsWith(QStringLiteral("p%1_%2.svg").arg(k).arg(s.beeldVelden[i])))
                    return false;
            return true;
        };
        const bool kindAltijd = s.einde != Einde::KindVerschijnt;

        // Item 1 waits.
        QVERIFY(toontRegel(1));
        if (!s.getypt) {
            const int eerste = s.juistVeld == 7 ? 1 : s.juistVeld - 5;
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(tekstVan(id, QStringLiteral("lblAntwoord%1").arg(n)),
                         QStringLiteral("v1.%1").arg(eerste + n - 1));
            QCOMPARE(tekstVan(id, "txtVraag"),
                     id == ScreenId::frmKwis16 ? QString("vraag 1 ?") : QString("Het instrument heet :"));
        }
        if (s.beelden.size() == 1 && !s.getypt)
            QCOMPARE(beeld(0)->designRect().size(), QSizeF(150, 190)); // own size
        QCOMPARE(tekstVan(id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(id, "lblMaxScore"), QString("0"));
        QVERIFY(control<Picture>(id, "imgImage")->isEmpty());
        QCOMPARE(zichtbaarControl(id, "imgKind"), kindAltijd);
        for (const char* f :
             {"txtAntwoord2", "txtAntwoord4", "txtAntwoord5", "txtAntwoord6", "cmdVolgende", "cmdNogEens"})
            QVERIFY2(!zichtbaarControl(id, f), f);

        int juist = 0;
        for (int k = 1; k <= 10; ++k) {
            const bool goed = k % 3 != 2;
            QVERIFY(toontRegel(k));
            if (k > 1)
                QVERIFY(zichtbaarControl(id, "imgImage")); // the last face stays while this item waits
            QVERIFY(beantwoord(s, goed));
            juist += goed;
            QCOMPARE(tekstVan(id, "lblMaxScore"), QString::number(k));
            QCOMPARE(tekstVan(id, "lblScore"), QString::number(juist));
            QCOMPARE(tekstVan(id, "txtAntwoord2"), goed ? s.juist : s.fout);
            QCOMPARE(control<Picture>(id, "imgImage")->source(),
                     goed ? QString(":/beelden/goed.svg") : QString(":/beelden/fout.svg"));
            QCOMPARE(tekstVan(id, "txtAntwoord4"), verwachtAntwoord(id, k));
            for (const QString& f : s.feedback)
                QVERIFY2(zichtbaarControl(id, f), qPrintable(f));
            for (int i = 0; i < s.beelden.size(); ++i)
                QVERIFY(!beeld(i)->isVisible());
            QVERIFY(!zichtbaarControl(id, "txtAntwoord6"));
            QVERIFY(zichtbaarControl(id, "cmdVolgende"));
            if (s.getypt) {
                QVERIFY(!zichtbaarControl(id, "cmdControle"));
                QVERIFY(vak(id)->isVisible()); // keeps what was typed
                QCOMPARE(vak(id)->text(), goed ? tekstVan(id, "txtVraag2").toLower() : QString("x"));
            } else {
                for (int n = 1; n <= 4; ++n)
                    QVERIFY(!klik(id, QStringLiteral("lblAntwoord%1").arg(n)));
            }
            QCOMPARE(zichtbaarControl(id, "cmdNogEens"), k == 10 && s.getypt);
            if (k == 10 && s.einde == Einde::NogEensMeteen)
                break; // NOG EENS covers VOLGENDE

            QVERIFY(klik(id, "cmdVolgende"));
            QVERIFY(!zichtbaarControl(id, "cmdVolgende"));
            for (const QString& f : s.feedback)
                QVERIFY(!zichtbaarControl(id, f));
            if (k < 10) {
                for (int i = 0; i < s.beelden.size(); ++i)
                    QVERIFY(beeld(i)->isVisible());
                if (s.getypt) {
                    QVERIFY(vak(id)->text().isEmpty());
                    QCOMPARE(scr->focusWidget(), vak(id));
                    QVERIFY(zichtbaarControl(id, "cmdControle"));
                }
            }
        }

        // Round over.
        QVERIFY(zichtbaarControl(id, "cmdNogEens"));
        QCOMPARE(tekstVan(id, "lblScore"), QString::number(juist));
        QCOMPARE(tekstVan(id, "lblMaxScore"), QString("10"));
        QVERIFY(zichtbaarControl(id, "imgKind"));
        QVERIFY(zichtbaarControl(id, "imgImage"));
        QVERIFY(fake.getoond.empty()); // line 11 was never read
        switch (s.einde) {
        case Einde::KindVerschijnt:
        case Einde::KindBlijft:
            for (int i = 0; i < s.beelden.size(); ++i)
                QVERIFY(!beeld(i)->isVisible());
            for (int n = 1; n <= 4; ++n)
                QVERIFY(!zichtbaarControl(id, QStringLiteral("lblAntwoord%1").arg(n)));
            QVERIFY(zichtbaarControl(id, "txtVraag"));
            break;
        case Einde::NogEensMeteen:
            QVERIFY(vak(id)->isVisible());
            for (const QString& f : s.feedback)
                QVERIFY(zichtbaarControl(id, f));
            break;
        case Einde::ViaVolgende:
            QVERIFY(!vak(id)->isVisible());
            QVERIFY(zichtbaarControl(id, "cmdControle")); // behind NOG EENS
            break;
        }

        // NOG EENS: item 1 again, "0" op "0", no face; the registry untouched.
        QVERIFY(klik(id, "cmdNogEens"));
        QVERIFY(!zichtbaarControl(id, "cmdNogEens"));
        QVERIFY(toontRegel(1));
        for (int i = 0; i < s.beelden.size(); ++i)
            QVERIFY(beeld(i)->isVisible());
        QCOMPARE(tekstVan(id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(id, "lblMaxScore"), QString("0"));
        QVERIFY(!zichtbaarControl(id, "imgImage"));
        QCOMPARE(zichtbaarControl(id, "imgKind"), kindAltijd);
        for (const QString& f : s.feedback)
            QVERIFY(!zichtbaarControl(id, f));
        if (s.getypt) {
            QVERIFY(vak(id)->isVisible() && vak(id)->text().isEmpty());
            QCOMPARE(scr->focusWidget(), vak(id));
            QVERIFY(zichtbaarControl(id, "cmdControle"));
        } else {
            for (int n = 1; n <= 4; ++n)
                QVERIFY(zichtbaarControl(id, QStringLiteral("lblAntwoord%1").arg(n)));
        }
        QCOMPARE(ScoreRegistry::lees(s.slot), QString("7"));

        // The new round counts from one; Verder registers it and moves on.
        QVERIFY(beantwoord(s, true));
        QCOMPARE(tekstVan(id, "lblMaxScore"), QString("1"));
        QVERIFY(klik(id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(s.slot), QString("1"));
        QVERIFY(!scherm(id));
        QVERIFY(zichtbaar(s.volgende));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(s.volgende));
    }

    // Each box answers its own number wherever it stands; clicks are hit-tested.
    void vakkenVolgorde_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QList<int>>("volgorde"); // box numbers from top to bottom
        QTest::newRow("frmKwis14") << ScreenId::frmKwis14 << QList<int>{1, 2, 3, 4};
        QTest::newRow("frmKwis15") << ScreenId::frmKwis15 << QList<int>{3, 4, 2, 1};
        QTest::newRow("frmKwis16") << ScreenId::frmKwis16 << QList<int>{2, 1, 4, 3};
    }
    void vakkenVolgorde() {
        QFETCH(ScreenId, id);
        QFETCH(QList<int>, volgorde);
        for (int plek : {0, 3}) {
            reset();
            Screen* s = open(id);
            QList<Caption*> vakken;
            for (int n = 1; n <= 4; ++n)
                vakken << control<Caption>(id, QStringLiteral("lblAntwoord%1").arg(n));
            std::sort(vakken.begin(), vakken.end(), [](Caption* a, Caption* b) { return a->y() < b->y(); });
            QList<int> gezien;
            for (Caption* c : vakken)
                gezien << c->objectName().back().digitValue();
            QCOMPARE(gezien, volgorde);

            const QString juist = tekstVan(id, "txtVraag2");
            klikOp(s, vakken[plek]->geometry().center());
            QCOMPARE(tekstVan(id, "txtAntwoord"), QString::number(volgorde[plek]));
            QCOMPARE(tekstVan(id, "lblScore"),
                     juist == QString::number(volgorde[plek]) ? QString("1") : QString("0"));
        }
        // On frmKwis15 line 1 answers "1": only the bottom box is right, the top one answers "3".
        if (id == ScreenId::frmKwis15)
            QCOMPARE(tekstVan(id, "lblScore"), QString("1"));
    }

    // The typed answer: upper-cased and compared whole, nothing trimmed or removed.
    void notenControle_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("goed");
        // Line 1 expects "C" on frmKwis17, "F" on frmKwis18 and "CEG" on frmKwis19.
        QTest::newRow("17 c") << ScreenId::frmKwis17 << "c" << true;
        QTest::newRow("17 C") << ScreenId::frmKwis17 << "C" << true;
        QTest::newRow("17 space C") << ScreenId::frmKwis17 << " C" << false;
        QTest::newRow("17 C space") << ScreenId::frmKwis17 << "C " << false;
        QTest::newRow("17 C.") << ScreenId::frmKwis17 << "C." << false;
        QTest::newRow("17 empty") << ScreenId::frmKwis17 << "" << false;
        QTest::newRow("18 f") << ScreenId::frmKwis18 << "f" << true;
        QTest::newRow("18 C") << ScreenId::frmKwis18 << "C" << false;
        QTest::newRow("19 ceg") << ScreenId::frmKwis19 << "ceg" << true;
        QTest::newRow("19 CEG") << ScreenId::frmKwis19 << "CEG" << true;
        QTest::newRow("19 spaces") << ScreenId::frmKwis19 << "C E G" << false;
        QTest::newRow("19 hyphens") << ScreenId::frmKwis19 << "C-E-G" << false;
        QTest::newRow("19 two") << ScreenId::frmKwis19 << "CE" << false;
    }
    void notenControle() {
        QFETCH(ScreenId, id);
        QFETCH(QString, getypt);
        QFETCH(bool, goed);
        QVERIFY(open(id));
        QTest::keyClicks(vak(id), getypt);
        QVERIFY(klik(id, "cmdControle"));
        QCOMPARE(tekstVan(id, "lblScore"), goed ? QString("1") : QString("0"));
        QCOMPARE(tekstVan(id, "txtAntwoord2"), goed ? kJuist : kFout);
        QCOMPARE(tekstVan(id, "txtAntwoord4"), tekstVan(id, "txtVraag2"));
        QCOMPARE(vak(id)->text(), getypt);
        QVERIFY(!zichtbaarControl(id, "txtAntwoord6")); // no help used: no copying note
    }

    // Looking at the help strip costs the point of the item judged while it shows.
    void spieken_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("volgorde"); // h = HELP MIJ, t = type the right answer, c = JUIST ?
        QTest::addColumn<bool>("goed");
        QTest::newRow("help, right answer, check") << ScreenId::frmKwis17 << "htc" << false;
        QTest::newRow("help, nothing typed, check") << ScreenId::frmKwis18 << "hc" << false;
        QTest::newRow("typed, help, typed again, check") << ScreenId::frmKwis19 << "thtc" << false;
        QTest::newRow("check, then help") << ScreenId::frmKwis17 << "tch" << true;
    }
    void spieken() {
        QFETCH(ScreenId, id);
        QFETCH(QString, volgorde);
        QFETCH(bool, goed);
        Screen* s = open(id);
        const QString verwacht = tekstVan(id, "txtVraag2");
        bool gecontroleerd = false;
        for (QChar stap : volgorde) {
            if (stap == u'h') {
                QTest::keyClicks(vak(id), "xy");
                QVERIFY(klik(id, "Command1"));
                QVERIFY(zichtbaarControl(id, "imgHulpbalk"));
                QVERIFY(vak(id)->text().isEmpty());
                QCOMPARE(s->focusWidget(), vak(id));
            } else if (stap == u't') {
                vak(id)->clear();
                QTest::keyClicks(vak(id), verwacht);
            } else {
                QVERIFY(klik(id, "cmdControle"));
                gecontroleerd = true;
            }
        }
        QVERIFY(gecontroleerd);
        QCOMPARE(tekstVan(id, "lblScore"), goed ? QString("1") : QString("0"));
        QCOMPARE(tekstVan(id, "txtAntwoord2"), goed ? kJuist : kFout);
        QCOMPARE(control<Picture>(id, "imgImage")->source(),
                 goed ? QString(":/beelden/goed.svg") : QString(":/beelden/fout.svg"));
        QCOMPARE(tekstVan(id, "txtAntwoord4"), verwacht);
        QCOMPARE(zichtbaarControl(id, "txtAntwoord6"), !goed);
        if (!goed) {
            const QStringList regels = control<QPlainTextEdit>(id, "txtAntwoord6")->toPlainText().split('\n');
            QCOMPARE(regels.value(0), QString("niet ingevuld "));
            QCOMPARE(regels.value(1), QString("of gespiekt (?!!)"));
        }
        // VOLGENDE puts the strip and the note away.
        QVERIFY(klik(id, "cmdVolgende"));
        QVERIFY(!zichtbaarControl(id, "imgHulpbalk"));
        QVERIFY(!zichtbaarControl(id, "txtAntwoord6"));
        QCOMPARE(s->focusWidget(), vak(id));
    }

    // JUIST ?, VOLGENDE and NOG EENS share one place; what lies in front there
    // is what the child sees and clicks. The staff is built without a seam.
    void gedeeldePlek_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::newRow("frmKwis17") << ScreenId::frmKwis17;
        QTest::newRow("frmKwis18") << ScreenId::frmKwis18;
        QTest::newRow("frmKwis19") << ScreenId::frmKwis19;
    }
    void gedeeldePlek() {
        QFETCH(ScreenId, id);
        const Scherm& r = rij(id);
        Screen* s = open(id);
        auto* controle = w(id, "cmdControle");
        auto* volgende = w(id, "cmdVolgende");
        auto* nogEens = w(id, "cmdNogEens");
        QCOMPARE(volgende->geometry(), controle->geometry());
        QCOMPARE(nogEens->geometry(), controle->geometry());
        const QPoint plek = controle->geometry().center();

        QStringList staf{"Image1"};
        staf << r.beelden << "Image2";
        for (int i = 1; i < staf.size(); ++i) {
            const QRect a = w(id, staf[i - 1])->geometry(), b = w(id, staf[i])->geometry();
            QCOMPARE(b.left(), a.right() + 1);
            QCOMPARE(b.top(), a.top());
            QCOMPARE(b.height(), a.height());
        }

        QCOMPARE(s->childAt(plek), controle);
        for (int k = 1; k <= 10; ++k) {
            QTest::keyClicks(vak(id), tekstVan(id, "txtVraag2"));
            klikOp(s, plek); // JUIST ?
            QCOMPARE(tekstVan(id, "lblMaxScore"), QString::number(k));
            if (k < 10) {
                QCOMPARE(s->childAt(plek), volgende);
                klikOp(s, plek); // VOLGENDE
                QCOMPARE(s->childAt(plek), controle);
            }
        }
        QCOMPARE(tekstVan(id, "lblScore"), QString("10"));
        if (r.einde == Einde::ViaVolgende) {
            // VOLGENDE is in front: it ends the round, and NOG EENS shows over JUIST ?.
            QCOMPARE(s->childAt(plek), volgende);
            klikOp(s, plek);
            QVERIFY(!vak(id)->isVisible());
            QCOMPARE(s->childAt(plek), nogEens);
            // HELP MIJ with the box hidden: the strip shows; the hidden box takes no focus.
            QVERIFY(klik(id, "Command1"));
            QVERIFY(zichtbaarControl(id, "imgHulpbalk"));
            QVERIFY(vak(id)->text().isEmpty());
            QVERIFY(s->focusWidget() != vak(id));
        } else {
            // NOG EENS lies in front of VOLGENDE: the child sees it at once.
            QCOMPARE(s->childAt(plek), nogEens);
            QVERIFY(volgende->isVisible());
        }
        klikOp(s, plek); // NOG EENS
        QCOMPARE(tekstVan(id, "lblMaxScore"), QString("0"));
        QVERIFY(vak(id)->isVisible());
        QCOMPARE(s->focusWidget(), vak(id));
        QVERIFY(!zichtbaarControl(id, "imgHulpbalk"));
        QCOMPARE(s->childAt(plek), controle);
        QCOMPARE(volgende->isVisible(), r.einde != Einde::ViaVolgende); // left behind JUIST ?
    }

    // A picture that a line names but that is not there, or cannot be shown,
    // fails that item at once with a message naming it; nothing can be
    // answered, Verder still works. Nothing opens a pipe (it would wait for a
    // writer for good) or a device, and nothing is made at the size a file
    // declares beyond the screen's own.
    void ontbrekendBeeld_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("regel");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("soort");
        QTest::newRow("frmKwis14 line 2") << ScreenId::frmKwis14 << 2 << 4 << "weg";
        QTest::newRow("frmKwis16 second picture") << ScreenId::frmKwis16 << 1 << 6 << "weg";
        QTest::newRow("frmKwis17 line 1") << ScreenId::frmKwis17 << 1 << 9 << "weg";
        QTest::newRow("frmKwis19 line 3") << ScreenId::frmKwis19 << 3 << 15 << "weg";
        QTest::newRow("a pipe, SVG") << ScreenId::frmKwis14 << 2 << 4 << "pijp.svg";
        QTest::newRow("a pipe, PNG") << ScreenId::frmKwis17 << 1 << 9 << "pijp.png";
        QTest::newRow("a folder") << ScreenId::frmKwis15 << 1 << 11 << "map.svg";
        QTest::newRow("a link to a device") << ScreenId::frmKwis16 << 1 << 6 << "nul.png";
        QTest::newRow("SVG of 20000 x 20000") << ScreenId::frmKwis14 << 1 << 4 << "reus.svg";
        QTest::newRow("PNG header of 20000 x 20000") << ScreenId::frmKwis19 << 3 << 15 << "reus.png";
    }
    void ontbrekendBeeld() {
        QFETCH(ScreenId, id);
        QFETCH(int, regel);
        QFETCH(int, veld);
        QFETCH(QString, soort);
        const Scherm& s = rij(id);
        QString weg = QStringLiteral("Beeld/weg/nergens%1.svg").arg(veld);
        if (soort != "weg") {
            weg = "Beeld/fout/" + soort;
            QDir().mkpath(pad("Beeld/fout"));
            QFile::remove(pad(weg));
            QDir(pad(weg)).removeRecursively();
            const QByteArray plek = QFile::encodeName(pad(weg));
            if (soort.startsWith("pijp"))
                QCOMPARE(::mkfifo(plek.constData(), 0600), 0);
            else if (soort.startsWith("map"))
                QVERIFY(QDir().mkpath(pad(weg)));
            else if (soort.startsWith("nul"))
                QVERIFY(QFile::link("/dev/zero", pad(weg)));
            else
                QVERIFY(QFile::copy(qEnvironmentVariable("SONORIJN_SOURCE") +
                                        "/tests/fixtures/controle/Beeld/" + soort,
                                    pad(weg)));
        }
        schrijfVragen([&](QStringList& zeven, QStringList& acht) {
            QStringList& regels = id == ScreenId::frmKwis14 || id == ScreenId::frmKwis15 ? zeven : acht;
            QStringList f = regels[regel - 1].split('|');
            f[veld] = weg;
            regels[regel - 1] = f.join('|');
        });
        auto& fake = reset();
        QVERIFY(open(id));
        for (int k = 1; k < regel; ++k) {
            QVERIFY(beantwoord(s, true));
            QVERIFY(klik(id, "cmdVolgende"));
        }
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Spijtig - berichtje"));
        QVERIFY2(fake.getoond[0].tekst.contains(weg), qPrintable(fake.getoond[0].tekst));
        if (s.getypt) {
            QVERIFY(!vak(id)->isVisible());
            QVERIFY(!klik(id, "cmdControle"));
        } else {
            for (int n = 1; n <= 4; ++n)
                QVERIFY(!klik(id, QStringLiteral("lblAntwoord%1").arg(n)));
        }
        QVERIFY(!zichtbaarControl(id, "cmdVolgende") && !zichtbaarControl(id, "cmdNogEens"));
        QVERIFY(klik(id, "Command1") || !s.getypt); // HELP MIJ never fails
        QCOMPARE(fake.getoond.size(), size_t(1));
        QVERIFY(klik(id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(s.slot), QString::number(regel - 1));
        QVERIFY(zichtbaar(s.volgende));
    }

    // From the test menu through the six screens and back to it.
    void heleReeks() {
        auto& fake = reset();
        auto& host = ScreenHost::instance();
        host.loadHidden(ScreenId::frmStart);
        QVERIFY(host.open(ScreenId::frmKwis1));
        QVERIFY(klik(ScreenId::frmKwis1, "cmdMenu2"));
        QVERIFY(!scherm(ScreenId::frmKwis1));
        for (int i = 0; i < schermen().size(); ++i) {
            const Scherm& s = schermen()[i];
            QVERIFY2(zichtbaar(s.id), qPrintable(screenName(s.id)));
            if (i % 2 == 0)
                QVERIFY(beantwoord(s, true));
            QCOMPARE(tekstVan(s.id, "cmdVerder"),
                     s.id == ScreenId::frmKwis19 ? QString("&Sluiten") : QString("&Verder"));
            QVERIFY(klik(s.id, "cmdVerder"));
            QCOMPARE(ScoreRegistry::lees(s.slot), i % 2 == 0 ? QString("1") : QString("0"));
        }
        QVERIFY(zichtbaar(ScreenId::frmKwis1));
        QCOMPARE(host.eenform(), scherm(ScreenId::frmKwis1));
        QVERIFY(fake.getoond.empty());
    }

    // The shipped question files: every name fits its box on one line, every
    // explanation fits its feedback box (pictures stand in for the real ones, at
    // the largest size shipped), and in no phase does a control cover another.
    void tekstenPassen_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::newRow("frmKwis14") << ScreenId::frmKwis14;
        QTest::newRow("frmKwis15") << ScreenId::frmKwis15;
        QTest::newRow("frmKwis16") << ScreenId::frmKwis16;
    }
    void tekstenPassen() {
        QFETCH(ScreenId, id);
        const QString bron = qEnvironmentVariable("SONORIJN_SOURCE");
        if (bron.isEmpty())
            QSKIP("source folder unknown");
        QTemporaryDir echt;
        for (const char* naam : {"vragen7.txt", "vragen8.txt"}) {
            QFile f(bron + "/content/Data/" + naam);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray inhoud = f.readAll();
            schrijfBestand(echt.path() + "/Data/" + naam, inhoud);
            for (const QByteArray& r : inhoud.split('\n'))
                for (const QByteArray& veld : r.trimmed().split('|'))
                    if (veld.endsWith(".svg"))
                        schrijfBeeld(echt.path() + "/" + QString::fromLatin1(veld), 220, 260);
        }
        QDir::setCurrent(echt.path());
        auto& fake = reset();
        Screen* s = open(id);
        s->resize(800, 600);
        const Scherm& r = rij(id);
        for (int k = 1; k <= 10; ++k) {
            for (int n = 1; n <= 4; ++n) {
                auto* c = control<Caption>(id, QStringLiteral("lblAntwoord%1").arg(n));
                QVERIFY2(c->lines().size() == 1,
                         qPrintable(QStringLiteral("line %1 box %2: %3").arg(k).arg(n).arg(c->text())));
            }
            nietsOverElkaar(s, QStringLiteral("line %1 waiting").arg(k));
            QVERIFY(beantwoord(r, true));
            nietsOverElkaar(s, QStringLiteral("line %1 answered").arg(k));
            for (auto* regel : s->findChildren<QLineEdit*>()) {
                if (!regel->isVisible())
                    continue;
                const int nodig = regel->fontMetrics().horizontalAdvance(regel->text()) + 4;
                QVERIFY2(nodig <= regel->width(), qPrintable(regel->objectName() + ": " + regel->text()));
            }
            auto* t = control<QPlainTextEdit>(id, "txtAntwoord4");
            QVERIFY2(t->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("line %1: %2").arg(k).arg(t->toPlainText())));
            QVERIFY(klik(id, "cmdVolgende"));
        }
        QVERIFY(zichtbaarControl(id, "cmdNogEens"));
        nietsOverElkaar(s, "round over");
        QVERIFY(fake.getoond.empty());
        QDir::setCurrent(m_dir.path());
    }

    // frmKwis16: VOLGENDE and NOG EENS share one place in the middle, right
    // above the score block.
    void familieKnoppenInHetMidden() {
        open(ScreenId::frmKwis16);
        auto ontwerp = [](const char* naam) {
            return dynamic_cast<Scaled*>(w(ScreenId::frmKwis16, naam))->designRect();
        };
        const QRectF volgende = ontwerp("cmdVolgende");
        QCOMPARE(ontwerp("cmdNogEens"), volgende);
        const QRectF score = ontwerp("lbl1").united(ontwerp("lblMaxScore"));
        QCOMPARE(volgende.center().x(), score.center().x());
        QVERIFY(volgende.bottom() <= score.top() && score.top() - volgende.bottom() < 12);
        QVERIFY2(qAbs(score.center().x() - 400) < 50, qPrintable(QString::number(score.center().x())));
    }
};

QTEST_MAIN(KijkenTest)
#include "test_kijken.moc"
