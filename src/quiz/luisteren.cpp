// SPDX-License-Identifier: GPL-3.0-or-later
// The six listening exercises of the series "Luisteren" (frmKwis8 to frmKwis13):
// one screen class on the exercise cycle, six rows of configuration. Each item
// plays its fragment on the fragment player the moment it is shown.
#include "app/paths.h"
#include "app/screenhost.h"
#include "quiz/oefening.h"
#include "quiz/schema.h"
#include "sound/muziek.h"
#include <QPainter>
#include <array>

namespace {

// How the child answers.
enum class Keuze {
    Vakken,  // coloured answer boxes holding names
    Beelden, // pictures shown at their own size, a caption under each
    Vlaggen, // flags stretched into bordered boxes, in a 2 × 2 grid
};

// Where the controls of one arrangement stand (design units of 800 × 600).
struct Indeling {
    QRectF instructie, leidin;              // Label2; the fixed lead-in txtVraag (empty: none)
    std::array<QRectF, 4> vakken;           // answer boxes, or the captions under the pictures
    std::array<QRectF, 4> beelden;          // img1 to img4 (own size: only the top-left counts)
    QRectF knopPlek;                        // VOLGENDE and NOG EENS
    QRectF oordeel, antwoord, aanmoediging; // txtAntwoord2, txtAntwoord4, txtAntwoord5
    QRectF gezicht, score, tekening, verder;
};

// Four stacked boxes on the left with the feedback under them; VOLGENDE, the
// face, the score and Verder in the middle; a tall drawing on the right.
constexpr double kKolomB = 370;
const Indeling kVierVakken{QRectF(12, 48, 776, 62),
                           QRectF(),
                           {QRectF(12, 118, kKolomB, 52), QRectF(12, 178, kKolomB, 52),
                            QRectF(12, 238, kKolomB, 52), QRectF(12, 298, kKolomB, 52)},
                           {},
                           QRectF(404, 238, 172, 52),
                           QRectF(12, 366, kKolomB, 30),
                           QRectF(12, 398, kKolomB, 56),
                           QRectF(12, 458, kKolomB, 30),
                           QRectF(462, 300, 56, 56),
                           QRectF(390, 370, 200, 90),
                           QRectF(600, 118, 188, 470),
                           QRectF(420, 548, 140, 40)};

// The same with the button place a little higher.
const Indeling kVierVakkenHoger = [] {
    Indeling ix = kVierVakken;
    ix.knopPlek.moveTop(204);
    ix.gezicht.moveTop(266);
    return ix;
}();

// Four pictures in a row, a caption under each; under them VOLGENDE, the face,
// the score and Verder down the middle, the feedback at the lower left and the
// drawing at the lower right. The pictures keep their own size (up to 220
// wide), so the fixed points are as far apart as the width allows with a
// margin at both edges; each caption is centred under its picture.
constexpr double kBeeldX = 10, kBeeldMax = 220, kStap = (800 - 2 * kBeeldX - kBeeldMax) / 3, kBeeldY = 98,
                 kOnderschriftY = 360;
constexpr QRectF beeldPlek(int i) {
    return QRectF(kBeeldX + i * kStap, kBeeldY, kStap, 260);
}
constexpr QRectF onderschrift(double midden) {
    return QRectF(midden - kStap / 2, kOnderschriftY, kStap, 28);
}
constexpr QRectF onderschriftPlek(int i) {
    return onderschrift(kBeeldX + i * kStap + kBeeldMax / 2);
}
const Indeling kBeeldenRij{
    QRectF(12, 46, 776, 50),
    QRectF(),
    {onderschriftPlek(0), onderschriftPlek(1), onderschriftPlek(2), onderschriftPlek(3)},
    {beeldPlek(0), beeldPlek(1), beeldPlek(2), beeldPlek(3)},
    QRectF(330, 394, 140, 36),
    QRectF(8, 400, 306, 28),
    QRectF(8, 430, 306, 86),
    QRectF(8, 520, 306, 28),
    QRectF(378, 434, 44, 44),
    QRectF(300, 482, 200, 68),
    QRectF(560, 394, 228, 200),
    QRectF(340, 554, 120, 40)};

// Four flags in a grid, numbered 1 3 across the top and 4 2 across the bottom;
// the captions of the bottom row have room for two lines.
constexpr double kVlagB = 184, kVlagH = 115;
const Indeling kVlaggenRaster{QRectF(12, 46, 776, 50),
                              QRectF(),
                              {QRectF(12, 213, kVlagB, 28), QRectF(208, 367, kVlagB, 56),
                               QRectF(208, 213, kVlagB, 28), QRectF(12, 367, kVlagB, 56)},
                              {QRectF(12, 98, kVlagB, kVlagH), QRectF(208, 252, kVlagB, kVlagH),
                               QRectF(208, 98, kVlagB, kVlagH), QRectF(12, 252, kVlagB, kVlagH)},
                              QRectF(412, 272, 160, 44),
                              QRectF(12, 424, 380, 28),
                              QRectF(12, 452, 380, 80),
                              QRectF(12, 534, 320, 28),
                              QRectF(464, 326, 56, 56),
                              QRectF(400, 440, 190, 88),
                              QRectF(604, 98, 184, 440),
                              QRectF(340, 552, 120, 40)};

// Three boxes in a narrower column under a fixed lead-in; VOLGENDE to the right
// of the middle box; the face and the score on the right under the drawing.
const Indeling kDrieVakken{
    QRectF(12, 48, 776, 76),
    QRectF(12, 128, 420, 36),
    {QRectF(12, 170, 340, 54), QRectF(12, 232, 340, 54), QRectF(12, 294, 340, 54), QRectF()},
    {},
    QRectF(366, 232, 170, 54),
    QRectF(12, 362, 540, 30),
    QRectF(12, 394, 540, 72),
    QRectF(12, 470, 540, 30),
    QRectF(652, 392, 56, 56),
    QRectF(580, 456, 200, 88),
    QRectF(560, 128, 228, 252),
    QRectF(330, 554, 140, 40)};

constexpr int kGeen = -1;

const char* const kInstrumentTekst =
    "Je krijgt 10 geluidsfragmenten (instrumenten) te horen. We vragen de naam ervan. "
    "Klik op het juiste antwoord (GEKLEURDE vakken).";
const char* const kInstrumentBeeld =
    "Je krijgt 10 geluidsfragmenten (instrumenten) te horen. We vragen de naam ervan. "
    "Klik op de juiste afbeelding (INSTRUMENT).";
const char* const kVlagBeeld =
    "Je krijgt 10 geluidsfragmenten (volksliederen) te horen. We vragen bij welk land ze "
    "behoren. Klik op de juiste afbeelding (VLAG).";
const char* const kVariatie =
    "Je hoort in hetzelfde muziekfragment telkens twee keer dezelfde melodie, alleen de "
    "tweede keer is er iets veranderd. Klik op het juiste antwoord (GEKLEURDE vakken). ";

// One listening exercise.
struct Luisteroefening {
    ScreenId id;
    std::string_view bestand; // in the schema
    Keuze keuze = Keuze::Vakken;
    int aantal = 4;                                             // answer choices: 4, or 3
    std::array<int, 4> tekstVelden{kGeen, kGeen, kGeen, kGeen}; // box texts or captions
    std::array<int, 4> beeldVelden{kGeen, kGeen, kGeen, kGeen}; // picture paths (Vakken: none)
    int juistVeld = kGeen, antwoordVeld = kGeen, fragmentVeld = kGeen;
    int slot = 0;
    ScreenId volgende = ScreenId::frmKwis1;
    qint16 punten = 1;                // what one item counts
    bool laatste = false;             // "&Sluiten": back to the test menu, the tune toggled back
    std::array<quint32, 4> gronden{}; // answer boxes
    double vakPunten = 15.75;
    quint32 oordeelKleur = kleuren::blauw;
    double oordeelPunten = 14.25;
    const char* instructie = "";
    const char* tekening = "";
    const char* tekeningTekst = "";
    const Indeling* indeling = nullptr;
};

constexpr std::array<quint32, 4> kGrondenVier{0x00FFC0FF, 0x00FFFF80, 0x0080FFFF, 0x00C0E0FF};
constexpr std::array<quint32, 4> kGrondenDrie{0x00FFC0C0, 0x0080FFFF, 0x0000FF00, 0};

// The four names or four pictures of one screen, by their names in the schema.
consteval std::array<int, 4> vier(std::string_view bestand, std::string_view a, std::string_view b,
                                  std::string_view c, std::string_view d) {
    return {schema::veld(bestand, a), schema::veld(bestand, b), schema::veld(bestand, c),
            schema::veld(bestand, d)};
}
consteval int veld(std::string_view bestand, std::string_view naam) {
    return schema::veld(bestand, naam);
}

const std::array<Luisteroefening, 6> kSchermen{{
    {.id = ScreenId::frmKwis8,
     .bestand = "vragen3",
     .tekstVelden =
         vier("vragen3", "luisteren1.keuze1", "luisteren1.keuze2", "luisteren1.keuze3", "luisteren1.keuze4"),
     .juistVeld = veld("vragen3", "luisteren1.juist"),
     .antwoordVeld = veld("vragen3", "luisteren1.antwoord"),
     .fragmentVeld = veld("vragen3", "fragment"),
     .slot = 7,
     .volgende = ScreenId::frmKwis9,
     .gronden = kGrondenVier,
     .vakPunten = 21.75,
     .instructie = kInstrumentTekst,
     .tekening = ":/beelden/kwis8.svg",
     .tekeningTekst = "Tekening van kinderen die aandachtig luisteren",
     .indeling = &kVierVakken},
    {.id = ScreenId::frmKwis9,
     .bestand = "vragen4",
     .tekstVelden =
         vier("vragen4", "luisteren2.keuze1", "luisteren2.keuze2", "luisteren2.keuze3", "luisteren2.keuze4"),
     .juistVeld = veld("vragen4", "luisteren2.juist"),
     .antwoordVeld = veld("vragen4", "luisteren2.antwoord"),
     .fragmentVeld = veld("vragen4", "fragment"),
     .slot = 8,
     .volgende = ScreenId::frmKwis10,
     .gronden = kGrondenVier,
     .vakPunten = 21.75,
     .instructie = kInstrumentTekst,
     .tekening = ":/beelden/kwis9.svg",
     .tekeningTekst = "Tekening van een kind met een instrument",
     .indeling = &kVierVakkenHoger},
    {.id = ScreenId::frmKwis10,
     .bestand = "vragen3",
     .keuze = Keuze::Beelden,
     .tekstVelden =
         vier("vragen3", "luisteren3.naam1", "luisteren3.naam2", "luisteren3.naam3", "luisteren3.naam4"),
     .beeldVelden =
         vier("vragen3", "luisteren3.beeld1", "luisteren3.beeld2", "luisteren3.beeld3", "luisteren3.beeld4"),
     .juistVeld = veld("vragen3", "luisteren3.juist"),
     .antwoordVeld = veld("vragen3", "luisteren3.antwoord"),
     .fragmentVeld = veld("vragen3", "fragment"),
     .slot = 9,
     .volgende = ScreenId::frmKwis11,
     .instructie = kInstrumentBeeld,
     .tekening = ":/beelden/kwis10.svg",
     .tekeningTekst = "Tekening van een kind dat naar muziek luistert",
     .indeling = &kBeeldenRij},
    {.id = ScreenId::frmKwis11,
     .bestand = "vragen4",
     .keuze = Keuze::Beelden,
     .tekstVelden =
         vier("vragen4", "luisteren4.naam1", "luisteren4.naam2", "luisteren4.naam3", "luisteren4.naam4"),
     .beeldVelden =
         vier("vragen4", "luisteren4.beeld1", "luisteren4.beeld2", "luisteren4.beeld3", "luisteren4.beeld4"),
     .juistVeld = veld("vragen4", "luisteren4.juist"),
     .antwoordVeld = veld("vragen4", "luisteren4.antwoord"),
     .fragmentVeld = veld("vragen4", "fragment"),
     .slot = 10,
     .volgende = ScreenId::frmKwis12,
     .instructie = kInstrumentBeeld,
     .tekening = ":/beelden/kwis11.svg",
     .tekeningTekst = "Tekening van een kind met een instrument",
     .indeling = &kBeeldenRij},
    {.id = ScreenId::frmKwis12,
     .bestand = "vragen5",
     .keuze = Keuze::Vlaggen,
     .tekstVelden =
         vier("vragen5", "luisteren5.land1", "luisteren5.land2", "luisteren5.land3", "luisteren5.land4"),
     .beeldVelden =
         vier("vragen5", "luisteren5.vlag1", "luisteren5.vlag2", "luisteren5.vlag3", "luisteren5.vlag4"),
     .juistVeld = veld("vragen5", "luisteren5.juist"),
     .antwoordVeld = veld("vragen5", "luisteren5.antwoord"),
     .fragmentVeld = veld("vragen5", "luisteren5.fragment"),
     .slot = 11,
     .volgende = ScreenId::frmKwis13,
     .instructie = kVlagBeeld,
     .tekening = ":/beelden/kwis12.svg",
     .tekeningTekst = "Tekening van een kind dat met een vlag zwaait",
     .indeling = &kVlaggenRaster},
    {.id = ScreenId::frmKwis13,
     .bestand = "vragen6",
     .aantal = 3,
     .tekstVelden = {veld("vragen6", "luisteren6.keuze1"), veld("vragen6", "luisteren6.keuze2"),
                     veld("vragen6", "luisteren6.keuze3"), kGeen},
     .juistVeld = veld("vragen6", "luisteren6.juist"),
     .antwoordVeld = veld("vragen6", "luisteren6.antwoord"),
     .fragmentVeld = veld("vragen6", "luisteren6.fragment"),
     .slot = 12,
     .volgende = ScreenId::frmKwis1,
     .punten = 5,
     .laatste = true,
     .gronden = kGrondenDrie,
     .vakPunten = 24,
     .oordeelKleur = kleuren::rood,
     .oordeelPunten = 15.75,
     .instructie = kVariatie,
     .tekening = ":/beelden/kwis13.svg",
     .tekeningTekst = "Tekening van een juichend meisje",
     .indeling = &kDrieVakken},
}};

int veldenVan(const Luisteroefening& l) {
    int hoogste = std::max({l.juistVeld, l.antwoordVeld, l.fragmentVeld});
    for (int v : l.tekstVelden)
        hoogste = std::max(hoogste, v);
    for (int v : l.beeldVelden)
        hoogste = std::max(hoogste, v);
    return hoogste + 1;
}

Oefening::Regels regelsVan(const Luisteroefening& l) {
    return {.bestand = schema::schermPad(l.bestand),
            .velden = veldenVan(l),
            .scoreSlot = l.slot,
            .volgende = l.volgende,
            .juist = QStringLiteral("Prima ! Je antwoord was juist :"),
            .fout = QStringLiteral("Sorry ! Het juiste antwoord was :"),
            .punten = l.punten};
}

// A flag: stretched over its box, with a thin single-line border round it.
class OmrandBeeld : public Picture {
  public:
    using Picture::Picture;

  protected:
    void paintEvent(QPaintEvent* e) override {
        Picture::paintEvent(e);
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

class LuisterScherm : public Oefening {
    Q_OBJECT
  public:
    explicit LuisterScherm(const Luisteroefening& l) : Oefening(l.id, regelsVan(l)), m_cfg(l) {
        const Indeling& ix = *l.indeling;
        const QColor grond = kleur(kleuren::lichtgroen);
        txtMuziek = state(QStringLiteral("txtMuziek"));
        titleStrip();
        label(QStringLiteral("Label2"), ix.instructie, QString::fromLatin1(l.instructie),
              stijl(15.75, true, kleuren::donkergroen));
        if (!ix.leidin.isEmpty()) {
            // A fixed lead-in above the boxes; no step hides or changes it.
            TextStyle st = stijl(18, true, kleuren::rood);
            st.grond = grond;
            auto* leidin = textBox(QStringLiteral("txtVraag"), ix.leidin, st, false, false,
                                   QStringLiteral("Je hoort nu een"));
            leidin->setReadOnly(true);
            leidin->setText(QStringLiteral("Je hoort nu een :"));
        }
        picture(QStringLiteral("imgAlfa"), ix.tekening, QString::fromLatin1(l.tekening),
                QString::fromUtf8(l.tekeningTekst));

        Controls c;
        // Pictures first: they hide before their captions and load before them.
        if (l.keuze != Keuze::Vakken) {
            for (int i = 0; i < l.aantal; ++i) {
                // An instrument at its own size takes a click anywhere in its
                // rectangle, also beside what is drawn; where it reaches into the
                // next one's, the next one, in front, takes the click.
                Picture* p = l.keuze == Keuze::Vlaggen ? new OmrandBeeld(this) : new Picture(this);
                p->setObjectName(QStringLiteral("img%1").arg(i + 1));
                p->setAccessibleName(QStringLiteral("Afbeelding %1").arg(i + 1));
                place(p, ix.beelden[i]);
                verbindAntwoord(p, i + 1);
                m_beelden << p;
                c.antwoorden << p;
            }
        }
        for (int i = 0; i < l.aantal; ++i) {
            TextStyle st;
            if (l.keuze == Keuze::Vakken) {
                st = stijl(l.vakPunten, true, kleuren::blauw, Qt::AlignCenter);
                st.grond = kleur(l.gronden[i]);
                st.rand = true;
            } else {
                // Captions only: the pictures answer. Under a picture of its own
                // size the caption is centred; under a flag it starts at its edge.
                st = stijl(l.vakPunten, true, kleuren::blauw,
                           (l.keuze == Keuze::Beelden ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
                // Centred captions of neighbours may share a strip; drawn on the
                // screen's own colour, no ground covers a neighbour's text.
                if (l.keuze != Keuze::Beelden)
                    st.grond = grond;
            }
            Caption* vak = label(QStringLiteral("lblAntwoord%1").arg(i + 1), ix.vakken[i], QString(), st);
            if (l.keuze == Keuze::Vakken)
                verbindAntwoord(vak, i + 1);
            m_teksten << vak;
            c.antwoorden << vak;
        }

        c.volgende = button(QStringLiteral("cmdVolgende"), ix.knopPlek, QStringLiteral("&VOLGENDE"),
                            stijl(14.25, true, kleuren::zwart), kleuren::geel);
        c.nogEens = button(QStringLiteral("cmdNogEens"), ix.knopPlek, QStringLiteral("&NOG EENS"),
                           stijl(14.25, true, kleuren::zwart), kleuren::felgroen);

        TextStyle oordeelStijl = stijl(l.oordeelPunten, true, l.oordeelKleur);
        oordeelStijl.grond = grond;
        auto* oordeel = lineBox(QStringLiteral("txtAntwoord2"), ix.oordeel, oordeelStijl, false,
                                QStringLiteral("Je antwoord"));
        oordeel->setReadOnly(true);
        c.oordeel = oordeel;
        TextStyle blauw = stijl(14.25, true, kleuren::blauw);
        blauw.grond = grond;
        m_antwoord = textBox(QStringLiteral("txtAntwoord4"), ix.antwoord, blauw, false, false,
                             QStringLiteral("Het juiste antwoord"));
        m_antwoord->setReadOnly(true);
        c.feedback << m_antwoord;
        TextStyle rood = stijl(15.75, true, kleuren::rood);
        rood.grond = grond;
        auto* aanmoediging = lineBox(QStringLiteral("txtAntwoord5"), ix.aanmoediging, rood, false,
                                     QStringLiteral("Aanmoediging"));
        aanmoediging->setReadOnly(true);
        aanmoediging->setText(QStringLiteral("Probeer de volgende eens"));
        c.feedback << aanmoediging;

        c.gezichten = oefening::bouwGezichten(*this, ix.gezicht);
        c.score = oefening::bouwScoreBlok(*this, ix.score);
        Button* verderKnop =
            standardButton(QStringLiteral("cmdVerder"), ix.verder,
                           l.laatste ? QStringLiteral("&Sluiten") : QStringLiteral("&Verder"));
        setCycleControls(c);
        verbindKnoppen(verderKnop);
    }

  protected:
    void vulVraag(const QuestionLine& q) override {
        for (int i = 0; i < m_beelden.size(); ++i) {
            const bool eigenMaat = m_cfg.keuze == Keuze::Beelden;
            zetVraagBeeld(m_beelden[i], q.field(m_cfg.beeldVelden[i]), eigenMaat);
            if (eigenMaat && i < m_teksten.size() && !m_beelden[i]->isEmpty())
                moveTo(m_teksten[i], onderschrift(m_beelden[i]->designRect().center().x()));
        }
        for (int i = 0; i < m_teksten.size(); ++i) {
            const QString t = q.field(m_cfg.tekstVelden[i]);
            m_teksten[i]->setText(t);
            // A picture reads as what its caption says.
            if (i < m_beelden.size())
                m_beelden[i]->setAccessibleName(t.isEmpty() ? QStringLiteral("Afbeelding %1").arg(i + 1) : t);
        }
        txtVraag2->setText(q.field(m_cfg.juistVeld));
        m_antwoord->setText(q.field(m_cfg.antwoordVeld));
        txtMuziek->setText(q.field(m_cfg.fragmentVeld));
    }

    // An item that cannot be shown plays nothing either.
    void leegVraag() override {
        for (Picture* p : m_beelden)
            p->clear();
        for (Caption* t : m_teksten)
            t->setText(QString());
        m_antwoord->setText(QString());
        txtMuziek->setText(QStringLiteral("0"));
    }

    void naFormLoad() override {
        speelFragment();
        bereidReeksVoor();
    }

    void naVolgende(bool rondeVoorbij) override {
        if (rondeVoorbij)
            txtMuziek->setText(QStringLiteral("0"));
        speelFragment();
    }

    void voorVerder() override {
        muziek::mediaPlayer2().silence();
        // The last exercise gives the background tune back: the test menu
        // toggled it off when the series began.
        if (m_cfg.laatste) {
            muziek::bereidVoor({});
            muziek::wisselMuziek();
        }
    }

  private:
    // The MIDI files of this screen and of the series' later screens get
    // their instruments in memory meanwhile (behind the first fragment), so
    // that the first anthem sounds without a wait for its samples.
    void bereidReeksVoor() {
        QStringList midi;
        bool vanafHier = false;
        for (const Luisteroefening& l : kSchermen) {
            vanafHier = vanafHier || l.id == m_cfg.id;
            if (vanafHier)
                for (const char* f : schema::fragmentenVan(l.id))
                    if (QLatin1String(f).endsWith(QLatin1String(".mid")))
                        midi << QString::fromLatin1(f);
        }
        muziek::bereidVoor(midi);
    }

    // Plays the current item's fragment, or silences the player. A number no
    // entry matches keeps the file set last, which then plays again.
    void speelFragment() {
        MediaPlayer& speler = muziek::mediaPlayer2();
        speler.silence();
        const QString n = txtMuziek->text();
        const auto fragmenten = schema::fragmentenVan(m_cfg.id);
        for (int i = 0; i < int(fragmenten.size()); ++i)
            if (n == QString::number(i + 1))
                speler.setFileName(paths::underCurrentDir(QString::fromLatin1(fragmenten[i])));
        speler.play();
        if (n == QLatin1String("0"))
            speler.silence();
    }

    const Luisteroefening& m_cfg;
    StateText* txtMuziek = nullptr;
    QList<Picture*> m_beelden;
    QList<Caption*> m_teksten;
    TextBox* m_antwoord = nullptr;
};

const bool geregistreerd = [] {
    for (const Luisteroefening& l : kSchermen)
        ScreenHost::registerFactory(l.id, [&l] { return new LuisterScherm(l); });
    return true;
}();

} // namespace

#include "luisteren.moc"
