// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: what each kind of screen hands to the synthesiser, F2 and
// the speaker button starting and stopping it, and the voice heard in the
// mixed output (SDL's disk driver) and gone after the second F2.
#include "app/leesknop.h"
#include "app/voorlezen.h"
#include "fixtures/sound/soundfixtures.h"
#include "sound/audiooutput.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include "sound/spraakbron.h"
#include "spraak/spraakmotor.h"
#include "testkit.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <mutex>

using namespace testkit;

namespace {

// Says every sentence as a 0.4 s tone, and remembers what it was asked.
class ToonMotor : public SpraakMotor {
  public:
    int sampleRate() const override { return 22050; }
    bool zeg(const char* utf8, Deel deel, void* context) override {
        {
            std::lock_guard g(lock);
            gezegd << QString::fromUtf8(utf8);
        }
        std::vector<std::int16_t> s(882);
        for (int stuk = 0; stuk < 10; ++stuk) {
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] = std::int16_t(12000 * std::sin(2 * M_PI * 440 * double(stuk * 882 + int(i)) / 22050));
            if (!deel(s.data(), int(s.size()), context))
                break;
        }
        return true;
    }
    QStringList zinnen() {
        std::lock_guard g(lock);
        return gezegd;
    }
    std::mutex lock;
    QStringList gezegd;
};

ToonMotor* motor = nullptr;

void f2(Screen* s) {
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_F2);
}

QString tekst(ScreenId id, const char* naam) {
    return voorlezen::spraakTekst(tekstVan(id, naam));
}

} // namespace

class VoorlezenTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    fixtures::SchijfUitvoer uit;

    qint64 frames() const { return uit.frames(); }
    void wachtFrames(qint64 meer) { uit.wacht(meer); }
    // Mean, spread and largest step between neighbouring frames of the left channel, frames [van, tot).
    struct Meting {
        double gemiddeld = 0, spreiding = 0, sprong = 0;
    };
    Meting meting(qint64 van, qint64 tot) const {
        QFile f(uit.raw);
        Meting m;
        if (!f.open(QIODevice::ReadOnly))
            return m;
        f.seek(van * qint64(2 * sizeof(float)));
        const QByteArray b = f.read((tot - van) * qint64(2 * sizeof(float)));
        const auto* x = reinterpret_cast<const float*>(b.constData());
        const qsizetype n = b.size() / qsizetype(2 * sizeof(float));
        double som = 0, kwadraat = 0;
        for (qsizetype i = 0; i < n; ++i) {
            som += x[2 * i];
            kwadraat += double(x[2 * i]) * x[2 * i];
            if (i)
                m.sprong = std::max(m.sprong, double(std::abs(x[2 * i] - x[2 * i - 2])));
        }
        if (n) {
            m.gemiddeld = som / n;
            m.spreiding = std::sqrt(std::max(0.0, kwadraat / n - m.gemiddeld * m.gemiddeld));
        }
        return m;
    }

  private slots:
    void initTestCase() {
        geluid::gebruik(sonorijn_maak_geluid); // the output this test reads is its own
        QVERIFY(dir.isValid());
        uit.zetOp(dir.filePath("uit.raw"));
        motor = new ToonMotor;
        voorlezen::zetMotor(std::unique_ptr<SpraakMotor>(motor));
        QVERIFY(voorlezen::beschikbaar());
    }
    void init() { reset(); }
    void cleanup() {
        voorlezen::stop();
        QVERIFY(voorlezen::wachtTotKlaar(5000));
    }

    void textIsCleanedForTheVoice_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("uit");
        QTest::newRow("layout") << "Leven zonder muziek ?\r\n  Leven |zonder radio, ..."
                                << "Leven zonder muziek ? Leven zonder radio,";
        QTest::newRow("term") << "Speel forte, dan Piano."
                              << "Speel [[f'Orte:]], dan Piano.";
        QTest::newRow("term, capitals") << "CRESCENDO!"
                                        << "[[krES'Endo:]]!";
        QTest::newRow("part of a word") << "fortepiano fortes"
                                        << "fortepiano fortes";
        QTest::newRow("no phonemes from the text") << "a [[x]] b"
                                                   << "a ( x ) b";
    }
    void textIsCleanedForTheVoice() {
        QFETCH(QString, in);
        QFETCH(QString, uit);
        QCOMPARE(voorlezen::spraakTekst(in), uit);
    }

    // An exercise: the instruction on the first request only, the question
    // and the choices; after the answer the verdict and the explanation.
    void exerciseIsReadInOrder() {
        Screen* s = ScreenHost::instance().open(ScreenId::frmKwis2);
        const ScreenId id = ScreenId::frmKwis2;
        const QStringList vraag{tekst(id, "txtVraag"), "antwoord 1: " + tekst(id, "lblAntwoord1"),
                                "antwoord 2: " + tekst(id, "lblAntwoord2"),
                                "antwoord 3: " + tekst(id, "lblAntwoord3")};
        f2(s);
        QCOMPARE(voorlezen::laatsteTekst(), QStringList{tekst(id, "Label2")} + vraag);
        QVERIFY(voorlezen::spreekt());
        f2(s); // stops
        QVERIFY(!voorlezen::spreekt());
        f2(s);
        QCOMPARE(voorlezen::laatsteTekst(), vraag);
        // Answering stops the voice.
        QVERIFY(klik(id, "lblAntwoord1"));
        QVERIFY(!voorlezen::spreekt());
        f2(s);
        const QStringList oordeel = voorlezen::laatsteTekst();
        QVERIFY(!oordeel.isEmpty());
        QCOMPARE(oordeel.first(), tekst(id, "txtAntwoord2"));
        QVERIFY(oordeel.contains(tekst(id, "txtAntwoord4")));
        QVERIFY(!oordeel.contains(tekst(id, "Label2")));
        // VOLGENDE stops it too.
        QVERIFY(klik(id, "cmdVolgende"));
        QVERIFY(!voorlezen::spreekt());
    }

    // A text screen from its start; the speaker button does what F2 does.
    void textScreenAndButton() {
        naarStartscherm();
        Screen* s = ScreenHost::instance().open(ScreenId::frmInleiding);
        auto* knop = s->findChild<LeesKnop*>("cmdLeesVoor");
        QVERIFY(knop && knop->isVisible());
        QCOMPARE(knop->accessibleName(), QString("Lees voor"));
        QVERIFY(klik(knop));
        QCOMPARE(voorlezen::laatsteTekst(), (QStringList{tekst(ScreenId::frmInleiding, "Label2"),
                                                         tekst(ScreenId::frmInleiding, "Text1")}));
        QVERIFY(tekst(ScreenId::frmInleiding, "Text1").startsWith("Leven zonder muziek ?"));
        QVERIFY(voorlezen::spreekt());
        QVERIFY(voorlezen::wachtTotKlaar(5000));
        // Every sentence went to the engine.
        QVERIFY(motor->zinnen().contains("EEN KORTE INLEIDING."));
        // The button again stops it, and once more reads from the start.
        QVERIFY(klik(knop));
        QVERIFY(!voorlezen::spreekt());
        QVERIFY(klik(knop));
        QVERIFY(voorlezen::spreekt());
        // Leaving the screen stops it.
        QVERIFY(klik(ScreenId::frmInleiding, "cmdEinde"));
        QVERIFY(!voorlezen::spreekt());
    }

    // The glossary: the chosen word and its meaning, once the meaning is shown.
    void glossaryReadsTheMeaning() {
        Screen* s = ScreenHost::instance().open(ScreenId::frmLijst);
        auto* lijst = control<QListView>(ScreenId::frmLijst, "lstZoek");
        QModelIndex forte;
        for (int r = 0; r < lijst->model()->rowCount(); ++r)
            if (lijst->model()->index(r, 0).data().toString() == "forte")
                forte = lijst->model()->index(r, 0);
        QVERIFY(forte.isValid());
        lijst->scrollTo(forte);
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(forte).center());
        QVERIFY(klik(ScreenId::frmLijst, "cmdZoek"));
        f2(s);
        QCOMPARE(voorlezen::laatsteTekst(),
                 (QStringList{"[[f'Orte:]]", tekst(ScreenId::frmLijst, "txtZoek1")}));
    }

    // The real engine: the module opens, has its Dutch voice and speaks.
    void realEngineSpeaksDutch() {
#ifndef SPRAAK_MODULE
        QSKIP("built without espeak-ng");
#else
        QLibrary lib(QStringLiteral(SPRAAK_MODULE));
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        auto maak = reinterpret_cast<MaakSpraakMotor>(lib.resolve("sonorijn_maak_spraakmotor"));
        QVERIFY(maak);
        char waarom[256] = {};
        std::unique_ptr<SpraakMotor> echt(maak(waarom, int(sizeof waarom)));
        QVERIFY2(echt, waarom);
        std::vector<std::int16_t> samples;
        QVERIFY(echt->zeg(
            voorlezen::spraakTekst("Speel dit forte.").toUtf8().constData(),
            [](const std::int16_t* s, int n, void* c) {
                auto* v = static_cast<std::vector<std::int16_t>*>(c);
                v->insert(v->end(), s, s + n);
                return true;
            },
            &samples));
        // About a second of speech, at a real level.
        const double seconden = double(samples.size()) / echt->sampleRate();
        QVERIFY2(seconden > 0.5 && seconden < 4, qPrintable(QString::number(seconden)));
        int piek = 0;
        for (auto x : samples)
            piek = std::max(piek, std::abs(int(x)));
        QVERIFY(piek > 3000);
#endif
    }

    // The voice in the mixed output over a steady "tune" (a constant level):
    // the tune is turned down by 12 dB without a jump while the voice
    // sounds, and after the second F2 only the tune is left, at its level.
    void heardOverTheTuneAndStopped() {
        struct Vast : sound::Source {
            bool render(float* st, int n) override {
                std::fill(st, st + 2 * n, 0.5f);
                return true;
            }
            float gain() const override { return 1; }
            bool busy() const override { return true; }
        };
        auto& out = sound::AudioOutput::instance();
        out.start();
        QVERIFY(out.waitIdle(10000));
        QCOMPARE(out.driverName(), QString("disk"));
        naarStartscherm();
        muziek::mediaPlayer1().silence(); // the real tune stays out of it
        auto tune = std::make_shared<Vast>();
        out.add(tune);
        Screen* s = ScreenHost::instance().open(ScreenId::frmInleiding);
        wachtFrames(12 * 1024);
        const qint64 voor = frames();
        wachtFrames(4096);
        QCOMPARE(meting(voor, frames()).gemiddeld, 0.5);
        f2(s);
        wachtFrames(24000);
        const Meting tijdens = meting(frames() - 12000, frames());
        QVERIFY2(tijdens.spreiding > 0.1, "the voice is not heard");
        QVERIFY2(std::abs(tijdens.gemiddeld - 0.5 * 0.2512) < 0.02,
                 qPrintable(QString::number(tijdens.gemiddeld)));
        QVERIFY(voorlezen::eersteKlankMs() >= 0);
        f2(s);
        QVERIFY(!voorlezen::spreekt());
        wachtFrames(8 * 1024); // what was in flight
        const qint64 na = frames();
        wachtFrames(12000);
        const Meting daarna = meting(na, frames());
        QVERIFY(daarna.spreiding < 1e-6);
        QCOMPARE(daarna.gemiddeld, 0.5);
        // No jump anywhere: the voice's own slope is below 0.02 a sample, a step of the tune 0.37.
        QVERIFY2(meting(voor, frames()).sprong < 0.05,
                 qPrintable(QString::number(meting(voor, frames()).sprong)));
        out.remove(tune);
        QVERIFY(out.waitIdle(5000));
    }
};

QTEST_MAIN(VoorlezenTest)
#include "test_voorlezen.moc"
