// SPDX-License-Identifier: GPL-3.0-or-later
// frmKwis7: ten terms dragged onto ten definitions. Every definition a dragged
// term reaches is judged twice (on entering and on leaving it) and disappears.
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "quiz/oefening.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <array>
#include <functional>

namespace {

// The outline of the dragged control, following the pointer. It covers the
// whole screen but lets every mouse event through, stays shown (showing a
// screen-sized widget would repaint the whole screen at every press) and
// repaints only the thin frame it left and the one it now draws.
class Omtrek : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect kader READ kader)
  public:
    explicit Omtrek(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("omtrek"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }

    QRect kader() const { return m_kader; }

    void begin(const QRect& kader, double schaal) {
        m_dikte = qMax(2, qRound(2 * schaal));
        m_kader = kader;
        update(ring(m_kader));
    }
    void zet(const QRect& kader) {
        if (kader == m_kader)
            return;
        update(ring(m_kader) + ring(kader));
        m_kader = kader;
    }
    void stop() {
        update(ring(m_kader));
        m_kader = QRect();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parentWidget() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (m_kader.isNull())
            return;
        QPainter p(this);
        const QRectF r =
            QRectF(m_kader).adjusted(m_dikte / 2.0, m_dikte / 2.0, -m_dikte / 2.0, -m_dikte / 2.0);
        // White under black dashes: visible on every ground.
        p.setPen(QPen(Qt::white, m_dikte));
        p.drawRect(r);
        QPen streep(Qt::black, m_dikte, Qt::DashLine);
        streep.setDashPattern({2.0, 2.0});
        p.setPen(streep);
        p.drawRect(r);
    }

  private:
    QRegion ring(const QRect& r) const {
        if (r.isNull())
            return {};
        const int d = m_dikte + 1;
        return QRegion(r.adjusted(-1, -1, 1, 1)) - QRegion(r.adjusted(d, d, -d, -d));
    }

    QRect m_kader;
    int m_dikte = 2;
};

// The manual drag: started from a press, ended by the release. While the button
// is down, each pointer movement hit-tests the screen and compares the control
// under the pointer with the one that had the previous notification: another
// control means leaving the old one and entering the new one, the same control
// means moving over it. The old control gets its leaving even when it was hidden
// meanwhile. An application-wide filter sees the movements, also those that
// reach only the window after the pressed control lost its grab.
class Slepen : public QObject {
  public:
    enum class Fase { Binnen, Over, Buiten };
    using Melding = std::function<void(QWidget* control, Fase)>;

    Slepen(Screen* scherm, Melding melding)
        : QObject(scherm), m_scherm(scherm), m_melding(std::move(melding)) {
        m_omtrek = new Omtrek(scherm);
    }
    ~Slepen() override { qApp->removeEventFilter(this); }

    bool bezig() const { return m_bron != nullptr; }
    QWidget* bron() const { return m_bron; }

    void start(QWidget* bron, const QPointF& globaal) {
        if (bezig())
            return;
        m_bron = bron;
        m_laatste = nullptr;
        m_laatstePunt = globaal;
        const QPoint punt = m_scherm->mapFromGlobal(globaal).toPoint();
        m_greep = punt - bron->geometry().topLeft();
        qApp->installEventFilter(this);
        m_omtrek->begin(QRect(punt - m_greep, bron->size()), m_scherm->scale());
    }

    // Marks a control as picked up by keyboard with the drag's outline
    // (nullptr: no mark). Not while the mouse drags.
    void markeer(QWidget* w) {
        if (bezig())
            return;
        if (w)
            m_omtrek->begin(w->geometry(), m_scherm->scale());
        else
            m_omtrek->stop();
    }

    // Stops without any notification (the screen goes away or is hidden).
    void breekAf() {
        qApp->removeEventFilter(this);
        m_bron = nullptr;
        m_laatste = nullptr;
        m_omtrek->stop();
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!bezig())
            return false;
        switch (e->type()) {
        case QEvent::MouseMove: {
            // One movement reaches the window and then the widget under it:
            // the same position is handled once.
            const QPointF p = static_cast<QMouseEvent*>(e)->globalPosition();
            if (p != m_laatstePunt)
                beweeg(p);
            break;
        }
        case QEvent::MouseButtonRelease: {
            const QPointF p = static_cast<QMouseEvent*>(e)->globalPosition();
            if (p != m_laatstePunt)
                beweeg(p);
            laatLos();
            break;
        }
        default:
            break;
        }
        return false;
    }

  private:
    void beweeg(const QPointF& globaal) {
        m_laatstePunt = globaal;
        const QPoint punt = m_scherm->mapFromGlobal(globaal).toPoint();
        if (m_bron)
            m_omtrek->zet(QRect(punt - m_greep, m_bron->size()));

        QWidget* onder = nullptr;
        if (m_scherm->rect().contains(punt)) {
            onder = m_scherm->childAt(punt);
            while (onder && onder->parentWidget() != m_scherm)
                onder = onder->parentWidget();
            if (!onder)
                onder = m_scherm; // the screen itself, between the controls
        }
        if (onder == m_laatste.data()) {
            meld(onder, Fase::Over);
            return;
        }
        QWidget* oud = m_laatste;
        m_laatste = onder;
        if (oud)
            meld(oud, Fase::Buiten);
        if (onder)
            meld(onder, Fase::Binnen);
    }

    // The end of the drag counts as leaving the control of the last notification,
    // so that a control entered right before the release is left as well.
    void laatLos() {
        QPointer<QWidget> laatste = m_laatste;
        m_laatste = nullptr;
        if (laatste)
            meld(laatste, Fase::Buiten);
        breekAf();
    }

    void meld(QWidget* w, Fase f) {
        if (w && bezig())
            m_melding(w, f);
    }

    Screen* m_scherm;
    Melding m_melding;
    Omtrek* m_omtrek;
    QPointer<QWidget> m_bron;
    QPointer<QWidget> m_laatste;
    QPointF m_laatstePunt;
    QPoint m_greep;
};

struct Paar {
    const char* begrip;
    const char* betekenis;
    int rij; // row of the definition on the right, from 1
};

// Term N belongs to definition N; the definitions stand in another order.
constexpr std::array<Paar, 10> kParen{{
    {"vioolsleutel", "g-sleutel", 9},
    {"motief", "een paar tonen", 4},
    {"mol", "verlagen", 8},
    {"tutti", "iedereen", 6},
    {"variatie", "motiefverandering", 10},
    {"canon", "meerstemmig", 3},
    {"klankkleur", "instrumenten", 7},
    {"notenbalk", "5 lijnen", 2},
    {"kruis", "verhogen", 5},
    {"consonant", "mooie samenklank", 1},
}};

constexpr double kRijBoven = 96, kRijAfstand = 40, kRijHoogte = 34;
constexpr double kBegripLinks = 10, kBegripBreedte = 150;
constexpr double kBetekenisLinks = 560, kBetekenisBreedte = 230;

class SleepOefening : public Screen {
    Q_OBJECT
  public:
    SleepOefening() : Screen(ScreenId::frmKwis7) {
        titleStrip();
        label(QStringLiteral("Label2"), QRectF(10, 48, 780, 44),
              QStringLiteral(
                  "Sleep met je muis de antwoorden van rechts naar de goede plaats links. Denk eerst goed na "
                  "en sleep voorzichtig vanuit rechts JUIST BOVENOP het vakje dat je bedoelt !"),
              stijl(12, true, kleuren::donkergroen));

        TextStyle begrip = stijl(14.25, true, 0x000000C0, Qt::AlignCenter);
        begrip.grond = kleur(0x00FFC0FF);
        TextStyle betekenis = begrip;
        betekenis.grond = kleur(0x0080C0FF);
        for (int n = 1; n <= 10; ++n) {
            const double y = kRijBoven + (n - 1) * kRijAfstand;
            m_begrip[n] =
                label(QStringLiteral("lbl%1").arg(n), QRectF(kBegripLinks, y, kBegripBreedte, kRijHoogte),
                      QString::fromUtf8(kParen[n - 1].begrip), begrip);
            m_begrip[n]->installEventFilter(this);
            m_begrip[n]->setFocusPolicy(Qt::TabFocus);
        }
        for (int m = 1; m <= 10; ++m) {
            const double y = kRijBoven + (kParen[m - 1].rij - 1) * kRijAfstand;
            m_betekenis[m] = label(QStringLiteral("lbl%1A").arg(m),
                                   QRectF(kBetekenisLinks, y, kBetekenisBreedte, kRijHoogte),
                                   QString::fromUtf8(kParen[m - 1].betekenis), betekenis);
            m_betekenis[m]->installEventFilter(this);
            m_betekenis[m]->setFocusPolicy(Qt::TabFocus);
        }
        picture(QStringLiteral("img1"), QRectF(180, 96, 360, 400), QStringLiteral(":/beelden/kwis7.svg"),
                QStringLiteral("Tekening van een jongen die op een stapel boeken klimt"));

        oefening::muziekKnop(*this, QRectF(10, 550, 140, 36));
        oefening::zoekKnop(*this, QRectF(165, 550, 120, 36), QStringLiteral("6"));
        auto* verder = exitButton(QStringLiteral("cmdVerder"), QStringLiteral("&Sluiten"));

        m_gezichten = oefening::bouwGezichten(*this, QRectF(508, 534, 48, 48));
        m_nogEens =
            button(QStringLiteral("cmdNogEens"), QRectF(472, 530, 120, 56), QStringLiteral("&NOG EENS"),
                   stijl(14.25, true, kleuren::zwart), kleuren::felgroen);
        m_nogEens->hide();
        m_nogEens->setEnabled(false);
        m_score = oefening::bouwScoreBlok(*this, QRectF(600, 502, 190, 90),
                                          {QStringLiteral("lblS1"), QStringLiteral("lblScore"),
                                           QStringLiteral("lblC2"), QStringLiteral("lblMaxScore")});

        m_txtDrag = state(QStringLiteral("txtDrag"));
        m_txtDrag2 = state(QStringLiteral("txtDrag2"));

        m_slepen = new Slepen(this, [this](QWidget* w, Slepen::Fase) {
            // Every phase is handled alike; only the definitions react.
            for (int m = 1; m <= 10; ++m)
                if (w == m_betekenis[m])
                    dragOver(m_slepen->bron(), m);
        });

        connect(m_nogEens, &QPushButton::clicked, this, &SleepOefening::nogEens);
        connect(verder, &QPushButton::clicked, this, &SleepOefening::sluiten);
    }

    void formLoad() override {
        m_gemaakt = 0;
        m_juist = 0;
        m_score.toon(m_juist, m_gemaakt);
        m_max = 20;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A press on a term, with any button, starts dragging it.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            for (int n = 1; n <= 10; ++n) {
                if (o == m_begrip[n] && !m_slepen->bezig()) {
                    legNeer();
                    m_slepen->start(m_begrip[n], static_cast<QMouseEvent*>(e)->globalPosition());
                    m_txtDrag->setText(QString::number(n));
                }
            }
        }
        if (e->type() == QEvent::KeyPress && toets(o, static_cast<QKeyEvent*>(e)))
            return true;
        return Screen::eventFilter(o, e);
    }

    // Escape reaches the screen from any control that does not take it.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && m_opgepakt)
            legNeer();
        else
            Screen::keyPressEvent(e);
    }

    void hideEvent(QHideEvent* e) override {
        m_slepen->breekAf();
        legNeer();
        Screen::hideEvent(e);
    }

  private:
    // By keyboard: Space or Enter on a term picks it up (it keeps the drag's
    // outline), on a definition places the term there as a drag that reaches
    // only that definition would (entering and leaving it: two judgements);
    // Escape puts the term down unplaced.
    bool toets(QObject* o, QKeyEvent* e) {
        if (m_slepen->bezig())
            return false;
        if (e->key() == Qt::Key_Escape && m_opgepakt) {
            legNeer();
            return true;
        }
        if (!isKlikToets(e))
            return false;
        for (int n = 1; n <= 10; ++n) {
            if (o != m_begrip[n])
                continue;
            const bool zelfde = m_opgepakt == n;
            legNeer();
            if (!zelfde) {
                m_opgepakt = n;
                m_txtDrag->setText(QString::number(n));
                m_slepen->markeer(m_begrip[n]);
                kondigAan(m_begrip[n], QStringLiteral("%1, opgepakt").arg(m_begrip[n]->text()));
            }
            return true;
        }
        for (int m = 1; m <= 10; ++m) {
            if (o != m_betekenis[m] || !m_opgepakt)
                continue;
            Caption* term = m_begrip[m_opgepakt];
            legNeer();
            dragOver(term, m); // entering
            dragOver(term, m); // leaving
            term->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }

    void legNeer() {
        if (!m_opgepakt)
            return;
        Caption* term = m_begrip[m_opgepakt];
        m_opgepakt = 0;
        m_slepen->markeer(nullptr);
        term->setAccessibleName(term->text());
    }

    void dragOver(QWidget* bron, int m) {
        Caption* doel = m_betekenis[m];
        if (auto* s = dynamic_cast<Scaled*>(bron))
            moveTo(bron, QRectF(QPointF(m_laatsteLinks, m_laatsteBoven), s->designRect().size()));
        m_laatsteLinks = float(doel->designRect().left());
        m_laatsteBoven = float(doel->designRect().top());
        doel->hide();
        m_txtDrag2->setText(QString::number(m));
        beoordeelPlaatsing();
    }

    void beoordeelPlaatsing() {
        ++m_gemaakt;
        const bool juist = oefening::zelfdeAntwoord(m_txtDrag2->text(), m_txtDrag->text());
        if (juist)
            ++m_juist;
        m_score.toon(m_juist, m_gemaakt);
        m_gezichten.toon(juist);
        if (m_gemaakt == m_max) {
            m_nogEens->show();
            m_nogEens->setEnabled(true);
        }
    }

    void nogEens() {
        auto& host = ScreenHost::instance();
        if (!host.open(ScreenId::frmKwis7))
            return;
        host.close(this);
    }

    void sluiten() {
        oefening::registreerScore(6, m_score.score);
        auto& host = ScreenHost::instance();
        if (!host.open(ScreenId::frmKwis1))
            return;
        host.close(this);
    }

    std::array<Caption*, 11> m_begrip{};
    std::array<Caption*, 11> m_betekenis{};
    oefening::ScoreBlok m_score;
    oefening::Gezichten m_gezichten;
    Button* m_nogEens;
    StateText* m_txtDrag;
    StateText* m_txtDrag2;
    Slepen* m_slepen;

    qint16 m_gemaakt = 0;
    qint16 m_juist = 0;
    qint16 m_max = 20;
    float m_laatsteLinks = 0;
    float m_laatsteBoven = 0;
    int m_opgepakt = 0; // the term picked up by keyboard, 0: none
};

} // namespace

SONORIJN_SCREEN(frmKwis7, SleepOefening)

#include "sleepoefening.moc"
