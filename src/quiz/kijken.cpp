// SPDX-License-Identifier: GPL-3.0-or-later
// The picture exercises of the series "Kijken": an instrument's name
// (frmKwis14, frmKwis15) and the family of two instruments (frmKwis16).
// One screen class, three rows of configuration.
#include "app/screenhost.h"
#include "quiz/oefening.h"
#include "quiz/schema.h"
#include <algorithm>
#include <array>

namespace {

constexpr int kGeen = -1; // no such field

// Where the controls stand (design units of 800 × 600).
struct Indeling {
    QRectF instructie, vraag;
    std::array<QPointF, 2> beelden;         // top left of img1 and img2 (own size)
    std::array<QRectF, 4> plekken;          // answer-box places, top to bottom
    QRectF knopPlek;                        // VOLGENDE and NOG EENS
    QRectF oordeel, antwoord, aanmoediging; // txtAntwoord2, 4, 5
    QRectF gezicht, score, kind;
};

// Boxes stacked on the left with the feedback under them; the instrument on
// the right, where the child stands once the round is over (clear of NOG EENS,
// also where the instrument stands further left).
constexpr double kBeeldX14 = 566, kBeeldX15 = 536;
Indeling instrumentIndeling(double beeldX) {
    const double kindX = std::max(beeldX, 552.0);
    return Indeling{QRectF(12, 50, 776, 52),
                    QRectF(12, 104, 500, 34),
                    {QPointF(beeldX, 146), QPointF()},
                    {QRectF(12, 146, 380, 46), QRectF(12, 198, 380, 46), QRectF(12, 250, 380, 46),
                     QRectF(12, 302, 380, 46)},
                    QRectF(404, 200, 140, 42),
                    QRectF(12, 356, 420, 30),
                    QRectF(12, 388, 420, 56),
                    QRectF(12, 446, 280, 30),
                    QRectF(447, 420, 48, 48),
                    QRectF(305, 474, 190, 70),
                    QRectF(kindX, 146, 210, 252)};
}
const Indeling kInstrument14 = instrumentIndeling(kBeeldX14);
const Indeling kInstrument15 = instrumentIndeling(kBeeldX15);

// Two pictures side by side at the top left, the smaller boxes under them;
// VOLGENDE over the score block in the middle, just right of the boxes, and the
// feedback right of that; the child on the right with the face at its feet.
// The boxes need their width for "slaginstrumenten zonder toonhoogte" on one line.
const Indeling kFamilie{
    QRectF(12, 50, 776, 52),
    QRectF(12, 104, 776, 32),
    {QPointF(12, 140), QPointF(244, 140)},
    {QRectF(12, 406, 344, 30), QRectF(12, 438, 344, 30), QRectF(12, 470, 344, 30), QRectF(12, 502, 344, 30)},
    QRectF(362, 406, 156, 40),
    QRectF(526, 406, 262, 28),
    QRectF(526, 436, 262, 150),
    QRectF(),
    QRectF(566, 348, 48, 48),
    QRectF(362, 452, 156, 84),
    QRectF(560, 140, 217, 260)};

const char* const kJuist = "Prima ! Je antwoord was juist :";
const char* const kFout = "Sorry ! Het juiste antwoord was :";

const char* const kInstructieInstrument =
    "Je ziet hier een afbeelding van een instrument. We vragen de naam ervan. Klik op het juiste antwoord "
    "(GEKLEURDE vakken).";

// One screen of this kind.
struct Kijken {
    ScreenId id;
    std::string_view bestand; // in the schema
    const char* instructie = kInstructieInstrument;
    const char* vasteVraag = ""; // txtVraag when it holds no field
    int vraagVeld = kGeen;       // txtVraag from the line (kGeen: the fixed question)
    std::array<int, 4> vakVelden{kGeen, kGeen, kGeen, kGeen}; // captions of boxes 1 to 4
    std::array<int, 2> beeldVelden{kGeen, kGeen};             // img1, img2 (kGeen: no img2)
    int juistVeld = kGeen;                                    // txtVraag2
    int antwoordVeld = kGeen;                                 // txtAntwoord4
    std::array<quint32, 4> gronden{};                         // of boxes 1 to 4
    std::array<int, 4> volgorde{1, 2, 3, 4};                  // box numbers from top to bottom
    double vakPunten = 21.75;
    const char* vasteKop = nullptr; // txtAntwoord2 never changes (nullptr: verdict lines)
    bool aanmoediging = true;       // txtAntwoord5
    bool kindBijEinde = true;       // imgKind shows only when the round is over
    int slot = 0;
    ScreenId volgende = ScreenId::frmKwis1;
    const char* kind = "";
    const char* kindTekst = "Tekening van een kind";
    const Indeling* indeling = nullptr;
};

consteval int vragen7(std::string_view veld) {
    return schema::veld("vragen7", veld);
}
consteval int vragen8(std::string_view veld) {
    return schema::veld("vragen8", veld);
}

const std::array<Kijken, 3> kSchermen{{
    {.id = ScreenId::frmKwis14,
     .bestand = "vragen7",
     .vasteVraag = "Het instrument heet :",
     .vakVelden = {vragen7("kijken1.keuze1"), vragen7("kijken1.keuze2"), vragen7("kijken1.keuze3"),
                   vragen7("kijken1.keuze4")},
     .beeldVelden = {vragen7("kijken1.beeld"), kGeen},
     .juistVeld = vragen7("kijken1.juist"),
     .antwoordVeld = vragen7("kijken1.antwoord"),
     .gronden = {0x00FFC0FF, 0x00FFFF80, 0x0080FFFF, 0x00C0E0FF},
     .slot = 13,
     .volgende = ScreenId::frmKwis15,
     .kind = ":/beelden/kwis14.svg",
     .indeling = &kInstrument14},
    {.id = ScreenId::frmKwis15,
     .bestand = "vragen7",
     .vasteVraag = "Het instrument heet :",
     .vakVelden = {vragen7("kijken2.keuze1"), vragen7("kijken2.keuze2"), vragen7("kijken2.keuze3"),
                   vragen7("kijken2.keuze4")},
     .beeldVelden = {vragen7("kijken2.beeld"), kGeen},
     .juistVeld = vragen7("kijken2.juist"),
     .antwoordVeld = vragen7("kijken2.antwoord"),
     .gronden = {0x00FFC0C0, 0x00FFFF80, 0x0000FF00, 0x00C0C0FF},
     .volgorde = {3, 4, 2, 1},
     .slot = 14,
     .volgende = ScreenId::frmKwis16,
     .kind = ":/beelden/kwis15.svg",
     .indeling = &kInstrument15},
    {.id = ScreenId::frmKwis16,
     .bestand = "vragen8",
     .instructie =
         "Deze instrumenten horen bij een bepaalde familie groep of \"familie\". Klik op de naam van hun "
         "groep (GEKLEURDE vakken).",
     .vraagVeld = vragen8("kijken3.vraag"),
     .vakVelden = {vragen8("kijken3.keuze1"), vragen8("kijken3.keuze2"), vragen8("kijken3.keuze3"),
                   vragen8("kijken3.keuze4")},
     .beeldVelden = {vragen8("kijken3.beeld1"), vragen8("kijken3.beeld2")},
     .juistVeld = vragen8("kijken3.juist"),
     .antwoordVeld = vragen8("kijken3.antwoord"),
     .gronden = {0x00FFC0C0, 0x00FFFF80, 0x0000FF00, 0x00C0C0FF},
     .volgorde = {2, 1, 4, 3},
     .vakPunten = 14.25,
     .vasteKop = "Het juiste antwoord was :",
     .aanmoediging = false,
     .kindBijEinde = false,
     .slot = 15,
     .volgende = ScreenId::frmKwis17,
     .kind = ":/beelden/kwis16.svg",
     .kindTekst = "Tekening van een kind naast muziekinstrumenten",
     .indeling = &kFamilie},
}};

int veldenVan(const Kijken& k) {
    int hoogste = std::max({k.vraagVeld, k.juistVeld, k.antwoordVeld, k.beeldVelden[0], k.beeldVelden[1]});
    for (int v : k.vakVelden)
        hoogste = std::max(hoogste, v);
    return hoogste + 1;
}

Oefening::Regels regelsVan(const Kijken& k) {
    return {.bestand = schema::schermPad(k.bestand),
            .velden = veldenVan(k),
            .scoreSlot = k.slot,
            .volgende = k.volgende,
            .juist = k.vasteKop ? QString() : QString::fromLatin1(kJuist),
            .fout = k.vasteKop ? QString() : QString::fromLatin1(kFout)};
}

class KijkScherm : public Oefening {
    Q_OBJECT
  public:
    explicit KijkScherm(const Kijken& k) : Oefening(k.id, regelsVan(k)), m_cfg(k) {
        const Indeling& ix = *k.indeling;
        const QColor grond = kleur(kleuren::lichtgroen);
        titleStrip();
        label(QStringLiteral("Label2"), ix.instructie, QString::fromUtf8(k.instructie),
              stijl(15.75, true, kleuren::donkergroen));
        TextStyle vraagStijl = stijl(18, true, kleuren::rood);
        vraagStijl.grond = grond;
        m_vraag =
            lineBox(QStringLiteral("txtVraag"), ix.vraag, vraagStijl, false, QStringLiteral("De vraag"));
        m_vraag->setReadOnly(true);
        m_vraag->setText(QString::fromUtf8(k.vasteVraag));

        // The child first, so that the face at its feet lies in front of it.
        m_kind = picture(QStringLiteral("imgKind"), ix.kind, QString::fromLatin1(k.kind),
                         QString::fromUtf8(k.kindTekst));
        if (k.kindBijEinde)
            m_kind->hide();

        Controls c;
        for (int i = 0; i < 2; ++i) {
            if (k.beeldVelden[i] == kGeen)
                continue;
            // Own size: the rectangle's size follows each picture once it is loaded.
            Picture* p = picture(
                QStringLiteral("img%1").arg(i + 1), QRectF(ix.beelden[i], QSizeF(200, 200)), QString(),
                i == 0 ? QStringLiteral("Het instrument") : QStringLiteral("Het tweede instrument"));
            m_beelden << p;
        }
        for (int n = 1; n <= 4; ++n) {
            TextStyle st = stijl(k.vakPunten, true, kleuren::blauw, Qt::AlignCenter);
            st.grond = kleur(k.gronden[n - 1]);
            st.rand = true;
            const int plek = int(std::find(k.volgorde.begin(), k.volgorde.end(), n) - k.volgorde.begin());
            Caption* vak = label(QStringLiteral("lblAntwoord%1").arg(n), ix.plekken[plek], QString(), st);
            verbindAntwoord(vak, n);
            m_vakken << vak;
            c.antwoorden << vak;
        }
        // The pictures disappear and come back with the boxes.
        for (Picture* p : m_beelden)
            c.antwoorden << p;

        const TextStyle knop = stijl(14.25, true, kleuren::zwart);
        c.volgende = button(QStringLiteral("cmdVolgende"), ix.knopPlek, QStringLiteral("&VOLGENDE"), knop,
                            kleuren::geel);
        c.nogEens = button(QStringLiteral("cmdNogEens"), ix.knopPlek, QStringLiteral("&NOG EENS"), knop,
                           kleuren::felgroen);

        TextStyle rood = stijl(15.75, true, kleuren::rood);
        rood.grond = grond;
        TextStyle blauw = stijl(14.25, true, kleuren::blauw);
        blauw.grond = grond;
        auto* kop =
            lineBox(QStringLiteral("txtAntwoord2"), ix.oordeel, rood, false, QStringLiteral("Je antwoord"));
        kop->setReadOnly(true);
        if (k.vasteKop) {
            kop->setText(QString::fromUtf8(k.vasteKop));
            c.feedback << kop;
        } else {
            c.oordeel = kop;
        }
        m_antwoord = textBox(QStringLiteral("txtAntwoord4"), ix.antwoord, blauw, false, false,
                             QStringLiteral("Het juiste antwoord"));
        m_antwoord->setReadOnly(true);
        c.feedback << m_antwoord;
        if (k.aanmoediging) {
            auto* aanmoediging = lineBox(QStringLiteral("txtAntwoord5"), ix.aanmoediging, rood, false,
                                         QStringLiteral("Aanmoediging"));
            aanmoediging->setReadOnly(true);
            aanmoediging->setText(QStringLiteral("Probeer de volgende eens"));
            c.feedback << aanmoediging;
        }

        c.gezichten = oefening::bouwGezichten(*this, ix.gezicht);
        c.score = oefening::bouwScoreBlok(*this, ix.score);
        Button* verderKnop = exitButton(QStringLiteral("cmdVerder"), QStringLiteral("&Verder"));
        setCycleControls(c);
        verbindKnoppen(verderKnop);
    }

  protected:
    void vulVraag(const QuestionLine& q) override {
        for (int i = 0; i < m_beelden.size(); ++i)
            zetVraagBeeld(m_beelden[i], q.field(m_cfg.beeldVelden[i]), true);
        for (int i = 0; i < 4; ++i)
            m_vakken[i]->setText(q.field(m_cfg.vakVelden[i]));
        if (m_cfg.vraagVeld != kGeen)
            m_vraag->setText(q.field(m_cfg.vraagVeld));
        txtVraag2->setText(q.field(m_cfg.juistVeld));
        m_antwoord->setText(q.field(m_cfg.antwoordVeld));
    }

    void leegVraag() override {
        for (Caption* v : m_vakken)
            v->setText(QString());
        if (m_cfg.vraagVeld != kGeen)
            m_vraag->setText(QString());
        m_antwoord->setText(QString());
    }

    // The child takes the instrument's place once the round is over.
    void naVolgende(bool rondeVoorbij) override {
        if (rondeVoorbij && m_cfg.kindBijEinde)
            m_kind->show();
    }

    void naNogEens() override {
        if (m_cfg.kindBijEinde)
            m_kind->hide();
    }

  private:
    const Kijken& m_cfg;
    LineBox* m_vraag = nullptr;
    Picture* m_kind = nullptr;
    QList<Picture*> m_beelden;
    QList<Caption*> m_vakken;
    TextBox* m_antwoord = nullptr;
};

const bool geregistreerd = [] {
    for (const Kijken& k : kSchermen)
        ScreenHost::registerFactory(k.id, [&k] { return new KijkScherm(k); });
    return true;
}();

} // namespace

#include "kijken.moc"
