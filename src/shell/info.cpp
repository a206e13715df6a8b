// SPDX-License-Identifier: GPL-3.0-or-later
// The information screens: the explanation of the program, the objectives of
// the project and the maker's usage agreement. All three are a long text to
// read on a grey ground, with a way back.
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/teksten.h"

namespace {

const QString kUitlegTitel = QStringLiteral("Uitleg over het programma SONORIJN - DEEL 3 - KENNISTEST");

class LeesScreen : public Screen {
    Q_OBJECT
  public:
    LeesScreen(ScreenId id, const QString& titel) : Screen(id, Look{kleuren::lichtgrijs, titel}) {}

  protected:
    // A read-only text on light yellow with a scroll bar: it can be read and selected, not changed.
    TextBox* leesTekst(const QString& name, const QRectF& r, TextStyle st, const QString& tekstNaam,
                       const QString& beschrijving) {
        st.grond = kleur(kleuren::lichtgeel);
        auto* t = textBox(name, r, st, true, true, beschrijving);
        t->setReadOnly(true);
        t->setText(tekst(tekstNaam));
        return t;
    }
};

// frmInfo and frmInfo2: the same screen with another text; only frmInfo leads to the objectives.
class UitlegScreen : public LeesScreen {
    Q_OBJECT
  public:
    UitlegScreen(ScreenId id, const QString& tekstNaam, const QString& beschrijving)
        : LeesScreen(id, kUitlegTitel) {
        leesTekst(QStringLiteral("Text1"), QRectF(8, 8, 784, 526), stijl(12, true, kleuren::rood), tekstNaam,
                  beschrijving);
        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));
        connect(sluiten, &QPushButton::clicked, this, &UitlegScreen::cmdEindeClick);
    }

  protected:
    virtual void cmdEindeClick() = 0;
};

class InfoScreen : public UitlegScreen {
    Q_OBJECT
  public:
    InfoScreen()
        : UitlegScreen(ScreenId::frmInfo, QStringLiteral("info"),
                       QStringLiteral("Uitleg over het programma")) {
        auto* doelen =
            button(QStringLiteral("Command1"), QRectF(560, 546, 220, 44), QStringLiteral("&DOELSTELLINGEN"),
                   stijl(14.25, true, kleuren::zwart), kleuren::felgroen);
        connect(doelen, &QPushButton::clicked, this, [this] {
            auto& host = ScreenHost::instance();
            if (!host.open(ScreenId::frmInfo2))
                return;
            host.hide(this);
        });
    }

  protected:
    // Back to whichever screen opened the explanation.
    void cmdEindeClick() override {
        ScreenHost::instance().keerTerug(this, &SharedState::txtInfo,
                                         {{"1", ScreenId::frmStart}, {"8", ScreenId::frmMenu4}});
    }
};

class Info2Screen : public UitlegScreen {
    Q_OBJECT
  public:
    Info2Screen()
        : UitlegScreen(ScreenId::frmInfo2, QStringLiteral("info2"),
                       QStringLiteral("Doelstellingen van het project")) {}

  protected:
    void cmdEindeClick() override {
        auto& host = ScreenHost::instance();
        host.showAsEenform(ScreenId::frmInfo);
        host.close(this);
    }
};

class GebruikScreen : public LeesScreen {
    Q_OBJECT
  public:
    GebruikScreen()
        : LeesScreen(ScreenId::frmGebruik, QStringLiteral("TERVANI - Uw partner in educatieve software")) {
        picture(QStringLiteral("imgTervani"), QRectF(12, 10, 200, 110),
                QStringLiteral(":/beelden/tervani_logo.svg"), QStringLiteral("Logo van TERVANI"));
        const TextStyle blauw = stijl(12, true, kleuren::blauw, Qt::AlignLeft | Qt::AlignVCenter);
        label(QStringLiteral("lblEmail"), QRectF(240, 30, 100, 26), QStringLiteral("E-mail : "), blauw);
        label(QStringLiteral("lblEmailAdres"), QRectF(340, 30, 300, 26),
              QStringLiteral("info@tervani.example"), blauw);
        label(QStringLiteral("lblWebsite"), QRectF(240, 66, 100, 26), QStringLiteral("Website : "), blauw);
        label(QStringLiteral("lblWebsiteAdres"), QRectF(340, 66, 300, 26),
              QStringLiteral("www.tervani.example"), blauw);
        TextStyle kop = stijl(14.25, true, kleuren::rood);
        kop.onderstreept = true;
        label(QStringLiteral("lblGebruik"), QRectF(12, 130, 400, 30), QStringLiteral("GEBRUIKSOVEREENKOMST"),
              kop);
        leesTekst(QStringLiteral("Text2"), QRectF(8, 164, 784, 370), stijl(9.75, false, kleuren::zwart),
                  QStringLiteral("gebruik"), QStringLiteral("Gebruiksovereenkomst"));
        auto* akkoord =
            standardButton(QStringLiteral("cmdSluit"), QRectF(200, 546, 400, 40),
                           QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), 9.75, true);
        connect(akkoord, &QPushButton::clicked, this, [this] {
            auto& host = ScreenHost::instance();
            host.showAsEenform(ScreenId::frmStart);
            host.close(this);
        });
    }
};

} // namespace

SONORIJN_SCREEN(frmInfo, InfoScreen)
SONORIJN_SCREEN(frmInfo2, Info2Screen)
SONORIJN_SCREEN(frmGebruik, GebruikScreen)

#include "info.moc"
