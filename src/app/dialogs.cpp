// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/look.h"
#include "app/screen.h"
#include "app/widgets.h"
#include <QAccessible>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A message box drawn like the screens: laid out in design units, scaled as a
// screen on this display is, centred on it; a title strip, the text and the
// program's buttons with their access keys.
class Berichtvenster : public QDialog {
  public:
    Berichtvenster(QWidget* parent, const QString& titel, const QString& tekst, const QStringList& knoppen)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("berichtvenster"));
        setWindowTitle(titel);
        setModal(true);
        m_titel = titel;

        // Design sizes: the text wraps at 520 units at most; the box is at
        // least as wide as its title and its row of buttons.
        const TextStyle tekstStijl = stijl(12, true, kleuren::blauw);
        const QFontMetricsF fm(tekstStijl.font());
        qreal breedste = 0;
        for (const QString& regel : tekst.split(u'\n'))
            breedste = qMax(breedste, fm.horizontalAdvance(regel));
        const qreal tekstB = std::ceil(qBound<qreal>(240, breedste + 4, 520));
        const qreal knopB = 110, knopH = 36, tussen = 16;
        const qreal rijB = knoppen.size() * knopB + (knoppen.size() - 1) * tussen;
        const qreal titelB = QFontMetricsF(titelFont()).horizontalAdvance(titel) + 2 * kRand;
        m_ontwerp.setWidth(std::ceil(std::max({tekstB + 2 * kRand, rijB + 2 * kRand, titelB})));

        m_tekst = new Caption(this, tekst, tekstStijl);
        m_tekst->setObjectName(QStringLiteral("tekst"));
        m_tekst->setDesignRect(QRectF(kRand, kTitelH + kRand, m_ontwerp.width() - 2 * kRand, 100));
        const qreal tekstH = std::ceil(m_tekst->lines().size() * fm.lineSpacing() + 4);
        m_tekst->setDesignRect(QRectF(kRand, kTitelH + kRand, m_ontwerp.width() - 2 * kRand, tekstH));
        m_delen.push_back(m_tekst);

        const qreal knopY = kTitelH + kRand + tekstH + kRand;
        qreal x = (m_ontwerp.width() - rijB) / 2;
        for (const QString& opschrift : knoppen) {
            auto* b = new Button(this, opschrift, stijl(12, true, kleuren::zwart), kleur(kleuren::geel));
            b->setObjectName(withoutMnemonic(opschrift));
            b->setAutoDefault(true);
            b->setDesignRect(QRectF(x, knopY, knopB, knopH));
            connect(b, &QPushButton::clicked, this, [this, b] {
                m_gekozen = b;
                accept();
            });
            m_knoppen.push_back(b);
            m_delen.push_back(b);
            x += knopB + tussen;
        }
        m_ontwerp.setHeight(knopY + knopH + kRand);
        m_knoppen.front()->setDefault(true);
        m_ring = maakFocusRing(this, [this] { return m_schaal; });
        plaats();
    }

    // The button chosen; nullptr after Escape.
    Button* gekozen() const { return m_gekozen; }
    Button* knop(int i) const { return m_knoppen[size_t(i)]; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(m_schaal, m_schaal);
        const QRectF r(QPointF(0, 0), m_ontwerp);
        p.fillRect(r, kleur(kleuren::lichtgroen));
        const QRectF strook(0, 0, r.width(), kTitelH);
        p.fillRect(strook, kleur(kleuren::blauw));
        p.setFont(titelFont());
        p.setPen(Qt::white);
        p.drawText(strook.adjusted(kRand / 2, 0, -kRand / 2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(titelFont()).elidedText(m_titel, Qt::ElideRight, strook.width() - kRand));
        p.setPen(QPen(kleur(kleuren::blauw), 3));
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    }

    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        plaats();
        // A screen reader reads the message out when it appears.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

  private:
    static constexpr qreal kRand = 20, kTitelH = 30;
    static QFont titelFont() { return stijl(12, true, kleuren::zwart).font(); }

    // The scale a screen has on this display; the box in the middle of it.
    void plaats() {
        QScreen* scherm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect d = scherm ? scherm->geometry() : QRect(0, 0, 800, 600);
        m_schaal = qMax(0.5, qMin(d.width() / 800.0, d.height() / 600.0));
        const QSize maat(int(std::lround(m_ontwerp.width() * m_schaal)),
                         int(std::lround(m_ontwerp.height() * m_schaal)));
        setFixedSize(maat);
        move(d.center() - QPoint(maat.width() / 2, maat.height() / 2));
        for (QWidget* w : m_delen) {
            const QRectF r = dynamic_cast<Scaled*>(w)->designRect();
            const int x1 = int(std::lround(r.left() * m_schaal)), y1 = int(std::lround(r.top() * m_schaal));
            const int x2 = int(std::lround(r.right() * m_schaal)),
                      y2 = int(std::lround(r.bottom() * m_schaal));
            w->setGeometry(x1, y1, x2 - x1, y2 - y1);
        }
        volgFocus(m_ring, rect());
    }

    QString m_titel;
    QSizeF m_ontwerp;
    double m_schaal = 1;
    Caption* m_tekst = nullptr;
    std::vector<Button*> m_knoppen;
    std::vector<QWidget*> m_delen;
    QWidget* m_ring = nullptr;
    Button* m_gekozen = nullptr;
};

class RealDialogs : public Dialogs {
  public:
    bool jaNee(QWidget* parent, const QString& titel, const QString& tekst) override {
        Berichtvenster box(parent, titel, tekst, {QStringLiteral("&Ja"), QStringLiteral("&Nee")});
        box.exec();
        return box.gekozen() == box.knop(0);
    }
    void ok(QWidget* parent, const QString& titel, const QString& tekst) override {
        Berichtvenster box(parent, titel, tekst, {QStringLiteral("OK")});
        box.exec();
    }
};

Dialogs* g_override = nullptr;
} // namespace

Dialogs& dialogs() {
    static RealDialogs real;
    return g_override ? *g_override : real;
}

void setDialogs(Dialogs* d) {
    g_override = d;
}

QString programmaTitel() {
    return QString::fromLatin1(kVensterTitel);
}
