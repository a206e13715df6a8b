// SPDX-License-Identifier: GPL-3.0-or-later
// The listening guide: five read-only screens, one kind, configured per step.
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/teksten.h"

namespace {

struct Stap {
    ScreenId id;
    const char* tekst;        // resources/teksten/<tekst>.txt
    const char* beeld;        // resources/beelden/<beeld>.svg
    const char* beschrijving; // of the picture, for screen readers
    bool inleiding;    // the introduction: no border, screen colour, no scroll bar, wide picture under it
    bool woordenlijst; // offers the glossary (bottom left)
    ScreenId volgende;
    const char* knop; // caption of cmdEinde
};

constexpr Stap kStappen[] = {
    {ScreenId::frmLuisteren1, "luisteren1", "gids1",
     "Tekening: een kind met een koptelefoon luistert naar muziek", true, false, ScreenId::frmLuisteren2,
     "&Verder"},
    {ScreenId::frmLuisteren2, "luisteren2", "gids2", "Tekening: een blij kind geniet van muziek", false,
     false, ScreenId::frmLuisteren3, "&Verder"},
    {ScreenId::frmLuisteren3, "luisteren3", "gids3",
     "Tekening: een vergrootglas boven noten op een notenbalk", false, true, ScreenId::frmLuisteren4,
     "&Verder"},
    {ScreenId::frmLuisteren4, "luisteren4", "gids4",
     "Tekening: boeken, een cd en een computer vol muziekinformatie", false, false, ScreenId::frmLuisteren5,
     "&Verder"},
    {ScreenId::frmLuisteren5, "luisteren5", "gids5",
     "Tekening: een meisje schrijft op wat ze van de muziek vindt", false, false, ScreenId::frmMenu4,
     "&Sluiten"},
};

class GidsScreen : public Screen {
    Q_OBJECT
  public:
    explicit GidsScreen(const Stap& stap) : Screen(stap.id), m_stap(stap) {
        titleStrip();
        label(QStringLiteral("Label2"), QRectF(20, 52, 760, 34),
              QStringLiteral("JUIST MUZIEK BELUISTEREN : JE LEERT HET IN 5 STAPPEN !"),
              stijl(18, true, kleuren::donkergroen, Qt::AlignHCenter | Qt::AlignTop));

        TextStyle st = stijl(14.25, true, kleuren::rood);
        const QString tekstNaam = QString::fromLatin1(stap.tekst);
        const QString beeld = QStringLiteral(":/beelden/%1.svg").arg(QString::fromLatin1(stap.beeld));
        TextBox* t;
        if (stap.inleiding) {
            st.grond = kleur(kleuren::lichtgroen);
            t = textBox(QStringLiteral("Text1"), QRectF(20, 118, 770, 130), st, false, false,
                        QStringLiteral("Inleiding: leren luisteren"));
            picture(QStringLiteral("Image2"), QRectF(50, 285, 700, 200), beeld,
                    QString::fromUtf8(stap.beschrijving));
        } else {
            st.grond = kleur(kleuren::lichtgeel);
            t = textBox(QStringLiteral("Text1"), QRectF(20, 96, 560, 440), st, true, true,
                        QStringLiteral("Uitleg bij deze stap"));
            picture(QStringLiteral("Image2"), QRectF(598, 180, 184, 184), beeld,
                    QString::fromUtf8(stap.beschrijving));
        }
        t->setReadOnly(true);
        t->setText(tekst(tekstNaam));

        if (stap.woordenlijst) {
            auto* lijst = button(QStringLiteral("cmdLijst"), QRectF(20, 550, 150, 36),
                                 QStringLiteral("&WOORDEN- LIJST"), stijl(9.75, true, kleuren::zwart),
                                 kleuren::lichtblauw);
            connect(lijst, &QPushButton::clicked, this, &GidsScreen::cmdLijstClick);
        }
        auto* verder = exitButton(QStringLiteral("cmdEinde"), QString::fromLatin1(stap.knop));
        connect(verder, &QPushButton::clicked, this, &GidsScreen::cmdEindeClick);
    }

  private:
    void cmdEindeClick() {
        auto& host = ScreenHost::instance();
        if (!host.open(m_stap.volgende))
            return;
        host.close(this);
    }

    // The glossary comes back here by its marker; hiding keeps the scroll position.
    void cmdLijstClick() {
        ScreenHost::instance().openSub(this, ScreenId::frmLijst, &SharedState::txtLijst,
                                       QStringLiteral("75"));
    }

    const Stap& m_stap;
};

const bool geregistreerd = [] {
    for (const Stap& s : kStappen)
        ScreenHost::registerFactory(s.id, [&s] { return new GidsScreen(s); });
    return true;
}();

} // namespace

#include "gids.moc"
