// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen (name, music switch, the ways in and out) and the end screen.
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "sound/muziek.h"
#include <QTextBoundaryFinder>
#include <QValidator>

namespace {

// At most 15 characters as a child counts them: an accented letter or an
// emoji is one character, whatever its encoding.
class NaamValidator : public QValidator {
  public:
    using QValidator::QValidator;
    static int tekens(const QString& s) {
        QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
        int n = 0;
        while (f.toNextBoundary() != -1)
            ++n;
        return n;
    }
    // Too long: what was just typed or pasted, the characters before the
    // cursor, is cut until 15 remain; a paste keeps its first characters,
    // and a 16th typed character is simply not taken.
    State validate(QString& input, int& pos) const override {
        int teVeel = tekens(input) - 15;
        if (teVeel <= 0)
            return Acceptable;
        pos = qBound(0, pos, int(input.size()));
        QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, input);
        f.setPosition(pos);
        const int tot = int(f.position());
        while (teVeel > 0 && f.toPreviousBoundary() != -1)
            --teVeel;
        const int van = int(f.position());
        input.remove(van, tot - van);
        pos = van;
        if (teVeel > 0) { // nothing left before the cursor: the end goes
            QTextBoundaryFinder e(QTextBoundaryFinder::Grapheme, input);
            e.toEnd();
            while (teVeel > 0 && e.toPreviousBoundary() != -1)
                --teVeel;
            input.truncate(int(e.position()));
            pos = qMin(pos, int(input.size()));
        }
        return Acceptable;
    }
};

const QString kSpijtig = QStringLiteral("Spijtig - berichtje");

class StartScreen : public Screen {
    Q_OBJECT
  public:
    StartScreen() : Screen(ScreenId::frmStart) {
        titleStrip();
        m_kat = picture(QStringLiteral("imgKat"), QRectF(24, 62, 356, 456), QString(),
                        QStringLiteral("Tekening van een kat"));
        label(QStringLiteral("lblNaam"), QRectF(410, 58, 360, 64),
              QStringLiteral("      Dag vriendje.      Vul even je naam in."),
              stijl(18, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignTop));
        TextStyle naam = stijl(15.75, true, kleuren::paars, Qt::AlignHCenter | Qt::AlignVCenter);
        naam.grond = kleur(kleuren::lichtgeel);
        m_naam = lineBox(QStringLiteral("txtNaam"), QRectF(450, 130, 280, 36), naam, true,
                         QStringLiteral("Je naam"));
        m_naam->setValidator(new NaamValidator(m_naam));
        connect(m_naam, &QLineEdit::textChanged, this, [](const QString& t) { shared().txtNaam = t; });

        label(QStringLiteral("Label2"), QRectF(410, 186, 360, 30), QStringLiteral("Als je dat liever hebt :"),
              stijl(18, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignTop));
        label(QStringLiteral("Label1"), QRectF(410, 216, 360, 30), QStringLiteral("achtergrondmuziek"),
              stijl(18, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignTop));
        const TextStyle knop = stijl(9.75, true, kleuren::zwart);
        m_aan = button(QStringLiteral("cmdAan"), QRectF(498, 252, 80, 30), QStringLiteral("&AAN"), knop,
                       kleuren::lichtblauw);
        m_uit = button(QStringLiteral("cmdUit"), QRectF(592, 252, 80, 30), QStringLiteral("&UIT"), knop,
                       kleuren::lichtblauw);
        m_aan->hide();
        m_aan->setEnabled(false);
        label(QStringLiteral("Label3"), QRectF(410, 306, 360, 30), QStringLiteral("Klik dan nu even op :"),
              stijl(18, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignTop));
        auto* menu =
            button(QStringLiteral("cmdMenu4"), QRectF(440, 344, 300, 76), QStringLiteral("&Weet je het ?"),
                   stijl(20.25, true, kleuren::zwart), kleuren::geel);
        auto* tervani = button(QStringLiteral("cmdTervani"), QRectF(120, 546, 150, 36),
                               QStringLiteral(" INFO &TERVANI"), knop, kleuren::lichtblauw);
        auto* stoppen =
            standardButton(QStringLiteral("cmdEinde"), QRectF(400, 542, 130, 44), QStringLiteral("&Stoppen"));
        auto* info = button(QStringLiteral("cmdInfo"), QRectF(600, 546, 160, 36),
                            QStringLiteral(" INFO &SONORIJN"), knop, kleuren::lichtblauw);

        connect(m_aan, &QPushButton::clicked, this, &StartScreen::cmdAanClick);
        connect(m_uit, &QPushButton::clicked, this, &StartScreen::cmdUitClick);
        connect(info, &QPushButton::clicked, this, [this] {
            ScreenHost::instance().openSub(this, ScreenId::frmInfo, &SharedState::txtInfo,
                                           QStringLiteral("1"));
        });
        connect(menu, &QPushButton::clicked, this, [this] { naar(ScreenId::frmMenu4); });
        connect(tervani, &QPushButton::clicked, this, [this] { naar(ScreenId::frmGebruik); });
        connect(stoppen, &QPushButton::clicked, this, &StartScreen::cmdEindeClick);
    }

    ~StartScreen() override {
        // The players live and die with the start screen.
        muziek::stopAlles();
    }

    void formLoad() override {
        shared().txtMuziek = QStringLiteral("1");
        m_kat->setSource(paths::underProgramDir(QStringLiteral("\\Beeld\\kat1.gif")));
        if (!muziek::startMuziek())
            m_aan->hide();
    }

  private:
    void cmdAanClick() {
        shared().txtMuziek = QStringLiteral("1");
        m_uit->show();
        m_uit->setEnabled(true);
        m_aan->hide();
        m_aan->setEnabled(false);
        muziek::wisselMuziek();
    }

    void cmdUitClick() {
        shared().txtMuziek = QStringLiteral("2");
        m_uit->hide();
        m_uit->setEnabled(false);
        m_aan->show();
        m_aan->setEnabled(true);
        muziek::wisselMuziek();
    }

    void naar(ScreenId doel) {
        auto& host = ScreenHost::instance();
        if (host.open(doel))
            host.hide(this);
    }

    void cmdEindeClick() {
        auto& host = ScreenHost::instance();
        if (!dialogs().jaNee(this, kSpijtig, QStringLiteral("Ben je zeker dat je wil stoppen ?")))
            return;
        const bool resultaten =
            dialogs().jaNee(this, kSpijtig, QStringLiteral("Wil je de resultaten van de oefeningen zien ?"));
        if (resultaten) {
            if (Screen* score = host.show(ScreenId::frmScore))
                score->setProperty("naam", shared().naamVoorWeergave());
            host.hide(this);
        } else {
            if (Screen* einde = host.show(ScreenId::frmEinde))
                einde->setProperty("naam", shared().naamVoorWeergave());
            host.close(this);
        }
    }

    Picture* m_kat;
    LineBox* m_naam;
    Button* m_aan;
    Button* m_uit;
};

class EindeScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString naam READ naam WRITE setNaam)
  public:
    EindeScreen() : Screen(ScreenId::frmEinde) {
        // The start screen's cat, in the same shape as there: centred, as high as before.
        m_kat = picture(QStringLiteral("imgKat"), QRectF(267, 30, 266, 340), QString(),
                        QStringLiteral("Tekening van een kat"));
        label(QStringLiteral("Label2"), QRectF(180, 392, 170, 34), QStringLiteral("Bedankt,  "),
              stijl(15.75, true, kleuren::rood, Qt::AlignRight | Qt::AlignVCenter));
        TextStyle naam = stijl(18, true, kleuren::paars, Qt::AlignLeft | Qt::AlignVCenter);
        naam.grond = kleur(kleuren::lichtgroen);
        m_naam2 = lineBox(QStringLiteral("txtNaam2"), QRectF(352, 390, 290, 36), naam, false,
                          QStringLiteral("Je naam"));
        m_naam2->setReadOnly(true);
        label(QStringLiteral("Label1"), QRectF(190, 436, 420, 120),
              QStringLiteral(
                  "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je "
                  "moeite en ...          tot een volgende keer !"),
              stijl(15.75, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignTop));
        m_timer = timer(QStringLiteral("Timer1"), 3500);
        connect(m_timer, &QTimer::timeout, this, [] { ScreenHost::instance().end(); });
    }

    void formLoad() override {
        m_kat->setSource(paths::underProgramDir(QStringLiteral("\\Beeld\\kat1.gif")));
        m_timer->start();
    }

    QString naam() const { return m_naam2->text(); }
    void setNaam(const QString& n) { m_naam2->setText(n); }

  private:
    Picture* m_kat;
    LineBox* m_naam2;
    QTimer* m_timer;
};

} // namespace

SONORIJN_SCREEN(frmStart, StartScreen)
SONORIJN_SCREEN(frmEinde, EindeScreen)

#include "start.moc"
