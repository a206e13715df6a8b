// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenhost.h"
#include "sound/muziek.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QStyleHints>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <malloc.h>

namespace {
// Samples, pictures and decoded sounds come and go in blocks of hundreds of
// kilobytes: mapped rather than kept in the heap, they are given back to the
// system when freed, so what a screen or a sound let go does not stay with the
// program. Two heaps serve all threads, so that what the sound worker frees is
// not kept aside for it alone.
const bool g_heap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 2);
    return true;
}();

std::array<ScreenHost::Factory, kScreenCount>& factories() {
    static std::array<ScreenHost::Factory, kScreenCount> f;
    return f;
}
int idx(ScreenId id) {
    return static_cast<int>(id);
}

// The pointer's own clock (the time stamps of its events): the last press or
// release a screen took, and that one when the screen on view came.
quint64 g_laatsteMuis = 0;
quint64 g_opZichtMuis = 0;
} // namespace

QString screenName(ScreenId id) {
    static const char* const names[] = {
        "frmIntro",      "frmInleiding",  "frmStart",      "frmEinde",  "frmMenu4",      "frmInfo",
        "frmInfo2",      "frmGebruik",    "frmLijst",      "frmHelp",   "frmLuisteren1", "frmLuisteren2",
        "frmLuisteren3", "frmLuisteren4", "frmLuisteren5", "frmKwis1",  "frmKwis1b",     "frmKwis2",
        "frmKwis3",      "frmKwis4",      "frmKwis5",      "frmKwis6",  "frmKwis7",      "frmKwis8",
        "frmKwis9",      "frmKwis10",     "frmKwis11",     "frmKwis12", "frmKwis13",     "frmKwis14",
        "frmKwis15",     "frmKwis16",     "frmKwis17",     "frmKwis18", "frmKwis19",     "frmScore"};
    static_assert(std::size(names) == kScreenCount);
    return QString::fromLatin1(names[idx(id)]);
}

// Every event of the program passes here first; what a child does to a screen
// that is not the one on view is dropped, whichever control it reaches.
class ScreenHost::Invoerpoort : public QObject {
  public:
    explicit Invoerpoort(ScreenHost& host) : QObject(QCoreApplication::instance()), m_host(host) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::Timer ? !qobject_cast<QAbstractButton*>(o) : !isInvoer(t))
            return false;
        if (!o->isWidgetType() || o == m_doorlaten)
            return false;
        auto* w = static_cast<QWidget*>(o);
        auto* s = qobject_cast<Screen*>(w->window());
        if (!s)
            return false; // a message box, a menu: their own windows
        const bool opZicht = m_host.neemtInvoer(s);
        if (t == QEvent::Timer)
            return opZicht ? false : klikStil(o, e);
        if (!opZicht)
            return weiger(w, e);
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            const auto knop = static_cast<QMouseEvent*>(e)->button();
            const int rust = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            // Both clocks: the program's, and the pointer's, which still says
            // how soon the press came when showing the screen took long and the
            // press waited meanwhile.
            const quint64 tijd = static_cast<QMouseEvent*>(e)->timestamp();
            const quint64 sinds = g_opZichtMuis;
            const bool kort = tijd && sinds && tijd >= sinds && tijd - sinds < quint64(rust);
            if (tijd)
                g_laatsteMuis = tijd;
            if (kort || m_host.nu() - m_host.opZichtSinds() < rust) {
                m_gedrukt.remove(int(knop));
                return weiger(w, e);
            }
            m_gedrukt.insert(int(knop), s);
        } else if (t == QEvent::MouseButtonRelease) {
            if (const quint64 tijd = static_cast<QMouseEvent*>(e)->timestamp())
                g_laatsteMuis = tijd;
            // A release counts only after a press this screen took.
            if (m_gedrukt.value(int(static_cast<QMouseEvent*>(e)->button())) != s)
                return weiger(w, e);
        }
        return false;
    }

  private:
    static bool isInvoer(QEvent::Type t) {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    static bool weiger(QWidget* w, QEvent* e) {
        // A button pressed before its screen went stays up, without a click.
        if (e->type() == QEvent::MouseButtonRelease)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
                b->setDown(false);
        e->accept(); // handled: not passed on to the parent
        return true;
    }

    // An access key clicks its button a moment later, from a timer. When the
    // screen has gone meanwhile, the timer still runs out (so it stops), but
    // the button says nothing.
    bool klikStil(QObject* o, QEvent* e) {
        auto* b = static_cast<QAbstractButton*>(o);
        const bool was = b->blockSignals(true);
        m_doorlaten = o;
        QCoreApplication::sendEvent(o, e);
        m_doorlaten = nullptr;
        b->blockSignals(was);
        return true;
    }

    ScreenHost& m_host;
    QObject* m_doorlaten = nullptr;
    QHash<int, QPointer<Screen>> m_gedrukt;
};

ScreenHost& ScreenHost::instance() {
    static ScreenHost host;
    return host;
}

bool ScreenHost::registerFactory(ScreenId id, Factory f) {
    factories()[idx(id)] = std::move(f);
    return true;
}

bool ScreenHost::isAvailable(ScreenId id) const {
    return bool(factories()[idx(id)]);
}

Screen* ScreenHost::create(ScreenId id) {
    if (m_ended || !isAvailable(id))
        return nullptr;
    Screen* s = factories()[idx(id)]();
    m_current[idx(id)] = s;
    return s;
}

void ScreenHost::present(Screen* s) {
    if (!s || m_ended)
        return;
    static const bool eenmaal = [this] {
        // Room for the drawn pictures of the screen in view and the ones just
        // before it (a full-screen drawing is a few MB); more would only hold
        // pictures of screens long gone.
        QPixmapCache::setCacheLimit(6 * 1024);
        // Where windows paint into plain memory (the offscreen platform of the
        // tests) a full-screen paint buffer (8 MB at 1920 x 1080) comes from the
        // heap: blocks that size stay in it, so a new screen reuses the last
        // one's instead of faulting in fresh pages. Elsewhere the paint buffers
        // are shared with the display server.
        if (m_verfbuffersInHeap && QGuiApplication::platformName() == QLatin1String("offscreen")) {
            mallopt(M_MMAP_THRESHOLD, 16 << 20);
            mallopt(M_TRIM_THRESHOLD, 16 << 20);
            m_heapHoudtVerfbuffers = true;
        }
        return true;
    }();
    Q_UNUSED(eenmaal);
    static Invoerpoort* poort = new Invoerpoort(*this);
    Q_UNUSED(poort);
    // From here the new screen takes the input; the one that opened it none.
    if (m_opZicht != s || !s->isVisible()) {
        m_opZichtSinds = nu();
        g_opZichtMuis = g_laatsteMuis;
    }
    m_opZicht = s;
    QScreen* display = QGuiApplication::primaryScreen();
    const QRect area = display ? display->geometry() : QRect(0, 0, 800, 600);
    // A Wayland client cannot place its windows: there a screen asks the
    // compositor for the full-screen state, which also covers any panels.
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (s->designSize() == QSizeF(800, 600)) {
        // Full screen without a frame or control box, with or without a window manager.
        s->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        s->setGeometry(area);
        if (wayland)
            s->setWindowState(s->windowState() | Qt::WindowFullScreen);
    } else {
        // The splash: fixed size, centred, no title bar, not in the task bar.
        s->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        const QSize size = s->designSize().toSize();
        s->setFixedSize(size);
        s->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    s->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        s->raise();
    // The splash takes no keys or clicks: it need not become the active window,
    // which on X11 costs a round trip to the server before the first paint.
    if (s->screenId() != ScreenId::frmIntro)
        s->activateWindow();
    if (m_shownAction)
        m_shownAction(s);
    s->toonWachtendeMeldingen();
}

Screen* ScreenHost::open(ScreenId id) {
    if (Screen* bezig = m_wordtGeopend[idx(id)])
        return bezig;
    Screen* s = create(id);
    if (!s)
        return nullptr;
    m_wordtGeopend[idx(id)] = s;
    m_eenform = s;
    s->formLoad();
    present(s);
    m_wordtGeopend[idx(id)] = nullptr;
    return s;
}

Screen* ScreenHost::show(ScreenId id) {
    Screen* s = m_current[idx(id)];
    if (!s) {
        s = create(id);
        if (!s)
            return nullptr;
        s->formLoad();
    }
    present(s);
    return s;
}

Screen* ScreenHost::showAsEenform(ScreenId id) {
    Screen* s = show(id);
    if (s)
        m_eenform = s;
    return s;
}

void ScreenHost::hide(Screen* s) {
    if (s)
        s->hide();
}

void ScreenHost::close(Screen* s) {
    if (!s)
        return;
    const int i = idx(s->screenId());
    if (m_current[i] == s)
        m_current[i] = nullptr;
    s->hide();
    // Deleted once the handler that closed it has returned.
    s->deleteLater();
    geefVrijGeheugenTerug();
}

void ScreenHost::geefVrijGeheugenTerug() {
    // A closed screen frees its pictures, texts and paint buffers in many
    // blocks among others still in use; the heap keeps those pages unless it is
    // asked. Once the screens have stayed as they are for a second, it is; and
    // however fast they change, at least every ten seconds. The asking walks
    // the whole heap (up to tens of ms on a busy machine): not on this thread.
    // Not where the heap is told to keep paint buffers: see present().
    if (m_heapHoudtVerfbuffers)
        return;
    static QElapsedTimer sinds;
    static std::atomic<bool> bezig{false};
    static QTimer* straks = [] {
        auto* t = new QTimer(qApp);
        t->setObjectName(QStringLiteral("tmrGeheugenTerug"));
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] {
            sinds.restart();
            if (bezig.exchange(true))
                return;
            // The application waits for the pool's threads before it ends.
            QThreadPool::globalInstance()->start([] {
                malloc_trim(0);
                bezig = false;
            });
        });
        sinds.start();
        return t;
    }();
    // At once is after the closed screen's deletion, which is posted.
    straks->start(sinds.elapsed() >= 10000 ? 0 : 1000);
}

Screen* ScreenHost::loadHidden(ScreenId id) {
    Screen* s = create(id);
    if (s)
        s->formLoad();
    return s;
}

void ScreenHost::end() {
    if (m_ended)
        return;
    m_ended = true;
    muziek::stopAlles();
    for (auto& p : m_current) {
        if (p) {
            p->hide();
            p->deleteLater();
            p = nullptr;
        }
    }
    geefVrijGeheugenTerug();
    if (m_endAction)
        m_endAction();
    else
        QCoreApplication::exit(0);
}

Screen* ScreenHost::openSub(Screen* opener, ScreenId sub, QString SharedState::*marker, const QString& waarde,
                            Opener daarna) {
    Screen* s = open(sub);
    if (!s)
        return nullptr; // nothing opened: the opener stays
    shared().*marker = waarde;
    if (daarna == Opener::Sluiten)
        close(opener);
    else
        hide(opener);
    return s;
}

void ScreenHost::keerTerug(Screen* sub, QString SharedState::*marker, std::initializer_list<Route> routes) {
    const QString waarde = shared().*marker;
    for (const Route& r : routes)
        if (waarde == QLatin1String(r.waarde))
            show(r.scherm);
    close(sub);
}

Screen* ScreenHost::current(ScreenId id) const {
    return m_current[idx(id)];
}

Screen* ScreenHost::opZicht() const {
    return m_opZicht && m_opZicht->isVisible() ? m_opZicht.data() : nullptr;
}

ScreenHost::Klok ScreenHost::vlotteKlok() {
    return [t = qint64(0)]() mutable { return t += 1000; };
}

qint64 ScreenHost::nu() const {
    if (m_klok)
        return m_klok();
    static QElapsedTimer klok;
    if (!klok.isValid())
        klok.start();
    return klok.elapsed();
}

void ScreenHost::reset() {
    for (auto& p : m_current) {
        if (p) {
            p->hide();
            delete p.data();
        }
        p = nullptr;
    }
    m_eenform = nullptr;
    m_opZicht = nullptr;
    g_laatsteMuis = g_opZichtMuis = 0;
    m_wordtGeopend = {};
    m_ended = false;
}
