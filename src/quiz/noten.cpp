// SPDX-License-Identifier: GPL-3.0-or-later
// The note-naming exercises of the series "Kijken" (frmKwis17 to frmKwis19):
// the child types the letter names of the notes on a staff and asks for the
// check; the help strip shows the names, but an item judged while it is in
// view never counts. One screen class, three rows of configuration.
#include "app/screenhost.h"
#include "quiz/oefening.h"
#include "quiz/schema.h"
#include <array>

namespace {

constexpr int kGeen = -1;

// The staff is built from pieces drawn 120 units high, staff lines at 40..80;
// they are shown enlarged by one factor so that they join without a seam.
constexpr double kMaat = 1.15;
constexpr double kStukHoogte = 120 * kMaat;
constexpr double kSleutelBreedte = 64 * kMaat, kNootBreedte = 48 * kMaat, kSlotBreedte = 32 * kMaat,
                 kHulpBreedte = 424 * kMaat;
constexpr double kNotenBalkX = 12, kNotenBalkY = 146;

// One screen of this kind.
struct Noten {
    ScreenId id;
    const char* sleutel = ":/beelden/noten/g_sleutel.svg"; // clef piece (compiled in)
    const char* hulpbalk = ":/beelden/noten/hulp_g.svg";   // help strip (compiled in)
    const char* sleutelTekst = "Solsleutel";               // how a screen reader names the clef
    std::array<int, 3> beeldVelden{kGeen, kGeen, kGeen};   // img1..img3 (kGeen: no such note)
    int antwoordVeld = kGeen;                              // txtVraag2 and txtAntwoord4
    int slot = 0;
    ScreenId volgende = ScreenId::frmKwis1;
    const char* verder = "&Verder"; // caption of cmdVerder
    bool volgendeVoor = false;      // VOLGENDE in front of the shared place (else JUIST ?)
    const char* kind = "";
};

consteval int vragen8(std::string_view veld) {
    return schema::veld("vragen8", veld);
}

const std::array<Noten, 3> kSchermen{{
    {.id = ScreenId::frmKwis17,
     .beeldVelden = {vragen8("kijken4.noot"), kGeen, kGeen},
     .antwoordVeld = vragen8("kijken4.antwoord"),
     .slot = 16,
     .volgende = ScreenId::frmKwis18,
     .kind = ":/beelden/kwis17.svg"},
    {.id = ScreenId::frmKwis18,
     .sleutel = ":/beelden/noten/f_sleutel.svg",
     .hulpbalk = ":/beelden/noten/hulp_f.svg",
     .sleutelTekst = "Fasleutel",
     .beeldVelden = {vragen8("kijken5.noot"), kGeen, kGeen},
     .antwoordVeld = vragen8("kijken5.antwoord"),
     .slot = 17,
     .volgende = ScreenId::frmKwis19,
     .volgendeVoor = true,
     .kind = ":/beelden/kwis18.svg"},
    {.id = ScreenId::frmKwis19,
     .beeldVelden = {vragen8("kijken6.noot1"), vragen8("kijken6.noot2"), vragen8("kijken6.noot3")},
     .antwoordVeld = vragen8("kijken6.antwoord"),
     .slot = 18,
     .volgende = ScreenId::frmKwis1,
     .verder = "&Sluiten",
     .kind = ":/beelden/kwis19.svg"},
}};

int aantalNoten(const Noten& n) {
    return int(std::count_if(n.beeldVelden.begin(), n.beeldVelden.end(), [](int v) { return v != kGeen; }));
}

Oefening::Regels regelsVan(const Noten& n) {
    return {.bestand = schema::schermPad("vragen8"),
            .velden =
                std::max(n.antwoordVeld, *std::max_element(n.beeldVelden.begin(), n.beeldVelden.end())) + 1,
            .scoreSlot = n.slot,
            .volgende = n.volgende,
            .juist = QStringLiteral("Prima ! Je antwoord was juist :"),
            .fout = QStringLiteral("Sorry ! Het juiste antwoord was :")};
}

const char* const kInstructie =
    "Tik de namen van de noten (A-B-C-D-E-F-G en H) in het GELE tekstvak. Gebruik voor de notennamen "
    "hoofdletters, "
    "zonder spatie ertussen. Let op de SLEUTEL ! Klik daarna op \"JUIST ?\". Spieken levert geen punten op !";
const char* const kGespiekt = "niet ingevuld \r\nof gespiekt (?!!)\r\n";

class NotenScherm : public Oefening {
    Q_OBJECT
  public:
    explicit NotenScherm(const Noten& n) : Oefening(n.id, regelsVan(n)), m_cfg(n) {
        const QColor grond = kleur(kleuren::lichtgroen);
        const int noten = aantalNoten(n);
        // Here the answer is what the child types into the visible box of that name.
        txtAntwoord->setObjectName(QString());
        titleStrip();
        label(QStringLiteral("Label2"), QRectF(12, 48, 776, 96), QString::fromLatin1(kInstructie),
              stijl(15.75, true, kleuren::donkergroen));

        // The child first: everything else lies in front of it.
        picture(QStringLiteral("imgKind"), QRectF(560, 298, 200, 240), QString::fromLatin1(n.kind),
                QStringLiteral("Tekening van een kind"));

        // Clef, note(s) and the closing piece side by side; the help strip to their right.
        double x = kNotenBalkX;
        auto stuk = [&](const QString& naam, double breedte, const QString& bron, const QString& tekst) {
            Picture* p = picture(naam, QRectF(x, kNotenBalkY, breedte, kStukHoogte), bron, tekst);
            x += breedte;
            return p;
        };
        stuk(QStringLiteral("Image1"), kSleutelBreedte, QString::fromLatin1(n.sleutel),
             QString::fromLatin1(n.sleutelTekst));
        const double notenX = x;
        for (int i = 0; i < noten; ++i)
            m_noten << stuk(QStringLiteral("img%1").arg(i + 1), kNootBreedte, QString(),
                            noten == 1 ? QStringLiteral("De noot") : QStringLiteral("Noot %1").arg(i + 1));
        stuk(QStringLiteral("Image2"), kSlotBreedte, QStringLiteral(":/beelden/noten/slot.svg"),
             QStringLiteral("Einde van de notenbalk"));
        m_hulpbalk = picture(
            QStringLiteral("imgHulpbalk"), QRectF(x + 10, kNotenBalkY, kHulpBreedte, kStukHoogte),
            QString::fromLatin1(n.hulpbalk), QStringLiteral("Hulp: de namen van de noten op de notenbalk"));
        m_hulpbalk->hide();

        // The yellow box under the note(s): one letter, or three.
        TextStyle geel = stijl(21.75, true, kleuren::zwart, Qt::AlignHCenter);
        geel.grond = kleur(kleuren::lichtgeel);
        const double vakBreedte = noten == 1 ? kNootBreedte + 8 : noten * kNootBreedte;
        const double vakX = notenX + noten * kNootBreedte / 2 - vakBreedte / 2;
        m_vak = lineBox(QStringLiteral("txtAntwoord"), QRectF(vakX, 290, vakBreedte, 42), geel, true,
                        QStringLiteral("Tik hier de namen van de noten"));

        // HELP MIJ beside the box and a little lower; one place under it for three buttons.
        const TextStyle knop = stijl(14.25, true, kleuren::zwart);
        auto* help = button(QStringLiteral("Command1"), QRectF(300, 300, 150, 40),
                            QStringLiteral("&HELP MIJ"), knop, kleuren::geel);
        const QRectF plek(300, 350, 150, 40);
        m_controle =
            button(QStringLiteral("cmdControle"), plek, QStringLiteral("&JUIST ?"), knop, kleuren::geel);
        Controls c;
        c.volgende =
            button(QStringLiteral("cmdVolgende"), plek, QStringLiteral("&VOLGENDE"), knop, kleuren::geel);
        c.nogEens =
            button(QStringLiteral("cmdNogEens"), plek, QStringLiteral("&NOG EENS"), knop, kleuren::felgroen);
        // Front to back: JUIST ?, NOG EENS, VOLGENDE, or VOLGENDE, NOG EENS, JUIST ?.
        const std::array<QWidget*, 3> achterNaarVoor =
            n.volgendeVoor ? std::array<QWidget*, 3>{m_controle, c.nogEens, c.volgende}
                           : std::array<QWidget*, 3>{c.volgende, c.nogEens, m_controle};
        for (QWidget* w : achterNaarVoor)
            w->raise();

        c.score = oefening::bouwScoreBlok(*this, QRectF(12, 340, 190, 80));
        c.gezichten = oefening::bouwGezichten(*this, QRectF(226, 354, 50, 50));

        TextStyle rood = stijl(15.75, true, kleuren::rood);
        rood.grond = grond;
        TextStyle blauw = stijl(24, true, kleuren::blauw);
        blauw.grond = grond;
        TextStyle blauwKlein = stijl(12, true, kleuren::blauw);
        blauwKlein.grond = grond;
        auto* oordeel = lineBox(QStringLiteral("txtAntwoord2"), QRectF(12, 426, 330, 28), rood, false,
                                QStringLiteral("Je antwoord"));
        oordeel->setReadOnly(true);
        c.oordeel = oordeel;
        m_antwoord = textBox(QStringLiteral("txtAntwoord4"), QRectF(12, 456, 130, 46), blauw, false, false,
                             QStringLiteral("Het juiste antwoord"));
        m_antwoord->setReadOnly(true);
        m_gespiekt = textBox(QStringLiteral("txtAntwoord6"), QRectF(146, 458, 190, 44), blauwKlein, false,
                             false, QStringLiteral("Opmerking over spieken"));
        m_gespiekt->setReadOnly(true);
        m_gespiekt->setText(QString::fromLatin1(kGespiekt));
        m_gespiekt->hide();
        auto* aanmoediging = lineBox(QStringLiteral("txtAntwoord5"), QRectF(12, 506, 320, 28), rood, false,
                                     QStringLiteral("Aanmoediging"));
        aanmoediging->setReadOnly(true);
        aanmoediging->setText(QStringLiteral("Probeer de volgende eens"));
        c.feedback << m_antwoord << aanmoediging;
        for (Picture* p : m_noten)
            c.antwoorden << p;

        Button* verderKnop = exitButton(QStringLiteral("cmdVerder"), QString::fromLatin1(n.verder));
        setCycleControls(c);
        verbindKnoppen(verderKnop);
        connect(help, &QPushButton::clicked, this, &NotenScherm::helpMij);
        connect(m_controle, &QPushButton::clicked, this, &NotenScherm::controleer);
        // Enter in the box checks the answer, as JUIST ? does.
        connect(m_vak, &QLineEdit::returnPressed, this, [this] {
            if (m_controle->isVisible() && m_controle->isEnabled())
                m_controle->click();
        });
    }

  protected:
    void vulVraag(const QuestionLine& q) override {
        for (int i = 0; i < m_noten.size(); ++i)
            zetVraagBeeld(m_noten[i], q.field(m_cfg.beeldVelden[i]));
        txtVraag2->setText(q.field(m_cfg.antwoordVeld));
        m_antwoord->setText(q.field(m_cfg.antwoordVeld));
    }

    // Nothing to answer: no box and no check until Verder.
    void leegVraag() override {
        m_antwoord->setText(QString());
        m_vak->hide();
        m_controle->hide();
    }

    // Typed text against the expected names, whole and upper-cased; never
    // right while the help strip is in view.
    bool isJuist() const override {
        return oefening::zelfdeAntwoord(m_vak->text(), txtVraag2->text()) && m_hulpbalk->isHidden();
    }

    void naOordeel(bool juist) override {
        m_controle->setEnabled(false);
        m_controle->hide();
        // After the tenth check NOG EENS is offered at once; the stacking decides what the child sees.
        if (cycle().score.max->text() == QLatin1String("10")) {
            cycle().nogEens->setEnabled(true);
            cycle().nogEens->show();
        }
        if (!juist && !m_hulpbalk->isHidden())
            m_gespiekt->show();
    }

    void naVolgende(bool rondeVoorbij) override {
        m_vak->clear();
        m_hulpbalk->hide();
        m_gespiekt->hide();
        if (rondeVoorbij || onleesbaar())
            m_vak->hide();
        if (onleesbaar())
            return;
        m_controle->setEnabled(true);
        m_controle->show();
        if (!m_vak->isHidden())
            m_vak->setFocus();
    }

    void naNogEens() override {
        m_hulpbalk->hide();
        m_gespiekt->hide();
        if (onleesbaar())
            return;
        m_vak->clear();
        m_vak->show();
        m_vak->setFocus();
        m_controle->setEnabled(true);
        m_controle->show();
    }

  private:
    void helpMij() {
        m_hulpbalk->show();
        m_vak->clear();
        // A hidden box cannot take the focus: it stays where it is.
        if (!m_vak->isHidden())
            m_vak->setFocus();
    }

    void controleer() { controleerAntwoord(); }

    const Noten& m_cfg;
    QList<Picture*> m_noten;
    Picture* m_hulpbalk = nullptr;
    LineBox* m_vak = nullptr;
    Button* m_controle = nullptr;
    TextBox* m_antwoord = nullptr;
    TextBox* m_gespiekt = nullptr;
};

const bool geregistreerd = [] {
    for (const Noten& n : kSchermen)
        ScreenHost::registerFactory(n.id, [&n] { return new NotenScherm(n); });
    return true;
}();

} // namespace

#include "noten.moc"
