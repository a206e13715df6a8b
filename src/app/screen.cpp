// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen.h"
#include "app/dialogs.h"
#include "app/leesknop.h"
#include "app/voorlezen.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// The focus ring: one thin layer over the whole screen, masked to the ring it
// draws around the control with the focus, at the screen's scale, on top of
// everything. It lets every mouse event through and repaints only the ring it
// leaves and the one it draws.
class FocusRing : public QWidget {
  public:
    FocusRing(QWidget* scherm, std::function<double()> schaal)
        : QWidget(scherm), m_scherm(scherm), m_schaal(std::move(schaal)) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nu) { volg(nu); });
    }

    // The ring's rectangle on the screen (empty: no ring).
    QRect kader() const { return m_kader; }

    void volg(QWidget* w) {
        if (m_doel)
            m_doel->removeEventFilter(this);
        m_doel = (w && w != m_scherm && w->window() == m_scherm) ? w : nullptr;
        if (m_doel)
            m_doel->installEventFilter(this);
        herteken();
    }

    void herteken() {
        QRect nieuw;
        if (m_doel && m_doel->isVisible()) {
            const int d = dikte();
            const QRect r(m_doel->mapTo(m_scherm, QPoint(0, 0)), m_doel->size());
            nieuw = r.adjusted(-d, -d, d, d);
            naarVoren();
        }
        if (nieuw == m_kader)
            return;
        update(ring(m_kader));
        m_kader = nieuw;
        // The layer is only where the ring is: a control that repaints part
        // of itself (a blinking text cursor) does not repaint the ring too.
        setMask(m_kader.isNull() ? QRegion(0, 0, 1, 1) : ring(m_kader));
        update(ring(m_kader));
    }

    // On top of every control; raising when already on top would still repaint
    // the whole screen.
    void naarVoren() {
        const QObjectList& kinderen = m_scherm->children();
        for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it) {
            if (!(*it)->isWidgetType())
                continue;
            if (*it != this)
                raise();
            return;
        }
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_doel) {
            switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                herteken();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (m_kader.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = m_schaal();
        const QRectF r = QRectF(m_kader);
        // Dark blue with a white edge on both sides: visible on every ground.
        p.setPen(QPen(Qt::white, 5 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(2.5 * s, 2.5 * s, -2.5 * s, -2.5 * s));
        p.setPen(QPen(QColor(0x00, 0x20, 0xA0), 3 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(2.5 * s, 2.5 * s, -2.5 * s, -2.5 * s));
    }

  private:
    int dikte() const { return qMax(3, int(std::lround(5 * m_schaal()))); }
    QRegion ring(const QRect& r) const {
        if (r.isNull())
            return {};
        const int d = dikte() + 2;
        return QRegion(r.adjusted(-1, -1, 1, 1)) - QRegion(r.adjusted(d, d, -d, -d));
    }

    QWidget* m_scherm;
    std::function<double()> m_schaal;
    QPointer<QWidget> m_doel;
    QRect m_kader;
};

// Scroll bars at the screen's scale (18 design units wide), with a dark thumb
// on a light trough and arrow buttons, visible on every ground.
class SchaalScrollStijl : public QProxyStyle {
  public:
    SchaalScrollStijl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    static double schaal(const QWidget* w) {
        const auto* s = w ? qobject_cast<const Screen*>(w->window()) : nullptr;
        return s ? s->scale() : 1.0;
    }

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        switch (m) {
        case PM_ScrollBarExtent:
            return qMax(12, int(std::lround(18 * schaal(w))));
        case PM_ScrollBarSliderMin:
            return qMax(16, int(std::lround(30 * schaal(w))));
        default:
            return QProxyStyle::pixelMetric(m, o, w);
        }
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        const auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (cc != CC_ScrollBar || !sb)
            return QProxyStyle::drawComplexControl(cc, o, p, w);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool aan = sb->state & State_Enabled && sb->maximum > sb->minimum;
        p->fillRect(sb->rect, QColor(0xE8, 0xE8, 0xE8));
        p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p->drawRect(QRectF(sb->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        const QColor donker = aan ? QColor(0x40, 0x40, 0x60) : QColor(0xB0, 0xB0, 0xB0);
        const bool verticaal = sb->orientation == Qt::Vertical;
        for (SubControl knop : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRectF r = subControlRect(cc, sb, knop, w);
            if (r.isEmpty())
                continue;
            p->fillRect(r.adjusted(1, 1, -1, -1), (sb->activeSubControls & knop) && (sb->state & State_Sunken)
                                                      ? QColor(0xC0, 0xC0, 0xC0)
                                                      : QColor(0xF4, 0xF4, 0xF4));
            const QPointF c = r.center();
            const qreal d = qMin(r.width(), r.height()) * 0.28;
            const qreal richting = knop == SC_ScrollBarSubLine ? -1 : 1;
            QPolygonF pijl;
            if (verticaal)
                pijl << QPointF(c.x() - d, c.y() - richting * d / 2)
                     << QPointF(c.x() + d, c.y() - richting * d / 2)
                     << QPointF(c.x(), c.y() + richting * d / 2);
            else
                pijl << QPointF(c.x() - richting * d / 2, c.y() - d)
                     << QPointF(c.x() - richting * d / 2, c.y() + d)
                     << QPointF(c.x() + richting * d / 2, c.y());
            p->setPen(Qt::NoPen);
            p->setBrush(donker);
            p->drawPolygon(pijl);
        }
        if (aan) {
            const QRectF duim = QRectF(subControlRect(cc, sb, SC_ScrollBarSlider, w)).adjusted(2, 2, -2, -2);
            p->setPen(QPen(Qt::white, 1));
            p->setBrush(QColor(0x50, 0x50, 0x78));
            p->drawRoundedRect(duim, 3, 3);
        }
        p->restore();
    }
};

// Every scroll bar of a screen takes the scaled style; a new scale changes its width.
void schaalScrollBalken(QWidget* w) {
    auto* gebied = qobject_cast<QAbstractScrollArea*>(w);
    if (!gebied)
        return;
    static SchaalScrollStijl* stijl = new SchaalScrollStijl;
    for (QScrollBar* b : {gebied->verticalScrollBar(), gebied->horizontalScrollBar()}) {
        if (b->style() != stijl)
            b->setStyle(stijl);
        b->updateGeometry();
    }
}

Screen::Screen(ScreenId id, const Look& look) : QWidget(nullptr), m_id(id), m_look(look) {
    setObjectName(screenName(id));
    setWindowTitle(look.titel);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kleur(look.achtergrond));
    setPalette(pal);
    resize(look.ontwerp.toSize());
    m_ring = new FocusRing(this, [this] { return m_scale; });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setObjectName(QStringLiteral("sneltoetsVoorlezen"));
    connect(f2, &QShortcut::activated, this, &Screen::leesVoor);
}

Screen::~Screen() {
    delete m_ring;
    m_ring = nullptr;
}

namespace {
// The screen whose text is being read: leaving it stops the voice.
QPointer<Screen>& voorgelezen() {
    static QPointer<Screen> s;
    return s;
}
} // namespace

void Screen::leesVoor() {
    if (!voorlezen::beschikbaar())
        return;
    if (voorgelezen() == this && voorlezen::spreekt()) {
        voorlezen::stop();
        if (m_leesKnop)
            m_leesKnop->zetSpreekt(false);
        return;
    }
    voorgelezen() = this;
    voorlezen::lees(voorleesTekst());
    if (m_leesKnop) {
        m_leesKnop->zetSpreekt(true);
        // The speaker shows sound waves as long as the voice speaks.
        auto* kijk = new QTimer(m_leesKnop);
        connect(kijk, &QTimer::timeout, m_leesKnop, [this, kijk] {
            if (voorgelezen() == this && voorlezen::spreekt())
                return;
            m_leesKnop->zetSpreekt(false);
            kijk->deleteLater();
        });
        kijk->start(250);
    }
}

QStringList Screen::voorleesTekst() {
    struct Stuk {
        QRectF r;
        QString tekst;
    };
    std::vector<Stuk> teksten, knoppen;
    for (QWidget* w : m_placed) {
        if (!w->isVisibleTo(this) || w->objectName() == QLatin1String("lblReken"))
            continue;
        const QRectF r = dynamic_cast<Scaled*>(w)->designRect();
        if (auto* c = qobject_cast<Caption*>(w))
            teksten.push_back({r, c->text()});
        else if (auto* t = qobject_cast<TextBox*>(w))
            teksten.push_back({r, t->text()});
        else if (auto* b = qobject_cast<Button*>(w))
            knoppen.push_back({r, withoutMnemonic(b->text())});
    }
    auto& bron = teksten.empty() ? knoppen : teksten;
    std::stable_sort(bron.begin(), bron.end(), [](const Stuk& a, const Stuk& b) {
        // One row when they overlap vertically by more than half the lower one.
        if (std::abs(a.r.top() - b.r.top()) < 8)
            return a.r.left() < b.r.left();
        return a.r.top() < b.r.top();
    });
    QStringList uit;
    for (const Stuk& s : bron)
        if (!s.tekst.trimmed().isEmpty())
            uit << s.tekst;
    return uit;
}

QWidget* maakFocusRing(QWidget* venster, std::function<double()> schaal) {
    return new FocusRing(venster, std::move(schaal));
}

void volgFocus(QWidget* ring, const QRect& geometrie) {
    auto* r = static_cast<FocusRing*>(ring);
    r->setGeometry(geometrie);
    r->volg(QApplication::focusWidget());
    r->naarVoren();
}

std::vector<QWidget*> Screen::leesVolgorde(bool metKlik) const {
    std::vector<QWidget*> w;
    for (QWidget* c : m_placed)
        if ((c->focusPolicy() & Qt::TabFocus) || (metKlik && c->focusPolicy() != Qt::NoFocus))
            w.push_back(c);
    auto rect = [](QWidget* c) { return dynamic_cast<Scaled*>(c)->designRect(); };
    std::stable_sort(w.begin(), w.end(),
                     [&](QWidget* a, QWidget* b) { return rect(a).top() < rect(b).top(); });
    std::vector<QWidget*> orde;
    for (size_t i = 0; i < w.size();) {
        const double grens = rect(w[i]).center().y();
        size_t j = i + 1;
        while (j < w.size() && rect(w[j]).top() < grens)
            ++j;
        std::vector<QWidget*> rij(w.begin() + qsizetype(i), w.begin() + qsizetype(j));
        std::stable_sort(rij.begin(), rij.end(),
                         [&](QWidget* a, QWidget* b) { return rect(a).left() < rect(b).left(); });
        orde.insert(orde.end(), rij.begin(), rij.end());
        i = j;
    }
    return orde;
}

void Screen::ordenTabVolgorde() {
    const std::vector<QWidget*> orde = leesVolgorde(false);
    for (size_t i = 1; i < orde.size(); ++i)
        QWidget::setTabOrder(orde[i - 1], orde[i]);
}

bool Screen::focusNextPrevChild(bool next) {
    if (QApplication::focusWidget() != this)
        return QWidget::focusNextPrevChild(next);
    // From the read-only box the focus started at: on to the next control
    // that takes Tab (Shift+Tab: back to the one before it).
    const std::vector<QWidget*> orde = leesVolgorde(true);
    const auto n = qsizetype(orde.size());
    const qsizetype begin = std::find(orde.begin(), orde.end(), m_startNa.data()) - orde.begin();
    for (qsizetype stap = 1; stap <= n; ++stap) {
        const qsizetype i =
            begin == n ? (next ? stap - 1 : n - stap) : (begin + (next ? stap : -stap) + 2 * n) % n;
        QWidget* w = orde[size_t(i)];
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void Screen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The speaker button stands at the right end of the title strip, where
    // every screen but the splash has room for it; without speech it is not shown.
    if (!m_leesKnop && m_id != ScreenId::frmIntro) {
        m_leesKnop = place(new LeesKnop(this), QRectF(754, 6, 40, 40));
        connect(m_leesKnop, &QPushButton::clicked, this, &Screen::leesVoor);
    }
    if (m_leesKnop) {
        m_leesKnop->setVisible(voorlezen::beschikbaar());
        m_leesKnop->raise();
    }
    if (!e->spontaneous()) {
        ordenTabVolgorde();
        m_ring->naarVoren();
        // A question in a read-only box takes no focus by Tab. Where it stands
        // first (the speaker button aside), the screen itself keeps the focus at
        // the start (no ring), so that the first Tab lands on what follows the
        // box: the first answer.
        if (!focusWidget()) {
            for (QWidget* w : leesVolgorde(true)) {
                if (!w->isVisibleTo(this) || w == m_leesKnop)
                    continue;
                if (!(w->focusPolicy() & Qt::TabFocus)) {
                    m_startNa = w;
                    setFocus(Qt::OtherFocusReason);
                }
                break;
            }
        }
    }
}

void Screen::melding(const QString& titel, const QString& tekst) {
    if (isVisible())
        dialogs().ok(this, titel, tekst);
    else
        m_wachtend.emplace_back(titel, tekst);
}

void Screen::toonWachtendeMeldingen() {
    const auto wachtend = std::exchange(m_wachtend, {});
    for (const auto& [titel, tekst] : wachtend)
        dialogs().ok(this, titel, tekst);
}

void Screen::moveTo(QWidget* w, const QRectF& design) {
    if (auto* s = dynamic_cast<Scaled*>(w)) {
        s->setDesignRect(design);
        layoutOne(w);
    }
}

void Screen::layoutOne(QWidget* w) {
    auto* s = dynamic_cast<Scaled*>(w);
    if (!s)
        return;
    const QRectF r = s->designRect();
    // Round the edges, not the size, so neighbouring controls stay flush.
    const int x1 = int(std::lround(m_offset.x() + r.left() * m_scale));
    const int y1 = int(std::lround(m_offset.y() + r.top() * m_scale));
    const int x2 = int(std::lround(m_offset.x() + r.right() * m_scale));
    const int y2 = int(std::lround(m_offset.y() + r.bottom() * m_scale));
    w->setGeometry(x1, y1, qMax(1, x2 - x1), qMax(1, y2 - y1));
    schaalScrollBalken(w);
    s->applyScale(m_scale);
}

void Screen::resizeEvent(QResizeEvent* e) {
    const QSizeF d = m_look.ontwerp;
    m_scale = qMin(e->size().width() / d.width(), e->size().height() / d.height());
    if (m_scale <= 0)
        m_scale = 1;
    m_offset = QPointF((e->size().width() - d.width() * m_scale) / 2,
                       (e->size().height() - d.height() * m_scale) / 2);
    for (QWidget* w : m_placed)
        layoutOne(w);
    m_ring->setGeometry(rect());
    m_ring->herteken();
}

void Screen::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void Screen::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (voorgelezen() == this) {
        voorlezen::stop();
        voorgelezen() = nullptr;
        if (m_leesKnop)
            m_leesKnop->zetSpreekt(false);
    }
    // A hidden screen may wait long for its return, and its window keeps a
    // picture of the whole screen (width × height × 4 bytes): give the window
    // back. Shown again, the screen gets a new one and paints itself afresh.
    if (!e->spontaneous())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isHidden() && testAttribute(Qt::WA_WState_Created))
                    destroy();
            },
            Qt::QueuedConnection);
}

void Screen::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), kleur(m_look.achtergrond));
}

Caption* Screen::label(const QString& name, const QRectF& r, const QString& text, const TextStyle& st) {
    auto* c = new Caption(this, text, st);
    c->setObjectName(name);
    return place(c, r);
}

Button* Screen::button(const QString& name, const QRectF& r, const QString& caption, const TextStyle& st,
                       quint32 grond) {
    auto* b = new Button(this, caption, st, kleur(grond));
    b->setObjectName(name);
    return place(b, r);
}

Button* Screen::standardButton(const QString& name, const QRectF& r, const QString& caption, double pt,
                               bool bold) {
    auto* b = new Button(this, caption, stijl(pt, bold, kleuren::zwart));
    b->setObjectName(name);
    return place(b, r);
}

LineBox* Screen::lineBox(const QString& name, const QRectF& r, const TextStyle& st, bool border,
                         const QString& accessibleName) {
    auto* b = new LineBox(this, st, border);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    return place(b, r);
}

TextBox* Screen::textBox(const QString& name, const QRectF& r, const TextStyle& st, bool border,
                         bool scrollBar, const QString& accessibleName) {
    auto* b = new TextBox(this, st, border, scrollBar);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    return place(b, r);
}

Picture* Screen::picture(const QString& name, const QRectF& r, const QString& source,
                         const QString& description) {
    auto* p = new Picture(this);
    p->setObjectName(name);
    p->setAccessibleName(description);
    p->setSource(source);
    return place(p, r);
}

LineShape* Screen::line(const QString& name, const QRectF& r, LineShape::Kind kind) {
    auto* l = new LineShape(this, kind);
    l->setObjectName(name);
    return place(l, r);
}

QTimer* Screen::timer(const QString& name, int ms) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(ms);
    return t;
}

StateText* Screen::state(const QString& name) {
    return new StateText(this, name);
}

Caption* Screen::titleStrip() {
    return label(QStringLiteral("lblReken"), QRectF(10, 4, 640, 44),
                 QStringLiteral("SONORIJN : uit liefde voor muziek."), stijl(27.75, true, kleuren::blauw));
}

Button* Screen::exitButton(const QString& name, const QString& caption) {
    return standardButton(name, QRectF(340, 548, 120, 40), caption);
}
