// SPDX-License-Identifier: GPL-3.0-or-later
// The results screen: the 18 exercise scores, the totals per series and the
// average. It is loaded hidden by the first score written and shown only on
// the way out.
#include "app/dialogs.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "results/scoreregistry.h"
#include "results/totalen.h"
#include <array>

namespace {

const QString kSpijtig = QStringLiteral("Spijtig - berichtje");

// What each slot's exercise was about, shown when the mouse rests on it.
constexpr std::array<const char*, 18> kTips = {
    "muziek : begrippen, geschiedenis", "muziek : begrippen, geschiedenis",
    "muziek : begrippen, geschiedenis", "muziek : begrippen, geschiedenis",
    "muziek : begrippen, geschiedenis", "muziek : begrippen, geschiedenis",
    "instrumenten beluisteren",         "instrumenten beluisteren",
    "instrumenten beluisteren",         "instrumenten beluisteren",
    "nationale hymnes beluisteren",     "de opbouw van een melodie",
    "instrumenten herkennen",           "instrumenten herkennen",
    "notenleer : noten herkennen",      "notenleer : noten herkennen",
    "notenleer : noten herkennen",      "notenleer : noten herkennen"};

constexpr std::array<const char*, 3> kReeksen = {"LEZEN", "LUISTEREN", "KIJKEN"};

// Design grid of the table.
constexpr double kKolomX = 200, kKolomStap = 64, kVakB = 56, kVakH = 34;
constexpr double kRijY = 206, kRijStap = 64;
constexpr double kTotaalX = 600;

class ScoreScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString naam READ naam WRITE setNaam)
  public:
    ScoreScreen() : Screen(ScreenId::frmScore) {
        titleStrip();
        const quint32 donkergroen = kleuren::donkergroen;
        label(QStringLiteral("Label1"), QRectF(16, 61, 64, 36), QStringLiteral("Dag,"),
              stijl(18, true, donkergroen, Qt::AlignLeft | Qt::AlignVCenter));
        TextStyle naamStijl = stijl(18, true, kleuren::paars, Qt::AlignLeft | Qt::AlignVCenter);
        naamStijl.grond = kleur(kleuren::lichtgroen);
        m_naam = lineBox(QStringLiteral("txtNaam3"), QRectF(80, 60, 280, 36), naamStijl, false,
                         QStringLiteral("Je naam"));
        m_naam->setReadOnly(true);
        m_naam->setFocusPolicy(Qt::NoFocus);
        label(QStringLiteral("Label18"), QRectF(420, 54, 266, 64),
              QStringLiteral("Dit zijn de resultaten die je behaalde :"),
              stijl(18, true, donkergroen, Qt::AlignLeft | Qt::AlignVCenter));

        // Header row.
        const TextStyle kop = stijl(14.25, true, kleuren::blauw, Qt::AlignLeft | Qt::AlignVCenter);
        const TextStyle kopRood = stijl(14.25, true, kleuren::rood, Qt::AlignHCenter | Qt::AlignVCenter);
        label(QStringLiteral("Label16"), QRectF(16, 160, 170, 30), QStringLiteral("onderdeel"), kop);
        m_verborgen.push_back(label(QStringLiteral("lblR8"), QRectF(kKolomX, 126, 6 * kKolomStap - 8, 30),
                                    QStringLiteral("reeks"),
                                    stijl(14.25, true, kleuren::blauw, Qt::AlignHCenter | Qt::AlignVCenter)));
        for (int k = 1; k <= 6; ++k) {
            Caption* r =
                label(QStringLiteral("lblR%1").arg(k), QRectF(kKolomX + (k - 1) * kKolomStap, 160, kVakB, 30),
                      QString::number(k), kopRood);
            if (k >= 2)
                r->setToolTip(QStringLiteral("a of aa"));
            m_verborgen.push_back(r);
        }
        label(QStringLiteral("Label25"), QRectF(kTotaalX - 6, 160, 144, 30), QStringLiteral("TOTAAL"),
              kopRood)
            ->setToolTip(QStringLiteral("a of aa"));

        // One row per series: six slots, total / maximum.
        TextStyle vakStijl = stijl(12, true, kleuren::blauw, Qt::AlignHCenter | Qt::AlignVCenter);
        vakStijl.grond = kleur(kleuren::lichtgeel);
        TextStyle maxStijl = vakStijl;
        maxStijl.grond = kleur(kleuren::lichtgroen);
        const TextStyle rijKop = stijl(14.25, true, kleuren::rood, Qt::AlignLeft | Qt::AlignVCenter);
        const char* const streep[] = {"Line3", "Line4", "Line6"};
        for (int r = 0; r < 3; ++r) {
            const double y = kRijY + r * kRijStap;
            const QString reeks = QString::fromLatin1(kReeksen[r]);
            label(QStringLiteral("Label%1").arg(r + 2), QRectF(16, y, 170, kVakH), reeks, rijKop);
            for (int k = 0; k < 6; ++k) {
                const int slot = r * 6 + k + 1;
                LineBox* v =
                    vak(QStringLiteral("txt%1").arg(slot), QRectF(kKolomX + k * kKolomStap, y, kVakB, kVakH),
                        vakStijl, true, QStringLiteral("Punten van %1, oefening %2").arg(reeks).arg(k + 1));
                v->setToolTip(QString::fromLatin1(kTips[slot - 1]));
                v->hide();
                m_slots[slot - 1] = v;
            }
            m_totaal[r] = vak(QStringLiteral("txtT%1").arg(r + 1), QRectF(kTotaalX, y, 54, kVakH), vakStijl,
                              true, QStringLiteral("Punten van %1").arg(reeks));
            m_totaal[r]->hide();
            line(QString::fromLatin1(streep[r]), QRectF(kTotaalX + 58, y + 3, 16, kVakH - 6),
                 LineShape::Slash);
            m_maximum[r] = vak(QStringLiteral("txtT%1B").arg(r + 1), QRectF(kTotaalX + 78, y, 54, kVakH),
                               maxStijl, false, QStringLiteral("Maximum van %1").arg(reeks));
        }
        m_verborgen.push_back(line(QStringLiteral("Line26"), QRectF(kKolomX - 12, 122, 8, 3 * kRijStap + 66),
                                   LineShape::Vertical));

        // Until the results are shown, the cat sits on the table.
        m_kat = picture(QStringLiteral("imgKat"), QRectF(kKolomX - 8, 126, 430, 198),
                        QStringLiteral(":/beelden/score_kat.svg"),
                        QStringLiteral("Tekening van een kat met een medaille"));

        // Bottom: the tip, Sluiten, the average.
        m_totaalKnop = button(QStringLiteral("cmdTotaal"), QRectF(548, 452, 220, 58),
                              QStringLiteral("&Toon ze mij"), stijl(18, true, kleuren::zwart), kleuren::geel);
        TextStyle tip = stijl(12, true, donkergroen, Qt::AlignHCenter | Qt::AlignVCenter);
        tip.grond = kleur(kleuren::geel);
        m_verborgen.push_back(label(
            QStringLiteral("lblTip"), QRectF(12, 536, 318, 56),
            QStringLiteral("als je de muis even boven de punten houdt zie je over welk deel het ging"), tip));
        TextStyle tt = stijl(15.75, true, donkergroen, Qt::AlignHCenter | Qt::AlignVCenter);
        tt.grond = kleur(kleuren::geel);
        m_verborgen.push_back(label(QStringLiteral("lblTT"), QRectF(474, 550, 196, 36),
                                    QStringLiteral("Dat is gemiddeld"), tt));
        TextStyle gem = stijl(12, true, kleuren::blauw, Qt::AlignHCenter | Qt::AlignVCenter);
        gem.grond = kleur(kleuren::geel);
        m_gemiddelde = vak(QStringLiteral("txtTT"), QRectF(674, 551, 52, kVakH), gem, true,
                           QStringLiteral("Gemiddelde"));
        m_verborgen.push_back(
            line(QStringLiteral("Line27"), QRectF(729, 554, 14, kVakH - 6), LineShape::Slash));
        m_schaal = vak(QStringLiteral("txtTT2"), QRectF(746, 551, 44, kVakH), gem, true,
                       QStringLiteral("Schaal van het gemiddelde"));
        m_verborgen.push_back(m_gemiddelde);
        m_verborgen.push_back(m_schaal);
        for (QWidget* w : m_verborgen)
            w->hide();

        auto* sluiten = exitButton(QStringLiteral("cmdEinde"), QStringLiteral("&Sluiten"));
        connect(m_totaalKnop, &QPushButton::clicked, this, &ScoreScreen::cmdTotaalClick);
        connect(sluiten, &QPushButton::clicked, this, &ScoreScreen::naarEinde);
    }

    void formLoad() override {
        m_maxLezen = 0;
        m_maxLuisteren = 0;
        m_maxKijken = 0;
    }

    QString naam() const { return m_naam->text(); }
    void setNaam(const QString& n) { m_naam->setText(n); }

  private:
    LineBox* vak(const QString& name, const QRectF& r, const TextStyle& st, bool rand,
                 const QString& beschrijving) {
        LineBox* b = lineBox(name, r, st, rand, beschrijving);
        b->setReadOnly(true);
        b->setText(QStringLiteral("0"));
        return b;
    }

    qint16 waarde(const QLineEdit* v) const { return totalen::geheleWaarde(v->text()); }

    void cmdTotaalClick() {
        totaalLezen();
        totaalLuisteren();
        totaalKijken();
        toonPunten();
        toonGemiddelde();
    }

    // One series: its total and the maximum of its scored exercises.
    void totaalReeks(int r, qint16& maximum, qint16 maxZesde) {
        std::array<qint16, 6> w{};
        for (int k = 0; k < 6; ++k)
            w[k] = waarde(m_slots[r * 6 + k]);
        const totalen::Reeks t = totalen::reeks(w, maxZesde);
        maximum = totalen::som(maximum, t.maximum);
        m_totaal[r]->setText(QString::number(t.punten));
        m_maximum[r]->setText(QString::number(maximum));
        if (waarde(m_totaal[r]) > 0)
            m_totaal[r]->show();
    }
    // The sixth exercise of a series may score out of more than 10.
    void totaalLezen() { totaalReeks(0, m_maxLezen, qint16(ScoreRegistry::maximum(6))); }
    void totaalLuisteren() { totaalReeks(1, m_maxLuisteren, qint16(ScoreRegistry::maximum(12))); }
    void totaalKijken() { totaalReeks(2, m_maxKijken, qint16(ScoreRegistry::maximum(18))); }

    void toonPunten() {
        m_kat->hide();
        for (LineBox* v : m_slots)
            if (waarde(v) > 0)
                v->show();
        m_totaalKnop->setEnabled(false);
        m_totaalKnop->hide();
    }

    void toonGemiddelde() {
        qint16 p = 0, m = 0;
        for (int r = 0; r < 3; ++r) {
            p = totalen::som(p, waarde(m_totaal[r]));
            m = totalen::som(m, waarde(m_maximum[r]));
        }
        const auto g = totalen::gemiddelde(p, m);
        if (!g) {
            dialogs().ok(this, kSpijtig,
                         QStringLiteral(
                             "Volgens mij heb je geen oefeningen gemaakt (of een oefening gemaakt maar geen "
                             "punten behaald of op het startformulier vergeten je juiste klas / groep aan te "
                             "duiden ?) en kunnen er dus ook geen resultaten getoond worden."));
            naarEinde();
            return;
        }
        m_gemiddelde->setText(g->gemiddeldeTekst);
        m_schaal->setText(g->schaalTekst);
        for (QWidget* w : m_verborgen)
            w->show();
    }

    void naarEinde() {
        auto& host = ScreenHost::instance();
        if (Screen* einde = host.showAsEenform(ScreenId::frmEinde))
            einde->setProperty("naam", shared().naamVoorWeergave());
        host.close(this);
    }

    LineBox* m_naam;
    std::array<LineBox*, 18> m_slots{};
    std::array<LineBox*, 3> m_totaal{};
    std::array<LineBox*, 3> m_maximum{};
    LineBox* m_gemiddelde;
    LineBox* m_schaal;
    Picture* m_kat;
    Button* m_totaalKnop;
    // Shown together with the average.
    std::vector<QWidget*> m_verborgen;
    qint16 m_maxLezen = 0, m_maxLuisteren = 0, m_maxKijken = 0;
};

} // namespace

SONORIJN_SCREEN(frmScore, ScoreScreen)

#include "scorescreen.moc"
