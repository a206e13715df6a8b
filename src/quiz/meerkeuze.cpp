// SPDX-License-Identifier: GPL-3.0-or-later
// The five multiple-choice exercises of the series "Lezen" (frmKwis2 to frmKwis6):
// one screen class, five rows of configuration.
#include "app/screenhost.h"
#include "quiz/oefening.h"
#include "quiz/schema.h"
#include <array>

namespace {

// Where the controls of one arrangement stand (design units of 800 × 600).
struct Indeling {
    QRectF instructie, vraag;
    std::array<QRectF, 4> vakken;
    QRectF knopPlek;                                      // VOLGENDE and NOG EENS
    QRectF oordeel, vraagOpnieuw, antwoord, aanmoediging; // txtAntwoord2 to txtAntwoord5
    QRectF gezicht, score, tekening;
    QRectF muziek, zoeken, verder;
};

// Three stacked boxes; feedback under them, face and score to the right of it.
// The verdict line ends before the drawing, which reaches down beside it.
const Indeling kDrieVakken{
    QRectF(12, 48, 776, 78),
    QRectF(12, 130, 776, 76),
    {QRectF(12, 216, 420, 46), QRectF(12, 266, 420, 46), QRectF(12, 316, 420, 46), QRectF()},
    QRectF(122, 266, 200, 46),
    QRectF(12, 366, 428, 30),
    QRectF(12, 396, 560, 56),
    QRectF(12, 452, 560, 74),
    QRectF(12, 526, 560, 28),
    QRectF(652, 396, 56, 56),
    QRectF(580, 458, 200, 88),
    QRectF(448, 210, 340, 180),
    QRectF(12, 558, 150, 34),
    QRectF(176, 558, 150, 34),
    QRectF(640, 554, 140, 40)};

// JUIST and FOUT side by side; under them on the left the button spot, the face,
// the verdict, the score and the encouragement; a large drawing on the right.
const Indeling kJuistFout{QRectF(12, 48, 776, 78),
                          QRectF(12, 130, 776, 76),
                          {QRectF(12, 218, 220, 56), QRectF(248, 218, 220, 56), QRectF(), QRectF()},
                          QRectF(12, 282, 200, 44),
                          QRectF(12, 392, 470, 30),
                          QRectF(),
                          QRectF(),
                          QRectF(12, 520, 470, 30),
                          QRectF(12, 332, 56, 56),
                          QRectF(12, 426, 200, 88),
                          QRectF(490, 218, 298, 330),
                          QRectF(12, 558, 150, 34),
                          QRectF(176, 558, 150, 34),
                          QRectF(640, 554, 140, 40)};

// Four stacked boxes; the feedback starts under the fourth.
const Indeling kVierBreed{
    QRectF(12, 48, 776, 78),
    QRectF(12, 130, 776, 76),
    {QRectF(12, 216, 460, 40), QRectF(12, 260, 460, 40), QRectF(12, 304, 460, 40), QRectF(12, 348, 460, 40)},
    QRectF(142, 282, 200, 40),
    QRectF(),
    QRectF(12, 392, 560, 56),
    QRectF(12, 448, 560, 76),
    QRectF(12, 526, 560, 28),
    QRectF(652, 396, 56, 56),
    QRectF(580, 458, 200, 88),
    QRectF(488, 210, 300, 180),
    QRectF(12, 558, 150, 34),
    QRectF(176, 558, 150, 34),
    QRectF(640, 554, 140, 40)};

// Four narrower boxes in a larger type; VOLGENDE between them and the drawing.
const Indeling kVierSmal{
    QRectF(12, 48, 776, 78),
    QRectF(12, 130, 776, 76),
    {QRectF(12, 216, 400, 42), QRectF(12, 262, 400, 42), QRectF(12, 308, 400, 42), QRectF(12, 354, 400, 42)},
    QRectF(424, 284, 140, 44),
    QRectF(),
    QRectF(12, 402, 560, 40),
    QRectF(12, 444, 560, 80),
    QRectF(12, 526, 560, 28),
    QRectF(652, 396, 56, 56),
    QRectF(580, 458, 200, 88),
    QRectF(574, 206, 214, 186),
    QRectF(12, 558, 150, 34),
    QRectF(176, 558, 150, 34),
    QRectF(640, 554, 140, 40)};

const char* const kInstructie =
    "Je krijgt 10 vragen over muziek (begrippen, geschiedenis, ...). Lees de vraag goed en klik op het "
    "juiste "
    "antwoord (GEKLEURDE vakken). Je wil het nog eens even nalezen ? Gebruik dan de knop 'OPZOEKEN'";
const char* const kInstructieJuistFout =
    "Je krijgt 10 vragen over muziek (begrippen, geschiedenis, ...). Lees de vraag goed en klik op het "
    "juiste "
    "antwoord (GEKLEURDE vakken). Je wil het eens even nalezen of opzoeken ? Gebruik dan de knop 'OPZOEKEN'.";
const char* const kJuist = "Prima ! Je antwoord was juist :";
const char* const kFout = "Sorry ! Het juiste antwoord was :";

constexpr int kGeen = -1; // no such field / no such control

consteval int vragen1(std::string_view veld) {
    return schema::veld("vragen1", veld);
}
consteval int vragen2(std::string_view veld) {
    return schema::veld("vragen2", veld);
}

// One exercise screen of this kind.
struct Meerkeuze {
    ScreenId id;
    std::string_view bestand;                                 // in the schema
    int vraagVeld = kGeen;                                    // txtVraag
    std::array<int, 4> vakVelden{kGeen, kGeen, kGeen, kGeen}; // box captions (kGeen: fixed caption)
    std::array<const char*, 4> vast{};                        // the fixed captions
    int juistVeld = kGeen;                                    // txtVraag2
    int vraagOpnieuwVeld = kGeen;                             // txtAntwoord3 (kGeen: the screen has none)
    int antwoordVeld = kGeen;                                 // txtAntwoord4 (kGeen: the screen has none)
    int vakken = 4;                                           // 2, 3 or 4 answer boxes
    std::array<quint32, 4> gronden{};
    double vakPunten = 14.25;
    const char* juist = nullptr; // verdict lines; nullptr: no txtAntwoord2
    const char* fout = nullptr;
    const char* oordeelBijOntwerp = ""; // txtAntwoord2 before the first answer
    int slot = 0;
    const char* marker = "";
    ScreenId volgende = ScreenId::frmKwis1;
    const char* tekening = "";
    const char* tekeningTekst = "";
    const char* instructie = kInstructie;
    const Indeling* indeling = nullptr;
};

const std::array<Meerkeuze, 5> kSchermen{{
    {.id = ScreenId::frmKwis2,
     .bestand = "vragen1",
     .vraagVeld = vragen1("lezen1.vraag"),
     .vakVelden = {vragen1("lezen1.keuze1"), vragen1("lezen1.keuze2"), vragen1("lezen1.keuze3"), kGeen},
     .juistVeld = vragen1("lezen1.juist"),
     .vraagOpnieuwVeld = vragen1("lezen1.vraag"),
     .antwoordVeld = vragen1("lezen1.antwoord"),
     .vakken = 3,
     .gronden = {0x00FFC0FF, 0x0000FFFF, 0x00FFFF80, 0},
     .juist = kJuist,
     .fout = kFout,
     .slot = 1,
     .marker = "1",
     .volgende = ScreenId::frmKwis3,
     .tekening = ":/beelden/kwis2.svg",
     .tekeningTekst = "Tekening van een kind dat een boek leest",
     .indeling = &kDrieVakken},
    {.id = ScreenId::frmKwis3,
     .bestand = "vragen1",
     .vraagVeld = vragen1("lezen2.stelling"),
     .vast = {"JUIST", "FOUT"},
     .juistVeld = vragen1("lezen2.juist"),
     .vakken = 2,
     .gronden = {0x00FFFF80, 0x00C0E0FF, 0, 0},
     .vakPunten = 26.25,
     .juist = "Prima ! Je antwoord was juist !",
     .fout = "Sorry ! Het antwoord was fout !",
     .oordeelBijOntwerp = "Prima ! Je antwoord was juist !",
     .slot = 2,
     .marker = "2",
     .volgende = ScreenId::frmKwis4,
     .tekening = ":/beelden/kwis3.svg",
     .tekeningTekst = "Tekening van een fluitende jongen met een pet",
     .instructie = kInstructieJuistFout,
     .indeling = &kJuistFout},
    {.id = ScreenId::frmKwis4,
     .bestand = "vragen1",
     .vraagVeld = vragen1("lezen3.vraag"),
     .vakVelden = {vragen1("lezen3.keuze1"), vragen1("lezen3.keuze2"), vragen1("lezen3.keuze3"), kGeen},
     .juistVeld = vragen1("lezen3.juist"),
     .vraagOpnieuwVeld = vragen1("lezen3.vraag"),
     .antwoordVeld = vragen1("lezen3.antwoord"),
     .vakken = 3,
     .gronden = {0x00FFC0C0, 0x0080FFFF, 0x0000FF00, 0},
     .juist = kJuist,
     .fout = kFout,
     .slot = 3,
     .marker = "3",
     .volgende = ScreenId::frmKwis5,
     .tekening = ":/beelden/kwis4.svg",
     .tekeningTekst = "Tekening van een jongen met een bril en een instrumentkoffer",
     .indeling = &kDrieVakken},
    {.id = ScreenId::frmKwis5,
     .bestand = "vragen2",
     .vraagVeld = vragen2("lezen4.vraag"),
     .vakVelden = {vragen2("lezen4.keuze1"), vragen2("lezen4.keuze2"), vragen2("lezen4.keuze3"),
                   vragen2("lezen4.keuze4")},
     .juistVeld = vragen2("lezen4.juist"),
     .vraagOpnieuwVeld = vragen2("lezen4.vraag"),
     .antwoordVeld = vragen2("lezen4.antwoord"),
     .gronden = {0x0080C0FF, 0x0080FFFF, 0x00FFFF80, 0x00FFC0FF},
     .slot = 4,
     .marker = "4",
     .volgende = ScreenId::frmKwis6,
     .tekening = ":/beelden/kwis5.svg",
     .tekeningTekst = "Tekening van een jongen die twijfelt, naast een vraagteken",
     .indeling = &kVierBreed},
    {.id = ScreenId::frmKwis6,
     .bestand = "vragen2",
     .vraagVeld = vragen2("lezen5.vraag"),
     .vakVelden = {vragen2("lezen5.keuze1"), vragen2("lezen5.keuze2"), vragen2("lezen5.keuze3"),
                   vragen2("lezen5.keuze4")},
     .juistVeld = vragen2("lezen5.juist"),
     .vraagOpnieuwVeld = vragen2("lezen5.vraag"),
     .antwoordVeld = vragen2("lezen5.antwoord"),
     .gronden = {0x00FFC0FF, 0x00FFFF80, 0x0080FFFF, 0x00C0E0FF},
     .vakPunten = 21.75,
     .slot = 5,
     .marker = "5",
     .volgende = ScreenId::frmKwis7,
     .tekening = ":/beelden/kwis6.svg",
     .tekeningTekst = "Tekening van een jongen die het overwinningsteken maakt",
     .indeling = &kVierSmal},
}};

// Fields a line must have for this screen: the highest index read, plus one.
int veldenVan(const Meerkeuze& m) {
    int hoogste = std::max({m.vraagVeld, m.juistVeld, m.vraagOpnieuwVeld, m.antwoordVeld});
    for (int v : m.vakVelden)
        hoogste = std::max(hoogste, v);
    return hoogste + 1;
}

Oefening::Regels regelsVan(const Meerkeuze& m) {
    return {.bestand = schema::schermPad(m.bestand),
            .velden = veldenVan(m),
            .scoreSlot = m.slot,
            .marker = QString::fromLatin1(m.marker),
            .volgende = m.volgende,
            .juist = m.juist ? QString::fromLatin1(m.juist) : QString(),
            .fout = m.fout ? QString::fromLatin1(m.fout) : QString()};
}

class MeerkeuzeScherm : public Oefening {
    Q_OBJECT
  public:
    explicit MeerkeuzeScherm(const Meerkeuze& m) : Oefening(m.id, regelsVan(m)), m_cfg(m) {
        const Indeling& ix = *m.indeling;
        const QColor grond = kleur(kleuren::lichtgroen);
        titleStrip();
        label(QStringLiteral("Label2"), ix.instructie, QString::fromLatin1(m.instructie),
              stijl(15.75, true, kleuren::donkergroen));
        TextStyle vraagStijl = stijl(18, true, kleuren::rood);
        vraagStijl.grond = grond;
        m_vraag = textBox(QStringLiteral("txtVraag"), ix.vraag, vraagStijl, false, false,
                          QStringLiteral("De vraag"));
        m_vraag->setReadOnly(true);
        picture(QStringLiteral("imgAlfa"), ix.tekening, QString::fromLatin1(m.tekening),
                QString::fromUtf8(m.tekeningTekst));

        Controls c;
        c.vraag = m_vraag;
        for (int i = 0; i < m.vakken; ++i) {
            TextStyle st = stijl(m.vakPunten, true, kleuren::blauw, Qt::AlignCenter);
            st.grond = kleur(m.gronden[i]);
            st.rand = true;
            Caption* vak = label(QStringLiteral("lblAntwoord%1").arg(i + 1), ix.vakken[i],
                                 m.vakVelden[i] == kGeen ? QString::fromLatin1(m.vast[i]) : QString(), st);
            verbindAntwoord(vak, i + 1);
            m_vakken << vak;
            c.antwoorden << vak;
        }
        c.volgende = button(QStringLiteral("cmdVolgende"), ix.knopPlek, QStringLiteral("&VOLGENDE"),
                            stijl(14.25, true, kleuren::zwart), kleuren::geel);
        c.nogEens = button(QStringLiteral("cmdNogEens"), ix.knopPlek, QStringLiteral("&NOG EENS"),
                           stijl(14.25, true, kleuren::zwart), kleuren::felgroen);

        TextStyle rood = stijl(15.75, true, kleuren::rood);
        rood.grond = grond;
        TextStyle blauw = stijl(14.25, true, kleuren::blauw);
        blauw.grond = grond;
        if (m.juist) {
            auto* oordeel = lineBox(QStringLiteral("txtAntwoord2"), ix.oordeel, rood, false,
                                    QStringLiteral("Je antwoord"));
            oordeel->setReadOnly(true);
            oordeel->setText(QString::fromLatin1(m.oordeelBijOntwerp));
            c.oordeel = oordeel;
        }
        if (m.vraagOpnieuwVeld != kGeen) {
            m_vraagOpnieuw = textBox(QStringLiteral("txtAntwoord3"), ix.vraagOpnieuw, blauw, false, false,
                                     QStringLiteral("De vraag nog eens"));
            m_vraagOpnieuw->setReadOnly(true);
            c.feedback << m_vraagOpnieuw;
        }
        if (m.antwoordVeld != kGeen) {
            m_antwoord = textBox(QStringLiteral("txtAntwoord4"), ix.antwoord, blauw, false, false,
                                 QStringLiteral("Het juiste antwoord"));
            m_antwoord->setReadOnly(true);
            c.feedback << m_antwoord;
        }
        auto* aanmoediging = lineBox(QStringLiteral("txtAntwoord5"), ix.aanmoediging, rood, false,
                                     QStringLiteral("Aanmoediging"));
        aanmoediging->setReadOnly(true);
        aanmoediging->setText(QStringLiteral("Probeer de volgende eens"));
        c.feedback << aanmoediging;

        c.gezichten = oefening::bouwGezichten(*this, ix.gezicht);
        c.score = oefening::bouwScoreBlok(*this, ix.score);
        oefening::muziekKnop(*this, ix.muziek);
        oefening::zoekKnop(*this, ix.zoeken, QString::fromLatin1(m.marker));
        Button* verderKnop =
            standardButton(QStringLiteral("cmdVerder"), ix.verder, QStringLiteral("&Verder"));
        setCycleControls(c);
        verbindKnoppen(verderKnop);
    }

  protected:
    void vulVraag(const QuestionLine& q) override {
        m_vraag->setText(q.field(m_cfg.vraagVeld));
        for (int i = 0; i < m_vakken.size(); ++i)
            if (m_cfg.vakVelden[i] != kGeen)
                m_vakken[i]->setText(q.field(m_cfg.vakVelden[i]));
        txtVraag2->setText(q.field(m_cfg.juistVeld));
        if (m_vraagOpnieuw)
            m_vraagOpnieuw->setText(q.field(m_cfg.vraagOpnieuwVeld));
        if (m_antwoord)
            m_antwoord->setText(q.field(m_cfg.antwoordVeld));
    }

    void leegVraag() override {
        m_vraag->setText(QString());
        for (int i = 0; i < m_vakken.size(); ++i)
            if (m_cfg.vakVelden[i] != kGeen)
                m_vakken[i]->setText(QString());
        if (m_vraagOpnieuw)
            m_vraagOpnieuw->setText(QString());
        if (m_antwoord)
            m_antwoord->setText(QString());
    }

  private:
    const Meerkeuze& m_cfg;
    TextBox* m_vraag = nullptr;
    QList<Caption*> m_vakken;
    TextBox* m_vraagOpnieuw = nullptr;
    TextBox* m_antwoord = nullptr;
};

const bool geregistreerd = [] {
    for (const Meerkeuze& m : kSchermen)
        ScreenHost::registerFactory(m.id, [&m] { return new MeerkeuzeScherm(m); });
    return true;
}();

} // namespace

#include "meerkeuze.moc"
