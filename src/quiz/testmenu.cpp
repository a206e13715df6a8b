// SPDX-License-Identifier: GPL-3.0-or-later
// The test menu (the three series and a tip) and the reading aid that the
// reading exercises open with OPZOEKEN.
#include "app/dialogs.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "app/teksten.h"
#include "sound/muziek.h"

namespace {

class TestMenuScreen : public Screen {
    Q_OBJECT
  public:
    TestMenuScreen() : Screen(ScreenId::frmKwis1) {
        titleStrip();
        const TextStyle kop = stijl(18, true, kleuren::donkergroen, Qt::AlignHCenter | Qt::AlignTop);
        label(QStringLiteral("Label2"), QRectF(10, 52, 780, 34),
              QStringLiteral("TEST JE KENNIS OVER MUZIEK EN WORDT MUZIEKSPECIALIST"), kop);
        label(QStringLiteral("Label5"), QRectF(10, 88, 780, 34),
              QStringLiteral("KLIK OP DE KNOP VAN JE KEUZE"), kop);

        const TextStyle groot = stijl(20.25, true, kleuren::zwart);
        const TextStyle uitleg = stijl(18, true, kleuren::blauw, Qt::AlignHCenter | Qt::AlignTop);
        auto* lezen = button(QStringLiteral("cmdMenu1"), QRectF(150, 132, 260, 46), QStringLiteral("&Lezen"),
                             groot, kleuren::geel);
        label(QStringLiteral("Label1"), QRectF(14, 180, 532, 62),
              QStringLiteral("Je mag hiervoor de woordenlijst en leesteksten gebruiken."), uitleg);
        auto* luisteren = button(QStringLiteral("Command1"), QRectF(150, 250, 260, 46),
                                 QStringLiteral("&Luisteren"), groot, kleuren::felgroen);
        label(QStringLiteral("Label4"), QRectF(14, 298, 532, 62),
              QStringLiteral("Beluister fragmenten en gebruik het programma indien nodig"), uitleg);
        auto* kijken = button(QStringLiteral("cmdMenu2"), QRectF(150, 368, 260, 46),
                              QStringLiteral("&Kijken"), groot, kleuren::roze);
        label(QStringLiteral("Label3"), QRectF(14, 416, 532, 62),
              QStringLiteral("Bekijk afbeeldingen en gebruik het programma indien nodig"), uitleg);
        auto* tip = button(QStringLiteral("Command2"), QRectF(150, 488, 260, 46),
                           QStringLiteral("&Een tip ?"), groot, kleuren::lichtcyaan);

        picture(QStringLiteral("Image2"), QRectF(550, 160, 236, 299),
                QStringLiteral(":/beelden/medaille.svg"),
                QStringLiteral("Tekening van een jongen in sportkleren met een gouden medaille"));
        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));

        connect(lezen, &QPushButton::clicked, this, [this] { naar(ScreenId::frmKwis2); });
        connect(luisteren, &QPushButton::clicked, this, &TestMenuScreen::command1Click);
        connect(kijken, &QPushButton::clicked, this, [this] { naar(ScreenId::frmKwis14); });
        connect(tip, &QPushButton::clicked, this, &TestMenuScreen::command2Click);
        connect(sluiten, &QPushButton::clicked, this, [this] { naar(ScreenId::frmMenu4); });
    }

  private:
    void naar(ScreenId doel) {
        auto& host = ScreenHost::instance();
        if (!host.open(doel))
            return;
        host.close(this);
    }

    // The listening series is heard without the background tune: the toggle
    // silences it now, and the series' last exercise toggles it back.
    void command1Click() {
        muziek::wisselMuziek();
        naar(ScreenId::frmKwis8);
    }

    void command2Click() {
        dialogs().ok(
            this, QStringLiteral("Een tip om de vragen op te lossen nodig ?"),
            QStringLiteral("Je mag gerust de andere delen van Sonorijn gebruiken om iets op te zoeken.") +
                QStringLiteral("\n\n\n") + tekst(QStringLiteral("tip")));
    }
};

class LeeshulpScreen : public Screen {
    Q_OBJECT
  public:
    LeeshulpScreen() : Screen(ScreenId::frmKwis1b) {
        titleStrip();
        label(
            QStringLiteral("Label2"), QRectF(10, 50, 780, 92),
            QStringLiteral(
                "Je kan leesteksten over muziekgeschiedenis (knoppen KLASSIEK of MODERN) raadplegen, maar "
                "ook de "
                "woordenlijst (knop LIJST). Sommige - niet alle (te gemakkelijk !) - antwoorden staan erin."),
            stijl(18, true, kleuren::donkergroen));

        const TextStyle knop = stijl(9.75, true, kleuren::zwart);
        auto* klassiek = button(QStringLiteral("Command2"), QRectF(14, 160, 130, 40),
                                QStringLiteral("&KLASSIEK"), knop, kleuren::geel);
        auto* modern = button(QStringLiteral("Command1"), QRectF(14, 216, 130, 40), QStringLiteral("&MODERN"),
                              knop, kleuren::felgroen);
        auto* lijst = button(QStringLiteral("cmdLijst"), QRectF(14, 272, 130, 40),
                             QStringLiteral("&WOORDEN- LIJST"), knop, kleuren::lichtblauw);

        // The picture and both texts share one place; a visible text covers the picture.
        const QRectF vlak(158, 150, 632, 386);
        picture(QStringLiteral("img1"), vlak, QStringLiteral(":/beelden/orkest.svg"),
                QStringLiteral("Een jeugdorkest speelt in een kerk, onder een kroonluchter en een orgel"));
        TextStyle lees = stijl(14.25, true, kleuren::rood);
        lees.grond = kleur(kleuren::lichtgeel);
        m_klassiek = textBox(QStringLiteral("txt1"), vlak, lees, true, true,
                             QStringLiteral("Leestekst klassieke muziek"));
        m_modern = textBox(QStringLiteral("txt2"), vlak, lees, true, true,
                           QStringLiteral("Leestekst moderne muziek"));
        for (auto [box, naam] : {std::pair{m_klassiek, "klassiek"}, std::pair{m_modern, "modern"}}) {
            box->setReadOnly(true);
            box->setText(tekst(QString::fromLatin1(naam)));
            box->hide();
        }

        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));

        connect(klassiek, &QPushButton::clicked, this, [this] {
            m_klassiek->show();
            m_modern->hide();
        });
        connect(modern, &QPushButton::clicked, this, [this] {
            m_modern->show();
            m_klassiek->hide();
        });
        connect(lijst, &QPushButton::clicked, this, &LeeshulpScreen::cmdLijstClick);
        connect(sluiten, &QPushButton::clicked, this, &LeeshulpScreen::cmdEindeClick);
    }

  private:
    void cmdLijstClick() {
        ScreenHost::instance().openSub(this, ScreenId::frmLijst, &SharedState::txtLijst,
                                       QStringLiteral("76"));
    }

    // Back to the reading exercise that opened the aid, exactly as it was left.
    void cmdEindeClick() {
        ScreenHost::instance().keerTerug(this, &SharedState::txtKwis,
                                         {{"1", ScreenId::frmKwis2},
                                          {"2", ScreenId::frmKwis3},
                                          {"3", ScreenId::frmKwis4},
                                          {"4", ScreenId::frmKwis5},
                                          {"5", ScreenId::frmKwis6},
                                          {"6", ScreenId::frmKwis7}});
    }

    TextBox* m_klassiek;
    TextBox* m_modern;
};

} // namespace

SONORIJN_SCREEN(frmKwis1, TestMenuScreen)
SONORIJN_SCREEN(frmKwis1b, LeeshulpScreen)

#include "testmenu.moc"
