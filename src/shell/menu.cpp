// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the glossary, the listening guide and the test.
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "sound/muziek.h"

namespace {

class MenuScreen : public Screen {
    Q_OBJECT
  public:
    MenuScreen() : Screen(ScreenId::frmMenu4) {
        titleStrip();
        label(QStringLiteral("Label1"), QRectF(14, 54, 772, 34),
              QStringLiteral("KIES DE KNOP VAN HET DEEL WAARMEE JE WIL BEGINNEN"),
              stijl(18, true, kleuren::donkergroen, Qt::AlignHCenter | Qt::AlignTop));
        m_kat = picture(QStringLiteral("imgkat"), QRectF(20, 110, 370, 390), QString(),
                        QStringLiteral("Tekening van een kat"));

        // The three parts, each with a line that says what it is for.
        const TextStyle groot = stijl(20.25, true, kleuren::zwart);
        const TextStyle uitleg = stijl(18, true, kleuren::blauw, Qt::AlignHCenter | Qt::AlignTop);
        auto* lijst = button(QStringLiteral("cmdMenu1"), QRectF(445, 100, 300, 54),
                             QStringLiteral("&Woordenlijst"), groot, kleuren::geel);
        label(QStringLiteral("Label2"), QRectF(420, 158, 350, 62),
              QStringLiteral("(als je een bepaald woord wil opzoeken)"), uitleg);
        auto* luisteren = button(QStringLiteral("Command1"), QRectF(445, 238, 300, 54),
                                 QStringLiteral("&Leren luisteren"), groot, kleuren::felgroen);
        label(QStringLiteral("Label4"), QRectF(420, 296, 350, 62),
              QStringLiteral("(Hoe leer je muziek beter begrijpen ?)"), uitleg);
        auto* testen = button(QStringLiteral("cmdMenu2"), QRectF(445, 376, 300, 54),
                              QStringLiteral("&Even testen"), groot, kleuren::roze);
        label(QStringLiteral("Label3"), QRectF(420, 434, 350, 62),
              QStringLiteral("(Hoe goed is je muzikale kennis ?)"), uitleg);

        const TextStyle knop = stijl(9.75, true, kleuren::zwart);
        auto* info = button(QStringLiteral("cmdInfo"), QRectF(120, 546, 160, 36),
                            QStringLiteral(" INFO &SONORIJN"), knop, kleuren::lichtblauw);
        auto* sluiten =
            standardButton(QStringLiteral("cmdEinde"), QRectF(400, 542, 130, 44), QStringLiteral("&Sluiten"));
        auto* muziekKnop = button(QStringLiteral("cmdMediaPlayer"), QRectF(600, 546, 160, 36),
                                  QStringLiteral("&MUZIEK AAN/UIT"), knop, kleuren::lichtblauw);

        connect(lijst, &QPushButton::clicked, this, &MenuScreen::cmdMenu1Click);
        connect(luisteren, &QPushButton::clicked, this,
                [this] { naarMetMuziek(ScreenId::frmLuisteren1, QStringLiteral("\\maneschijn.mid")); });
        connect(testen, &QPushButton::clicked, this,
                [this] { naarMetMuziek(ScreenId::frmKwis1, QStringLiteral("\\bolero.mid")); });
        connect(info, &QPushButton::clicked, this, &MenuScreen::cmdInfoClick);
        connect(muziekKnop, &QPushButton::clicked, this, [] { muziek::wisselMuziek(); });
        connect(sluiten, &QPushButton::clicked, this, &MenuScreen::cmdEindeClick);
    }

    void formLoad() override {
        m_kat->setSource(paths::underProgramDir(QStringLiteral("\\Beeld\\kat5.gif")));
    }

  private:
    // The menu closes: the glossary's Sluiten creates it afresh.
    void cmdMenu1Click() {
        ScreenHost::instance().openSub(this, ScreenId::frmLijst, &SharedState::txtLijst, QStringLiteral("64"),
                                       ScreenHost::Opener::Sluiten);
    }

    // Into the guide or the test: the new tune replaces the old one at once
    // (the toggle plays it, since assigning a file leaves the player stopped).
    void naarMetMuziek(ScreenId doel, const QString& deuntje) {
        auto& host = ScreenHost::instance();
        if (!host.open(doel))
            return;
        muziek::zetAchtergrond(deuntje);
        muziek::wisselMuziek();
        host.close(this);
    }

    void cmdInfoClick() {
        ScreenHost::instance().openSub(this, ScreenId::frmInfo, &SharedState::txtInfo, QStringLiteral("8"));
    }

    void cmdEindeClick() {
        auto& host = ScreenHost::instance();
        host.showAsEenform(ScreenId::frmStart);
        host.close(this);
    }

    Picture* m_kat;
};

} // namespace

SONORIJN_SCREEN(frmMenu4, MenuScreen)

#include "menu.moc"
