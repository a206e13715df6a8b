// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and the short introduction.
#include "app/screenhost.h"
#include "app/teksten.h"

namespace {

class IntroScreen : public Screen {
    Q_OBJECT
  public:
    IntroScreen() : Screen(ScreenId::frmIntro, Look{kleuren::lichtgrijs, QString(), QSizeF(510, 420)}) {
        // The frame around the whole splash.
        auto* frame = label(QStringLiteral("FrameIntro"), QRectF(4, 4, 502, 412), QString(), TextStyle{});
        TextStyle rand;
        rand.rand = true;
        frame->setStyle(rand);
        frame->setAccessibleName(QStringLiteral("Sonorijn deel 3, Kennistest"));

        // The splash keeps its size: the logo was drawn at that size when the
        // program was built (on screens of another pixel ratio it is drawn on a
        // thread of its own while Qt sets up its fonts for the first text).
        const QRectF logo(16, 16, 200, 110);
        picture(QStringLiteral("imgTervani"), logo, QString(), QStringLiteral("Logo van TERVANI"))
            ->setSourceVooruit(QStringLiteral(":/beelden/tervani_logo.svg"),
                               (logo.size() * devicePixelRatioF()).toSize());
        const TextStyle naam = stijl(32.25, true, kleuren::rood);
        TextStyle links = naam, rechts = naam;
        links.align = Qt::AlignRight | Qt::AlignTop;
        label(QStringLiteral("Label3"), QRectF(236, 14, 120, 52), QStringLiteral("Sono"), links);
        label(QStringLiteral("Label2"), QRectF(356, 14, 130, 52), QStringLiteral("rijn"), rechts);
        const Qt::Alignment midden = Qt::AlignHCenter | Qt::AlignTop;
        label(QStringLiteral("Label4"), QRectF(236, 64, 250, 44), QStringLiteral("deel 3"),
              stijl(27.75, true, kleuren::groen, midden));
        label(QStringLiteral("Label5"), QRectF(236, 106, 250, 44), QStringLiteral("Kennistest"),
              stijl(27.75, true, kleuren::groen, midden));
        label(QStringLiteral("lblVersion"), QRectF(236, 152, 250, 22), QStringLiteral("Versie 2.0"),
              stijl(12, true, kleuren::blauw, midden));

        const TextStyle info = stijl(9.75, true, kleuren::blauw);
        label(QStringLiteral("lblIntro1"), QRectF(20, 196, 470, 20),
              QStringLiteral(" HET VOLGENDE SCHERM BEVAT INFORMATIE :"), info);
        label(QStringLiteral("lblIntro3"), QRectF(20, 226, 470, 20),
              QStringLiteral(" KLIK OP DE KNOP \"INFO TERVANI\" VOOR UITLEG."), info);
        label(QStringLiteral("lblIntro4"), QRectF(20, 262, 470, 20),
              QStringLiteral(" WIL JE WETEN HOE HET PROGRAMMA WERKT ?"), info);
        label(QStringLiteral("lblIntro5"), QRectF(20, 292, 470, 20),
              QStringLiteral(" DAN KLIK JE OP DE KNOP \"INFO SONORIJN\". "), info);
        label(QStringLiteral("lblDank"), QRectF(14, 352, 482, 48), tekst(QStringLiteral("dank")),
              stijl(9.75, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignVCenter));

        m_timer = timer(QStringLiteral("Timer1"), 3000);
        m_timer->setSingleShot(false);
        connect(m_timer, &QTimer::timeout, this, &IntroScreen::timer1Tick);
        m_timer->start();
    }

  private:
    void timer1Tick() {
        m_timer->stop();
        auto& host = ScreenHost::instance();
        host.open(ScreenId::frmInleiding);
        host.loadHidden(ScreenId::frmStart);
        host.close(this);
    }

    QTimer* m_timer;
};

class InleidingScreen : public Screen {
    Q_OBJECT
  public:
    InleidingScreen() : Screen(ScreenId::frmInleiding) {
        titleStrip();
        label(QStringLiteral("Label2"), QRectF(20, 58, 760, 32), QStringLiteral("EEN KORTE INLEIDING."),
              stijl(18, true, kleuren::rood));
        TextStyle st = stijl(14.25, true, kleuren::blauw);
        st.grond = kleur(kleuren::lichtgroen);
        auto* t = textBox(QStringLiteral("Text1"), QRectF(20, 96, 770, 440), st, false, false,
                          QStringLiteral("Korte inleiding"));
        t->setReadOnly(true);
        t->setText(tekst(QStringLiteral("inleiding")));
        auto* verder = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Verder"));
        connect(verder, &QPushButton::clicked, this, &InleidingScreen::cmdEindeClick);
    }

  private:
    void cmdEindeClick() {
        auto& host = ScreenHost::instance();
        Screen* start = host.show(ScreenId::frmStart);
        if (start) {
            if (QWidget* naam = start->findChild<QWidget*>(QStringLiteral("txtNaam")))
                naam->setFocus();
        }
        host.close(this);
    }
};

} // namespace

SONORIJN_SCREEN(frmIntro, IntroScreen)
SONORIJN_SCREEN(frmInleiding, InleidingScreen)

#include "intro.moc"
