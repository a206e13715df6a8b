// SPDX-License-Identifier: GPL-3.0-or-later
// Click to next screen painted for the ways through the main menu, the
// information screens, the test menu and the reading aid, each beside the
// floor: a minimal Qt Widgets window of the same size, shown and painted in
// the same run.
//   bench_schermen [rondes] [BxH]      defaults: 30 rounds, 1920x1080
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "benchkit.h"
#include "sound/muziek.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

using benchkit::nowNs;

// Records which windows have received a paint since it was last cleared. It is
// installed before the click, since a window may paint while it is shown.
struct PaintWatch : QObject {
    QSet<QWidget*> windows;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            windows.insert(static_cast<QWidget*>(o)->window());
        return false;
    }
};
PaintWatch* g_watch = nullptr;

qint64 start() {
    g_watch->windows.clear();
    return nowNs();
}

// The moment the window of w has painted what changed: closed screens go first
// (as they would once the handler returns), then events are delivered until a
// paint for that window has run; the whole window is painted in that one pass.
qint64 painted(QWidget* w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!w)
        return nowNs();
    const qint64 guard = nowNs() + 2000000000LL;
    QCoreApplication::processEvents();
    while (!g_watch->windows.contains(w->window()) && nowNs() < guard)
        QCoreApplication::processEvents();
    return nowNs();
}

class Stil : public Dialogs {
  public:
    bool jaNee(QWidget*, const QString&, const QString&) override { return false; }
    void ok(QWidget*, const QString&, const QString&) override {}
};

struct Floor : QWidget {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double p90(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 9 / 10)];
}

// The floor that fits a transition: a new window while the old one stays
// hidden, a new window in place of one just closed, or a repaint in place.
enum Vloer { NieuwVenster, InPlaatsVan, Hertekenen, AantalVloeren };
const char* const kVloerNaam[] = {"new window, old one hidden", "new window, old one closed",
                                  "repaint in place"};

struct Meting {
    std::vector<std::string> volgorde;
    std::map<std::string, std::vector<double>> tijden;
    std::map<std::string, Vloer> soort;
    void voegToe(const std::string& naam, double ms, Vloer v) {
        if (!tijden.count(naam))
            volgorde.push_back(naam);
        tijden[naam].push_back(ms);
        soort[naam] = v;
    }
};

Meting g_meting;
bool g_fout = false;

// Clicks a control of a screen and times it until the target screen is painted.
void stap(const char* naam, ScreenId van, const char* control, ScreenId naar) {
    auto& host = ScreenHost::instance();
    if (!host.isAvailable(naar))
        return;
    Screen* s = host.current(van);
    QWidget* w = s ? s->findChild<QWidget*>(QString::fromLatin1(control)) : nullptr;
    if (!w || !w->isVisible() || !w->isEnabled()) {
        std::fprintf(stderr, "%s: %s.%s is not clickable\n", naam, qPrintable(screenName(van)), control);
        g_fout = true;
        return;
    }
    const QPointer<Screen> bron = s;
    const qint64 t0 = start();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    // A change within one screen (KLASSIEK, MODERN) repaints that screen.
    Screen* doel = host.current(naar);
    const qint64 t1 = painted(doel);
    if (!doel || !doel->isVisible()) {
        std::fprintf(stderr, "%s: %s did not come up\n", naam, qPrintable(screenName(naar)));
        g_fout = true;
        return;
    }
    const Vloer v = van == naar && doel == bron ? Hertekenen : bron ? NieuwVenster : InPlaatsVan;
    g_meting.voegToe(naam, (t1 - t0) / 1e6, v);
}

void ronde() {
    auto& host = ScreenHost::instance();
    host.reset();
    shared() = SharedState{};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.loadHidden(ScreenId::frmStart);
    start();
    painted(host.show(ScreenId::frmStart));

    using S = ScreenId;
    stap("start: INFO SONORIJN -> frmInfo", S::frmStart, "cmdInfo", S::frmInfo);
    stap("frmInfo: DOELSTELLINGEN -> frmInfo2", S::frmInfo, "Command1", S::frmInfo2);
    stap("frmInfo2: Sluiten -> frmInfo", S::frmInfo2, "cmdEinde", S::frmInfo);
    stap("frmInfo: Sluiten -> start", S::frmInfo, "cmdEinde", S::frmStart);
    stap("start: INFO TERVANI -> frmGebruik", S::frmStart, "cmdTervani", S::frmGebruik);
    stap("frmGebruik: akkoord -> start", S::frmGebruik, "cmdSluit", S::frmStart);
    stap("start: Weet je het ? -> frmMenu4", S::frmStart, "cmdMenu4", S::frmMenu4);
    stap("frmMenu4: INFO SONORIJN -> frmInfo", S::frmMenu4, "cmdInfo", S::frmInfo);
    stap("frmInfo: Sluiten -> frmMenu4", S::frmInfo, "cmdEinde", S::frmMenu4);
    stap("frmMenu4: Sluiten -> start", S::frmMenu4, "cmdEinde", S::frmStart);
    stap("start: Weet je het ? -> frmMenu4", S::frmStart, "cmdMenu4", S::frmMenu4);
    if (host.isAvailable(S::frmLijst)) {
        stap("frmMenu4: Woordenlijst -> frmLijst", S::frmMenu4, "cmdMenu1", S::frmLijst);
        stap("frmLijst: Sluiten -> frmMenu4", S::frmLijst, "cmdEinde", S::frmMenu4);
    }
    if (host.isAvailable(S::frmLuisteren1)) {
        stap("frmMenu4: Leren luisteren -> gids", S::frmMenu4, "Command1", S::frmLuisteren1);
        // Back to a menu without timing it: the guide's own way back is not ours.
        start();
        host.open(S::frmMenu4);
        if (Screen* g = host.current(S::frmLuisteren1))
            host.close(g);
        painted(host.current(S::frmMenu4));
    }
    stap("frmMenu4: Even testen -> frmKwis1", S::frmMenu4, "cmdMenu2", S::frmKwis1);
    stap("frmKwis1: Sluiten -> frmMenu4", S::frmKwis1, "cmdEinde", S::frmMenu4);
    stap("frmMenu4: Even testen -> frmKwis1", S::frmMenu4, "cmdMenu2", S::frmKwis1);
    if (host.isAvailable(S::frmKwis2)) {
        stap("frmKwis1: Lezen -> frmKwis2", S::frmKwis1, "cmdMenu1", S::frmKwis2);
        stap("frmKwis2: OPZOEKEN -> frmKwis1b", S::frmKwis2, "cmdZoeken", S::frmKwis1b);
        stap("frmKwis1b: KLASSIEK (text shown)", S::frmKwis1b, "Command2", S::frmKwis1b);
        stap("frmKwis1b: MODERN (text shown)", S::frmKwis1b, "Command1", S::frmKwis1b);
        if (host.isAvailable(S::frmLijst)) {
            stap("frmKwis1b: WOORDEN- LIJST -> frmLijst", S::frmKwis1b, "cmdLijst", S::frmLijst);
            stap("frmLijst: Sluiten -> frmKwis1b", S::frmLijst, "cmdEinde", S::frmKwis1b);
        }
        stap("frmKwis1b: Sluiten -> frmKwis2", S::frmKwis1b, "cmdEinde", S::frmKwis2);
    } else {
        // The reading aid on its own.
        start();
        host.open(S::frmKwis1b);
        painted(host.current(S::frmKwis1b));
        stap("frmKwis1b: KLASSIEK (text shown)", S::frmKwis1b, "Command2", S::frmKwis1b);
        stap("frmKwis1b: MODERN (text shown)", S::frmKwis1b, "Command1", S::frmKwis1b);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int rondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const QString maat = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("1920x1080");
    const QStringList wh = maat.split(u'x');
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, wh.value(0).toInt(), wh.value(1).toInt(), true);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // Clicks at machine speed, each one taken.
    ScreenHost::instance().setKlok(ScreenHost::vlotteKlok());
    QApplication::setFont(arial(pointsToPixels(9.75)));
    paths::vindInhoud();
    // The menu's picture is read from the program's own folder.
    muziek::initialise();
    PaintWatch watch;
    g_watch = &watch;
    app.installEventFilter(&watch);
    Stil stil;
    setDialogs(&stil);

    std::vector<double> vloer[AantalVloeren];
    const QRect scherm = QGuiApplication::primaryScreen()->geometry();
    auto nieuw = [&] {
        auto* w = new Floor;
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        w->setGeometry(scherm);
        w->show();
        return w;
    };
    for (int i = 0; i < rondes; ++i) {
        ronde();
        qint64 t0 = start();
        QWidget* w = nieuw();
        vloer[NieuwVenster].push_back((painted(w) - t0) / 1e6);
        t0 = start();
        w->deleteLater();
        w = nieuw();
        vloer[InPlaatsVan].push_back((painted(w) - t0) / 1e6);
        t0 = start();
        w->update();
        vloer[Hertekenen].push_back((painted(w) - t0) / 1e6);
        delete w;
    }
    Screen* menu = nullptr;
    {
        auto& host = ScreenHost::instance();
        host.reset();
        host.loadHidden(ScreenId::frmStart);
        menu = host.open(ScreenId::frmMenu4);
    }
    const Picture* kat = menu ? menu->findChild<Picture*>(QStringLiteral("imgkat")) : nullptr;
    const bool katGeladen = kat && !kat->isEmpty();
    ScreenHost::instance().reset();

    std::printf("Sonorijn: click to next screen painted, %d rounds, %s, offscreen platform%s\n", rondes,
                qPrintable(maat), katGeladen ? "" : " (menu picture NOT found)");
    std::printf("floor: a minimal QWidget window of the display's size, in the same run\n");
    for (int k = 0; k < AantalVloeren; ++k)
        std::printf("  %-40s %6.2f ms median\n", kVloerNaam[k], median(vloer[k]));
    std::printf("%-40s %9s %9s %9s %6s  %s\n", "transition", "median", "p90", "floor", "ratio", "floor kind");
    bool gehaald = true;
    for (const std::string& naam : g_meting.volgorde) {
        const auto& t = g_meting.tijden[naam];
        const double m = median(t);
        const Vloer k = g_meting.soort[naam];
        const double v = median(vloer[k]);
        gehaald = gehaald && m < 16;
        std::printf("%-40s %6.2f ms %6.2f ms %6.2f ms %5.1fx  %s\n", naam.c_str(), m, p90(t), v,
                    v > 0 ? m / v : 0, kVloerNaam[k]);
    }
    std::printf("target (every median under 16 ms): %s\n", gehaald && !g_fout ? "met" : "NOT met");
    return g_fout ? 1 : 0;
}
