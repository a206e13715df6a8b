#include "app/screen.h"
#include "app/dialogs.h"
#include "app/leesknop.h"
#include "app/voorlezen.h"
#include <QCloseEvent>
#include <QHideEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <utility>

Screen::Screen(ScreenId id, const Look& look) : QWidget(nullptr), m_id(id), m_look(look) {
    setObjectName(screenName(id));
    setWindowTitle(look.titel);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kleur(look.achtergrond));
    setPalette(pal);
    resize(look.ontwerp.toSize());
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setObjectName(QStringLiteral("sneltoetsVoorlezen"));
    connect(f2, &QShortcut::activated, this, &Screen::leesVoor);
}

namespace {
// The screen whose text is being read: leaving it stops the voice.
QPointer<Screen>& voorgelezen() {
    static QPointer<Screen> s;
    return s;
}
} // namespace

void Screen::leesVoor() {
    if (!voorlezen::beschikbaar()) return;
    if (voorgelezen() == this && voorlezen::spreekt()) {
        voorlezen::stop();
        if (m_leesKnop) m_leesKnop->zetSpreekt(false);
        return;
    }
    voorgelezen() = this;
    voorlezen::lees(voorleesTekst());
    if (m_leesKnop) {
        m_leesKnop->zetSpreekt(true);
        // The speaker shows sound waves as long as the voice speaks.
        auto* kijk = new QTimer(m_leesKnop);
        connect(kijk, &QTimer::timeout, m_leesKnop, [this, kijk] {
            if (voorgelezen() == this && voorlezen::spreekt()) return;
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
        if (!w->isVisibleTo(this) || w->objectName() == QLatin1String("lblReken")) continue;
        const QRectF r = dynamic_cast<Scaled*>(w)->designRect();
        if (auto* c = qobject_cast<Caption*>(w)) teksten.push_back({r, c->text()});
        else if (auto* t = qobject_cast<TextBox*>(w)) teksten.push_back({r, t->text()});
        else if (auto* b = qobject_cast<Button*>(w)) knoppen.push_back({r, withoutMnemonic(b->text())});
    }
    auto &bron = teksten.empty() ? knoppen : teksten;
    std::stable_sort(bron.begin(), bron.end(), [](const Stuk& a, const Stuk& b) {
        // One row when they overlap vertically by more than half the lower one.
        if (std::abs(a.r.top() - b.r.top()) < 8) return a.r.left() < b.r.left();
        return a.r.top() < b.r.top();
    });
    QStringList uit;
    for (const Stuk& s : bron)
        if (!s.tekst.trimmed().isEmpty()) uit << s.tekst;
    return uit;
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
}

void Screen::melding(const QString& titel, const QString& tekst) {
    if (isVisible()) dialogs().ok(this, titel, tekst);
    else m_wachtend.emplace_back(titel, tekst);
}

void Screen::toonWachtendeMeldingen() {
    const auto wachtend = std::exchange(m_wachtend, {});
    for (const auto& [titel, tekst] : wachtend) dialogs().ok(this, titel, tekst);
}

void Screen::moveTo(QWidget* w, const QRectF& design) {
    if (auto* s = dynamic_cast<Scaled*>(w)) {
        s->setDesignRect(design);
        layoutOne(w);
    }
}

void Screen::layoutOne(QWidget* w) {
    auto* s = dynamic_cast<Scaled*>(w);
    if (!s) return;
    const QRectF r = s->designRect();
    // Round the edges, not the size, so neighbouring controls stay flush.
    const int x1 = int(std::lround(m_offset.x() + r.left() * m_scale));
    const int y1 = int(std::lround(m_offset.y() + r.top() * m_scale));
    const int x2 = int(std::lround(m_offset.x() + r.right() * m_scale));
    const int y2 = int(std::lround(m_offset.y() + r.bottom() * m_scale));
    w->setGeometry(x1, y1, qMax(1, x2 - x1), qMax(1, y2 - y1));
    s->applyScale(m_scale);
}

void Screen::resizeEvent(QResizeEvent* e) {
    const QSizeF d = m_look.ontwerp;
    m_scale = qMin(e->size().width() / d.width(), e->size().height() / d.height());
    if (m_scale <= 0) m_scale = 1;
    m_offset = QPointF((e->size().width() - d.width() * m_scale) / 2, (e->size().height() - d.height() * m_scale) / 2);
    for (QWidget* w : m_placed) layoutOne(w);
}

void Screen::closeEvent(QCloseEvent* e) { e->ignore(); }

void Screen::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (voorgelezen() == this) {
        voorlezen::stop();
        voorgelezen() = nullptr;
        if (m_leesKnop) m_leesKnop->zetSpreekt(false);
    }
    // A hidden screen may wait long for its return, and its window keeps a
    // picture of the whole screen (width × height × 4 bytes): give the window
    // back. Shown again, the screen gets a new one and paints itself afresh.
    if (!e->spontaneous())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy();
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

Button* Screen::standardButton(const QString& name, const QRectF& r, const QString& caption, double pt, bool bold) {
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

TextBox* Screen::textBox(const QString& name, const QRectF& r, const TextStyle& st, bool border, bool scrollBar,
                         const QString& accessibleName) {
    auto* b = new TextBox(this, st, border, scrollBar);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    return place(b, r);
}

Picture* Screen::picture(const QString& name, const QRectF& r, const QString& source, const QString& description) {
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

StateText* Screen::state(const QString& name) { return new StateText(this, name); }

Caption* Screen::titleStrip() {
    return label(QStringLiteral("lblReken"), QRectF(10, 4, 640, 44), QStringLiteral("SONORIJN : uit liefde voor muziek."),
                 stijl(27.75, true, kleuren::blauw));
}

Button* Screen::exitButton(const QString& name, const QString& caption) {
    return standardButton(name, QRectF(340, 548, 120, 40), caption);
}
