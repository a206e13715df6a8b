#include "app/screenhost.h"
#include "sound/muziek.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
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
int idx(ScreenId id) { return static_cast<int>(id); }
} // namespace

QString screenName(ScreenId id) {
    static const char* const names[] = {
        "frmIntro", "frmInleiding", "frmStart", "frmEinde", "frmMenu4", "frmInfo", "frmInfo2", "frmGebruik",
        "frmLijst", "frmHelp", "frmLuisteren1", "frmLuisteren2", "frmLuisteren3", "frmLuisteren4", "frmLuisteren5",
        "frmKwis1", "frmKwis1b", "frmKwis2", "frmKwis3", "frmKwis4", "frmKwis5", "frmKwis6", "frmKwis7",
        "frmKwis8", "frmKwis9", "frmKwis10", "frmKwis11", "frmKwis12", "frmKwis13", "frmKwis14", "frmKwis15",
        "frmKwis16", "frmKwis17", "frmKwis18", "frmKwis19", "frmScore"};
    static_assert(std::size(names) == kScreenCount);
    return QString::fromLatin1(names[idx(id)]);
}

ScreenHost& ScreenHost::instance() {
    static ScreenHost host;
    return host;
}

bool ScreenHost::registerFactory(ScreenId id, Factory f) {
    factories()[idx(id)] = std::move(f);
    return true;
}

bool ScreenHost::isAvailable(ScreenId id) const { return bool(factories()[idx(id)]); }

Screen* ScreenHost::create(ScreenId id) {
    if (m_ended || !isAvailable(id)) return nullptr;
    Screen* s = factories()[idx(id)]();
    m_current[idx(id)] = s;
    return s;
}

void ScreenHost::present(Screen* s) {
    if (!s || m_ended) return;
    static const bool eenmaal = [] {
        // Room for the drawn pictures of the screen in view and the ones just
        // before it (a full-screen drawing is a few MB); more would only hold
        // pictures of screens long gone.
        QPixmapCache::setCacheLimit(6 * 1024);
        // Where windows paint into plain memory (the offscreen platform of the
        // tests) a full-screen paint buffer (8 MB at 1920 x 1080) comes from the
        // heap: blocks that size stay in it, so a new screen reuses the last
        // one's instead of faulting in fresh pages. Elsewhere the paint buffers
        // are shared with the display server.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            mallopt(M_MMAP_THRESHOLD, 16 << 20);
            mallopt(M_TRIM_THRESHOLD, 16 << 20);
        }
        return true;
    }();
    Q_UNUSED(eenmaal);
    QScreen* display = QGuiApplication::primaryScreen();
    const QRect area = display ? display->geometry() : QRect(0, 0, 800, 600);
    // A Wayland client cannot place its windows: there a screen asks the
    // compositor for the full-screen state, which also covers any panels.
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (s->designSize() == QSizeF(800, 600)) {
        // Full screen without a frame or control box, with or without a window manager.
        s->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        s->setGeometry(area);
        if (wayland) s->setWindowState(s->windowState() | Qt::WindowFullScreen);
    } else {
        // The splash: fixed size, centred, no title bar, not in the task bar.
        s->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        const QSize size = s->designSize().toSize();
        s->setFixedSize(size);
        s->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    s->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) s->raise();
    // The splash takes no keys or clicks: it need not become the active window,
    // which on X11 costs a round trip to the server before the first paint.
    if (s->screenId() != ScreenId::frmIntro) s->activateWindow();
    if (m_shownAction) m_shownAction(s);
    s->toonWachtendeMeldingen();
}

Screen* ScreenHost::open(ScreenId id) {
    Screen* s = create(id);
    if (!s) return nullptr;
    m_eenform = s;
    s->formLoad();
    present(s);
    return s;
}

Screen* ScreenHost::show(ScreenId id) {
    Screen* s = m_current[idx(id)];
    if (!s) {
        s = create(id);
        if (!s) return nullptr;
        s->formLoad();
    }
    present(s);
    return s;
}

Screen* ScreenHost::showAsEenform(ScreenId id) {
    Screen* s = show(id);
    if (s) m_eenform = s;
    return s;
}

void ScreenHost::hide(Screen* s) {
    if (s) s->hide();
}

void ScreenHost::close(Screen* s) {
    if (!s) return;
    const int i = idx(s->screenId());
    if (m_current[i] == s) m_current[i] = nullptr;
    s->hide();
    // Deleted once the handler that closed it has returned.
    s->deleteLater();
}

Screen* ScreenHost::loadHidden(ScreenId id) {
    Screen* s = create(id);
    if (s) s->formLoad();
    return s;
}

void ScreenHost::end() {
    if (m_ended) return;
    m_ended = true;
    muziek::stopAlles();
    for (auto& p : m_current) {
        if (p) {
            p->hide();
            p->deleteLater();
            p = nullptr;
        }
    }
    if (m_endAction) m_endAction();
    else QCoreApplication::exit(0);
}

Screen* ScreenHost::openSub(Screen* opener, ScreenId sub, QString SharedState::*marker, const QString& waarde,
                            Opener daarna) {
    Screen* s = open(sub);
    if (!s) return nullptr; // nothing opened: the opener stays
    shared().*marker = waarde;
    if (daarna == Opener::Sluiten) close(opener);
    else hide(opener);
    return s;
}

void ScreenHost::keerTerug(Screen* sub, QString SharedState::*marker, std::initializer_list<Route> routes) {
    const QString waarde = shared().*marker;
    for (const Route& r : routes)
        if (waarde == QLatin1String(r.waarde)) show(r.scherm);
    close(sub);
}

Screen* ScreenHost::current(ScreenId id) const { return m_current[idx(id)]; }

void ScreenHost::reset() {
    for (auto& p : m_current) {
        if (p) {
            p->hide();
            delete p.data();
        }
        p = nullptr;
    }
    m_eenform = nullptr;
    m_ended = false;
}
