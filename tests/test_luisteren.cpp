// SPDX-License-Identifier: GPL-3.0-or-later
// The listening series through its real screens, in a content folder written
// for the test: fixture question files, small pictures and sound files (short
// MIDI data under every fragment name; the player reads what a file holds).
#include "app/widgets.h"
#include "fixtures/sound/soundfixtures.h"
#include "quiz/fragmenten.h"
#include "results/scoreregistry.h"
#include "sound/muziek.h"
#include "testkit.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <span>

using namespace testkit;

namespace {

enum class Soort { Vakken, Beelden, Vlaggen };

// What each screen is expected to do; one row per screen drives the shared checks.
struct Verwacht {
    ScreenId id;
    const char* bestand;
    Soort soort;
    int keuzes;
    QList<int> tekstVelden, beeldVelden;
    int juistVeld, antwoordVeld, fragmentVeld;
    std::span<const char* const> tabel;
    int slot;
    qint16 punten;
    int vragen; // items in a round
    ScreenId volgende;
    QString verder; // caption of cmdVerder
};

const QList<Verwacht>& schermen() {
    static const QList<Verwacht> s{
        {ScreenId::frmKwis8,
         "vragen3",
         Soort::Vakken,
         4,
         {0, 1, 2, 3},
         {},
         4,
         5,
         16,
         fragmenten::tabelA,
         7,
         1,
         10,
         ScreenId::frmKwis9,
         "&Verder"},
        {ScreenId::frmKwis9,
         "vragen4",
         Soort::Vakken,
         4,
         {0, 1, 2, 3},
         {},
         4,
         5,
         16,
         fragmenten::tabelB,
         8,
         1,
         10,
         ScreenId::frmKwis10,
         "&Verder"},
        {ScreenId::frmKwis10,
         "vragen3",
         Soort::Beelden,
         4,
         {6, 7, 8, 9},
         {10, 11, 12, 13},
         14,
         15,
         16,
         fragmenten::tabelC,
         9,
         1,
         10,
         ScreenId::frmKwis11,
         "&Verder"},
        {ScreenId::frmKwis11,
         "vragen4",
         Soort::Beelden,
         4,
         {6, 7, 8, 9},
         {10, 11, 12, 13},
         14,
         15,
         16,
         fragmenten::tabelD,
         10,
         1,
         10,
         ScreenId::frmKwis12,
         "&Verder"},
        {ScreenId::frmKwis12,
         "vragen5",
         Soort::Vlaggen,
         4,
         {0, 1, 2, 3},
         {5, 6, 7, 8},
         4,
         9,
         10,
         fragmenten::tabelE,
         11,
         1,
         10,
         ScreenId::frmKwis13,
         "&Verder"},
        {ScreenId::frmKwis13,
         "vragen6",
         Soort::Vakken,
         3,
         {0, 1, 2},
         {},
         3,
         4,
         5,
         fragmenten::variaties,
         12,
         5,
         2,
         ScreenId::frmKwis1,
         "&Sluiten"},
    };
    return s;
}

// Fragment number of line k (1..10): every number once, in a mixed order.
const QStringList kFragment{"3", "7", "1", "9", "5", "10", "2", "8", "4", "6"};

// Pictures named in the fixture files, with their own sizes.
struct Plaatje {
    const char* naam;
    int b, h;
};
const Plaatje kPlaatjes[] = {
    {"staand", 120, 200}, {"liggend", 210, 150}, {"hoog", 170, 250}, {"klein", 60, 40}};

QString svg(int b, int h) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#c33\"/></svg>")
        .arg(b)
        .arg(h);
}

// Line k of a file read by `aantalVelden`-field screens: every field names
// itself ("v<k>.<field>"), except the numbers and paths the table gives.
QString regel(int k, int aantalVelden, const QMap<int, QString>& vast) {
    QStringList f;
    for (int i = 0; i < aantalVelden; ++i)
        f << (vast.contains(i) ? vast[i] : QStringLiteral("v%1.%2 é").arg(k).arg(i));
    return f.join(u'|');
}

QString juist(int k, int keuzes) {
    return QString::number((k - 1) % keuzes + 1);
}

void schrijf(const QString& pad, const QStringList& regels) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray b;
    for (const QString& r : regels)
        b += r.toLatin1() + "\r\n";
    f.write(b);
}

// Picture path of position p (0..3) on line k: the four pictures go round.
QString beeldPad(int k, int p) {
    return QStringLiteral("Beeld/%1.svg").arg(kPlaatjes[(k + p) % 4].naam);
}

// The question files: ten good lines (two for vragen6) and then a line that no
// round may read, which would fail loudly.
void schrijfVragen(const QString& data) {
    QStringList drie, vijf, zes;
    for (int k = 1; k <= 10; ++k) {
        drie << regel(k, 17,
                      {{4, juist(k, 4)},
                       {10, beeldPad(k, 0)},
                       {11, beeldPad(k, 1)},
                       {12, beeldPad(k, 2)},
                       {13, beeldPad(k, 3)},
                       {14, juist(k + 1, 4)},
                       {16, kFragment[k - 1]}});
        vijf << regel(k, 11,
                      {{4, juist(k, 4)},
                       {5, beeldPad(k, 0)},
                       {6, beeldPad(k, 1)},
                       {7, beeldPad(k, 2)},
                       {8, beeldPad(k, 3)},
                       {10, kFragment[k - 1]}});
    }
    for (int k = 1; k <= 2; ++k)
        zes << regel(k, 6, {{3, juist(k + 1, 3)}, {5, QString::number(k)}});
    for (QStringList* l : {&drie, &vijf, &zes})
        *l << "elf";
    schrijf(data + "/vragen3.txt", drie);
    schrijf(data + "/vragen4.txt", drie);
    schrijf(data + "/vragen5.txt", vijf);
    schrijf(data + "/vragen6.txt", zes);
}

QWidget* w(ScreenId id, const QString& naam) {
    return control(id, naam);
}
bool zichtbaarControl(ScreenId id, const QString& naam) {
    QWidget* c = w(id, naam);
    return c && c->isVisible();
}

MediaPlayer& speler() {
    return muziek::mediaPlayer2();
}
QString fragmentPad(const char* entry) {
    return QDir::currentPath() + QString::fromLatin1(entry).replace(u'\\', u'/');
}

// The answer controls: the pictures where there are pictures, else the boxes.
QString keuze(const Verwacht& v, int n) {
    return (v.soort == Soort::Vakken ? QStringLiteral("lblAntwoord%1") : QStringLiteral("img%1")).arg(n);
}

} // namespace

class LuisterenTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_oud;

    QString data() const { return m_dir.path() + "/Data"; }

    bool beantwoord(const Verwacht& v, bool goed) {
        const int j = tekstVan(v.id, "txtVraag2").toInt();
        return klik(v.id, keuze(v, goed ? j : j % v.keuzes + 1));
    }

    // The fragment of the waiting item sounds: the table entry of its number.
    void speeltFragmentVan(const Verwacht& v, int k) {
        const int n = v.vragen == 2 ? k : kFragment[k - 1].toInt();
        QCOMPARE(speler().fileName(), fragmentPad(v.tabel[n - 1]));
        QCOMPARE(speler().playState(), int(MediaPlayer::Playing));
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QDir d(m_dir.path());
        for (const char* map : {"Data", "Beeld", "Geluid", "Geluid2", "Geluid3"})
            QVERIFY(d.mkpath(map));
        for (const Plaatje& p : kPlaatjes)
            QVERIFY(fixtures::writeFile(m_dir.path() + "/Beeld/" + p.naam + ".svg", svg(p.b, p.h).toUtf8()));
        // Long enough to be still sounding whenever a test looks.
        const QByteArray klank = fixtures::midiChord(120, 0, {60, 64});
        for (const QString& f :
             fragmenten::alleBestanden() + QStringList{"\\Geluid\\bolero.mid", "\\Geluid\\carmen.mid"})
            QVERIFY(fixtures::writeFile(m_dir.path() + QString(f).replace(u'\\', u'/'), klank));
        m_oud = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() {
        muziek::stopAlles();
        QDir::setCurrent(m_oud);
    }
    void init() {
        QDir::setCurrent(m_dir.path());
        reset();
        muziek::stopAlles();
        schrijfVragen(data());
    }

    void schermen_data() {
        QTest::addColumn<int>("rij");
        for (int i = 0; i < schermen().size(); ++i)
            QTest::newRow(qPrintable(screenName(schermen()[i].id))) << i;
    }

    // A whole round: fields, fragments, judging, feedback, the end, NOG EENS and Verder.
    void ronde_data() { schermen_data(); }
    void ronde() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        auto& fake = reset();
        QVERIFY(open(v.id));
        ScoreRegistry::schrijf(v.slot, "7");
        QCOMPARE(tekstVan(v.id, "cmdVerder"), v.verder);
        QVERIFY(!w(v.id, "cmdMediaPlayer") && !w(v.id, "cmdZoeken"));
        QVERIFY(!w(v.id, QStringLiteral("lblAntwoord%1").arg(v.keuzes + 1)));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("0"));

        int goed = 0;
        for (int k = 1; k <= v.vragen; ++k) {
            // The item waits with its own fields, pictures and fragment.
            speeltFragmentVan(v, k);
            QCOMPARE(tekstVan(v.id, "txtMuziek"), v.vragen == 2 ? QString::number(k) : kFragment[k - 1]);
            for (int i = 0; i < v.keuzes; ++i) {
                QCOMPARE(tekstVan(v.id, QStringLiteral("lblAntwoord%1").arg(i + 1)),
                         QStringLiteral("v%1.%2 é").arg(k).arg(v.tekstVelden[i]));
                QVERIFY(zichtbaarControl(v.id, QStringLiteral("lblAntwoord%1").arg(i + 1)));
            }
            for (int i = 0; i < v.beeldVelden.size(); ++i) {
                auto* p = control<Picture>(v.id, QStringLiteral("img%1").arg(i + 1));
                QVERIFY(p->isVisible() && !p->isEmpty());
                QVERIFY(p->source().endsWith(beeldPad(k, i)));
                QCOMPARE(p->accessibleName(), QStringLiteral("v%1.%2 é").arg(k).arg(v.tekstVelden[i]));
            }
            if (v.soort != Soort::Vakken) {
                // Captions name the pictures; only the pictures answer.
                for (int i = 1; i <= 4; ++i)
                    QVERIFY(klik(v.id, QStringLiteral("lblAntwoord%1").arg(i)));
                QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString::number((k - 1) * v.punten));
                QVERIFY(!zichtbaarControl(v.id, "cmdVolgende"));
            }

            const bool juist = k % 3 != 2;
            QVERIFY(beantwoord(v, juist));
            goed += juist;
            QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString::number(k * v.punten));
            QCOMPARE(tekstVan(v.id, "lblScore"), QString::number(goed * v.punten));
            QCOMPARE(tekstVan(v.id, "txtAntwoord2"), juist ? QString("Prima ! Je antwoord was juist :")
                                                           : QString("Sorry ! Het juiste antwoord was :"));
            QCOMPARE(tekstVan(v.id, "txtAntwoord4"), QStringLiteral("v%1.%2 é").arg(k).arg(v.antwoordVeld));
            QCOMPARE(tekstVan(v.id, "txtAntwoord5"), QString("Probeer de volgende eens"));
            for (const char* f : {"txtAntwoord2", "txtAntwoord4", "txtAntwoord5", "imgImage", "cmdVolgende"})
                QVERIFY2(zichtbaarControl(v.id, f), f);
            for (int i = 1; i <= v.keuzes; ++i) {
                QVERIFY(!zichtbaarControl(v.id, QStringLiteral("lblAntwoord%1").arg(i)));
                QVERIFY(!zichtbaarControl(v.id, QStringLiteral("img%1").arg(i)));
            }
            // Answering leaves the fragment sounding.
            speeltFragmentVan(v, k);
            QVERIFY(klik(v.id, "cmdVolgende"));
            for (const char* f : {"txtAntwoord2", "txtAntwoord4", "txtAntwoord5", "cmdVolgende"})
                QVERIFY2(!zichtbaarControl(v.id, f), f);
        }

        // Round over: silent, NOG EENS, no choices; the line after the round was never read.
        QCOMPARE(tekstVan(v.id, "txtMuziek"), QString("0"));
        QCOMPARE(speler().playState(), int(MediaPlayer::Stopped));
        QVERIFY(zichtbaarControl(v.id, "cmdNogEens"));
        for (int i = 1; i <= v.keuzes; ++i) {
            QVERIFY(!zichtbaarControl(v.id, QStringLiteral("lblAntwoord%1").arg(i)));
            QVERIFY(!zichtbaarControl(v.id, QStringLiteral("img%1").arg(i)));
        }
        QCOMPARE(zichtbaarControl(v.id, "txtVraag"), v.id == ScreenId::frmKwis13);
        QVERIFY(fake.getoond.empty());

        // NOG EENS: item 1 again with its fragment, "0" op "0", no face, the registry untouched.
        QVERIFY(klik(v.id, "cmdNogEens"));
        speeltFragmentVan(v, 1);
        QCOMPARE(tekstVan(v.id, "lblScore"), QString("0"));
        QCOMPARE(tekstVan(v.id, "lblMaxScore"), QString("0"));
        QVERIFY(!zichtbaarControl(v.id, "imgImage") && !zichtbaarControl(v.id, "cmdNogEens"));
        for (int i = 1; i <= v.keuzes; ++i)
            QVERIFY(zichtbaarControl(v.id, keuze(v, i)));
        QCOMPARE(ScoreRegistry::lees(v.slot), QString("7"));

        // Verder in the middle of the round: silent, the score so far, the next screen.
        QVERIFY(beantwoord(v, true));
        speeltFragmentVan(v, 1);
        QVERIFY(klik(v.id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(v.slot), QString::number(v.punten));
        QVERIFY(!scherm(v.id));
        QVERIFY(zichtbaar(v.volgende));
        if (v.volgende == ScreenId::frmKwis1) {
            QCOMPARE(speler().playState(), int(MediaPlayer::Stopped));
        } else {
            // The next screen's own first fragment sounds.
            const Verwacht& n = *std::find_if(schermen().begin(), schermen().end(),
                                              [&](const Verwacht& x) { return x.id == v.volgende; });
            speeltFragmentVan(n, 1);
        }
    }

    // Verder before any answer: silent, "0".
    void verderVoorEenAntwoord_data() { schermen_data(); }
    void verderVoorEenAntwoord() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        QVERIFY(open(v.id));
        QVERIFY(klik(v.id, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(v.slot), QString("0"));
        if (v.volgende == ScreenId::frmKwis1)
            QCOMPARE(speler().playState(), int(MediaPlayer::Stopped));
    }

    // A number that names no fragment plays the file set last; "0" stays silent.
    void onbekendNummer_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("klinkt");
        QTest::newRow("spatie") << " 1" << true;
        QTest::newRow("voorloopnul") << "01" << true;
        QTest::newRow("elf") << "11" << true;
        QTest::newRow("nul") << "0" << false;
    }
    void onbekendNummer() {
        QFETCH(QString, nummer);
        QFETCH(bool, klinkt);
        // Item 1 unknown: what an earlier screen set is played again.
        QStringList r;
        r << regel(1, 17, {{4, "1"}, {16, nummer}}) << regel(2, 17, {{4, "1"}, {16, "2"}})
          << regel(3, 17, {{4, "1"}, {16, nummer}});
        schrijf(data() + "/vragen3.txt", r);
        const QString eerder = fragmentPad(fragmenten::variaties[0]);
        speler().setFileName(eerder);
        QVERIFY(open(ScreenId::frmKwis8));
        QCOMPARE(speler().fileName(), eerder);
        QCOMPARE(speler().playState(), int(klinkt ? MediaPlayer::Playing : MediaPlayer::Stopped));
        // Item 3 unknown after item 2's maracas: the maracas again.
        for (int k = 1; k <= 2; ++k) {
            QVERIFY(klik(ScreenId::frmKwis8, "lblAntwoord1"));
            QVERIFY(klik(ScreenId::frmKwis8, "cmdVolgende"));
        }
        QCOMPARE(speler().fileName(), fragmentPad(fragmenten::tabelA[1]));
        QCOMPARE(speler().playState(), int(klinkt ? MediaPlayer::Playing : MediaPlayer::Stopped));
    }

    // frmKwis13 knows "1" and "2" only: a second item numbered otherwise plays
    // the first item's melody again, "0" leaves it silent.
    void variatieMetOnbekendNummer_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("klinkt");
        QTest::newRow("drie") << "3" << true;
        QTest::newRow("spatie") << "2 " << true;
        QTest::newRow("nul") << "0" << false;
    }
    void variatieMetOnbekendNummer() {
        QFETCH(QString, nummer);
        QFETCH(bool, klinkt);
        schrijf(data() + "/vragen6.txt",
                {regel(1, 6, {{3, "1"}, {5, "1"}}), regel(2, 6, {{3, "1"}, {5, nummer}})});
        QVERIFY(open(ScreenId::frmKwis13));
        QVERIFY(klik(ScreenId::frmKwis13, "lblAntwoord1"));
        QVERIFY(klik(ScreenId::frmKwis13, "cmdVolgende"));
        QCOMPARE(tekstVan(ScreenId::frmKwis13, "txtMuziek"), nummer);
        QCOMPARE(speler().fileName(), fragmentPad(fragmenten::variaties[0]));
        QCOMPARE(speler().playState(), int(klinkt ? MediaPlayer::Playing : MediaPlayer::Stopped));
        QCOMPARE(tekstVan(ScreenId::frmKwis13, "lblMaxScore"), QString("5"));
    }

    // frmKwis12: flags numbered 1 3 across the top and 4 2 across the bottom,
    // each stretched into a box of one size; the bottom captions twice as high.
    void vlaggenRaster() {
        QVERIFY(open(ScreenId::frmKwis12));
        auto beeld = [](int n) {
            return control<Picture>(ScreenId::frmKwis12, QStringLiteral("img%1").arg(n));
        };
        auto rect = [&](int n) { return beeld(n)->designRect(); };
        auto onder = [](int n) {
            return control<Caption>(ScreenId::frmKwis12, QStringLiteral("lblAntwoord%1").arg(n))
                ->designRect();
        };
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(rect(n).size(), rect(1).size());
        QVERIFY(qAbs(rect(1).width() / rect(1).height() - 1.6) < 0.05);
        QCOMPARE(rect(3).top(), rect(1).top());
        QVERIFY(rect(3).left() > rect(1).right());
        QCOMPARE(rect(4).left(), rect(1).left());
        QVERIFY(rect(4).top() > onder(1).bottom());
        QCOMPARE(rect(2).top(), rect(4).top());
        QCOMPARE(rect(2).left(), rect(3).left());
        for (int n = 1; n <= 4; ++n) {
            // Whatever the flag's own size, it fills its box; its caption sits right under it.
            QVERIFY(!beeld(n)->isEmpty() && beeld(n)->eigenMaat() != rect(n).size().toSize());
            QCOMPARE(onder(n).left(), rect(n).left());
            QVERIFY(qAbs(onder(n).top() - rect(n).bottom()) < 1);
        }
        QCOMPARE(onder(2).height(), 2 * onder(1).height());
        QCOMPARE(onder(4).height(), 2 * onder(3).height());

        // Top right answers "3", bottom right "2".
        QVERIFY(klik(beeld(3)));
        QCOMPARE(tekstVan(ScreenId::frmKwis12, "txtAntwoord"), QString("3"));
        QVERIFY(klik(ScreenId::frmKwis12, "cmdVolgende"));
        QVERIFY(klik(beeld(2)));
        QCOMPARE(tekstVan(ScreenId::frmKwis12, "txtAntwoord"), QString("2"));
        // Line 2's correct number is "2": the bottom-right flag was right.
        QCOMPARE(tekstVan(ScreenId::frmKwis12, "lblScore"), QString("1"));
    }

    // Picture fields: relative (either separator), absolute, and empty.
    void beeldPaden() {
        const QString absoluut = m_dir.path() + "/Beeld/liggend.svg";
        QStringList r{regel(1, 17,
                            {{4, "1"},
                             {10, "Beeld/staand.svg"},
                             {11, absoluut},
                             {12, "Beeld\\hoog.svg"},
                             {13, ""},
                             {14, "1"},
                             {16, "1"}})};
        for (int k = 2; k <= 10; ++k)
            r << regel(k, 17, {{4, "1"}, {14, "1"}, {16, "1"}});
        schrijf(data() + "/vragen3.txt", r);
        auto& fake = reset();
        Screen* s = open(ScreenId::frmKwis10);
        QVERIFY(s);
        QVERIFY(fake.getoond.empty());
        auto beeld = [](int n) {
            return control<Picture>(ScreenId::frmKwis10, QStringLiteral("img%1").arg(n));
        };
        // Own size, top-left at the picture's fixed point of the row.
        const QList<QSize> maten{{120, 200}, {210, 150}, {170, 250}};
        for (int n = 1; n <= 3; ++n) {
            QVERIFY2(!beeld(n)->isEmpty(), qPrintable(QString::number(n)));
            QCOMPARE(beeld(n)->designRect().size(), QSizeF(maten[n - 1]));
            QCOMPARE(beeld(n)->designRect().top(), beeld(1)->designRect().top());
        }
        QVERIFY(beeld(1)->designRect().right() < beeld(2)->designRect().left() + 1);
        QVERIFY(beeld(4)->isEmpty());
        QCOMPARE(beeld(1)->width(), qRound(120 * s->scale()));
        // The rest of the item is there: caption, fragment; the picture answers.
        QCOMPARE(tekstVan(ScreenId::frmKwis10, "lblAntwoord4"), QString("v1.9 é"));
        QCOMPARE(speler().fileName(), fragmentPad(fragmenten::tabelC[0]));
        QVERIFY(klik(beeld(1)));
        QCOMPARE(tekstVan(ScreenId::frmKwis10, "lblScore"), QString("1"));
    }

    // A picture takes a click anywhere in its own rectangle, also beside what is
    // drawn; where two rectangles overlap, the one in front (the later) takes it.
    void klikInEigenRechthoek_data() {
        QTest::addColumn<int>("beeld"); // the picture the point is measured from
        QTest::addColumn<double>("dx"); // design units right of its left edge
        QTest::addColumn<QString>("antwoord");
        QTest::newRow("drawn part") << 1 << 100.0 << "1";
        QTest::newRow("overlap: the one in front, in its empty margin") << 1 << 215.0 << "2";
        QTest::newRow("empty margin beside the overlap") << 2 << 40.0 << "2";
        QTest::newRow("empty margin, no overlap") << 3 << 20.0 << "3";
    }
    void klikInEigenRechthoek() {
        QFETCH(int, beeld);
        QFETCH(double, dx);
        QFETCH(QString, antwoord);
        // 220 wide, drawn whole; 180 wide with its left 50 units empty.
        QVERIFY(fixtures::writeFile(m_dir.path() + "/Beeld/breed.svg", svg(220, 180).toUtf8()));
        QVERIFY(fixtures::writeFile(
            m_dir.path() + "/Beeld/smal.svg",
            QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"180\" height=\"220\">"
                       "<rect x=\"50\" y=\"0\" width=\"130\" height=\"220\" fill=\"#33c\"/></svg>")));
        const QStringList r{regel(1, 17,
                                  {{4, "1"},
                                   {10, "Beeld/breed.svg"},
                                   {11, "Beeld/smal.svg"},
                                   {12, "Beeld/smal.svg"},
                                   {13, "Beeld/klein.svg"},
                                   {14, "2"},
                                   {16, "1"}})};
        schrijf(data() + "/vragen3.txt", r);
        reset();
        Screen* s = open(ScreenId::frmKwis10);
        auto plek = [](int n) {
            return control<Picture>(ScreenId::frmKwis10, QStringLiteral("img%1").arg(n))->designRect();
        };
        QVERIFY(plek(1).right() > plek(2).left() + 20); // 1 reaches into 2
        QVERIFY(plek(2).right() < plek(3).left());      // 3 overlaps nothing
        const QPointF punt(plek(beeld).left() + dx, plek(beeld).top() + 90);
        QTest::mouseClick(s->windowHandle(), Qt::LeftButton, {}, s->toWidget(punt).toPoint());
        flush();
        QCOMPARE(tekstVan(ScreenId::frmKwis10, "txtAntwoord"), antwoord);
    }

    // A picture that cannot be read: the message names it, nothing to answer,
    // nothing sounds, and Verder still goes on.
    void ontbrekendBeeld() {
        QStringList r{regel(1, 11,
                            {{4, "1"},
                             {5, "Beeld/staand.svg"},
                             {6, "Beeld/weg.svg"},
                             {7, "Beeld/klein.svg"},
                             {8, "Beeld/klein.svg"},
                             {10, "3"}})};
        schrijf(data() + "/vragen5.txt", r);
        auto& fake = reset();
        QVERIFY(open(ScreenId::frmKwis12));
        QCOMPARE(fake.getoond.size(), size_t(1));
        QCOMPARE(fake.getoond[0].titel, QString("Spijtig - berichtje"));
        QVERIFY2(fake.getoond[0].tekst.contains("\"Beeld/weg.svg\""), qPrintable(fake.getoond[0].tekst));
        QCOMPARE(speler().playState(), int(MediaPlayer::Stopped));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!klik(ScreenId::frmKwis12, QStringLiteral("img%1").arg(i)));
        QVERIFY(klik(ScreenId::frmKwis12, "cmdVerder"));
        QCOMPARE(ScoreRegistry::lees(11), QString("0"));
        QVERIFY(zichtbaar(ScreenId::frmKwis13));
        QCOMPARE(fake.getoond.size(), size_t(1));
    }

    // From the test menu through all six screens and back: the background tune
    // is silent during the series and sounds again after it, when it was on.
    void heleReeks_data() {
        QTest::addColumn<bool>("aan");
        QTest::newRow("muziek aan") << true;
        QTest::newRow("muziek uit") << false;
    }
    void heleReeks() {
        QFETCH(bool, aan);
        naarStartscherm();
        if (!aan)
            QVERIFY(klik(ScreenId::frmStart, "cmdUit"));
        QVERIFY(klik(ScreenId::frmStart, "cmdMenu4"));
        QVERIFY(klik(ScreenId::frmMenu4, "cmdMenu2"));
        const MediaPlayer& achtergrond = muziek::mediaPlayer1();
        QCOMPARE(achtergrond.playState() != 0, aan);
        QVERIFY(w(ScreenId::frmKwis1, "Command1")->isEnabled());
        QVERIFY(klik(ScreenId::frmKwis1, "Command1"));
        QVERIFY(!scherm(ScreenId::frmKwis1));
        for (const Verwacht& v : schermen()) {
            QVERIFY2(zichtbaar(v.id), qPrintable(screenName(v.id)));
            QCOMPARE(achtergrond.playState(), 0);
            speeltFragmentVan(v, 1);
            QVERIFY(beantwoord(v, true));
            QVERIFY(klik(v.id, "cmdVerder"));
            QCOMPARE(ScoreRegistry::lees(v.slot), QString::number(v.punten));
        }
        QVERIFY(zichtbaar(ScreenId::frmKwis1));
        QCOMPARE(ScreenHost::instance().eenform(), scherm(ScreenId::frmKwis1));
        QCOMPARE(speler().playState(), 0);
        QCOMPARE(achtergrond.playState() != 0, aan);
        QVERIFY(achtergrond.fileName().endsWith("/Geluid/bolero.mid"));
    }

    // The shipped files on the real screens: every name and answer fits its box.
    void gedeeldeTekstenPassen_data() { schermen_data(); }
    void gedeeldeTekstenPassen() {
        QFETCH(int, rij);
        const Verwacht& v = schermen()[rij];
        const QString bron = qEnvironmentVariable("SONORIJN_SOURCE");
        if (bron.isEmpty())
            QSKIP("source folder unknown");
        QDir::setCurrent(bron + "/content");
        auto& fake = reset();
        Screen* s = open(v.id);
        s->resize(800, 600);
        for (int k = 1; k <= v.vragen; ++k) {
            // Every shipped item can be shown: no message about an unreadable line or picture.
            if (!fake.getoond.empty())
                QFAIL(qPrintable(QStringLiteral("regel %1: %2").arg(k).arg(fake.getoond.back().tekst)));
            for (int b = 1; b <= v.keuzes; ++b) {
                auto* c = control<Caption>(v.id, QStringLiteral("lblAntwoord%1").arg(b));
                const QFontMetricsF fm(c->style().font());
                const double nodig = c->lines().size() * fm.lineSpacing() + 2;
                QVERIFY2(nodig <= c->designRect().height() && !c->text().isEmpty(),
                         qPrintable(QStringLiteral("regel %1 vak %2: %3").arg(k).arg(b).arg(c->text())));
            }
            QVERIFY(klik(v.id, keuze(v, tekstVan(v.id, "txtVraag2").toInt())));
            auto* t = control<QPlainTextEdit>(v.id, "txtAntwoord4");
            QVERIFY2(t->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("regel %1: %2").arg(k).arg(t->toPlainText())));
            auto* oordeel = control<QLineEdit>(v.id, "txtAntwoord2");
            QVERIFY(QFontMetrics(oordeel->font()).horizontalAdvance(oordeel->text()) <= oordeel->width() - 4);
            if (!klik(v.id, "cmdVolgende"))
                break;
        }
        QDir::setCurrent(m_dir.path());
    }
};

QTEST_MAIN(LuisterenTest)
#include "test_luisteren.moc"
