// SPDX-License-Identifier: GPL-3.0-or-later
// What the program costs the machine it runs on, read as the system sees a
// process (/proc): resident memory at the start screen with the tune playing,
// the peak over a walk through every screen (glossary, guide, the three test
// series with their sounds and pictures, results), CPU on the start screen (name box focused) with
// the music off, and start-up to the first painted window against a minimal
// Qt window.
//   bench_geheugen [runs]       default 25 start-up pairs
// Run with a display (Xvfb) for figures as a school laptop sees them; without
// one the offscreen platform is used at 1920 × 1080.
// The floor is minimaal_venster, built beside this program. Child mode (used by
// the parent): --kind=wandeling (the walk; the parent samples its memory from outside).
#include "app/paths.h"
#include "app/programma.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "benchkit.h"
#include "sound/muziek.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <deque>
#include <malloc.h>
#include <map>
#include <vector>

namespace {

using benchkit::nowNs;

// A field of /proc/<pid>/status in kB ("VmRSS", "VmHWM"); 0 when gone.
long statusKb(const QString& pid, const char* veld) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray sleutel = QByteArray(veld) + ':';
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(sleutel))
            return l.mid(sleutel.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Run time of every thread of a process so far (ns), read from outside.
long long cpuNsVan(const QString& pid) {
    long long ns = 0;
    for (const QString& tid :
         QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid, tid));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(0).toLongLong();
    }
    return ns;
}

double mib(long kb) {
    return kb / 1024.0;
}

struct Reeks {
    std::vector<double> v;
    double min() const { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
    double max() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
    double median() const {
        if (v.empty())
            return 0;
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    }
};

// Offscreen at 1920 × 1080 unless the caller chose a platform or has a display.
void kiesScherm(QTemporaryFile& cfg) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        benchkit::offscreenScherm(cfg, 1920, 1080, true);
}

// ------------------------------------------------------------ the walk

struct Wandeling {
    int stappen = 0;
    int fouten = 0;
    long rssNu() const { return statusKb(QStringLiteral("self"), "VmRSS"); }

    void wacht(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(2);
        }
    }

    Screen* scherm(ScreenId id) const { return ScreenHost::instance().current(id); }
    bool zichtbaar(ScreenId id) const { return scherm(id) && scherm(id)->isVisible(); }
    static bool klikbaar(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }
    QWidget* control(ScreenId id, const char* naam) const {
        Screen* s = scherm(id);
        return s ? s->findChild<QWidget*>(QString::fromLatin1(naam)) : nullptr;
    }

    // Clicks as a child would and lets the screens paint.
    bool klik(QWidget* w, int ms = 40) {
        if (!klikbaar(w))
            return false;
        const QString waar = w->window()->objectName() + u'.' + w->objectName();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        ++stappen;
        wacht(ms);
        // BENCH_SPOOR=1: resident memory after every step, to find what grows.
        static const bool spoor = qEnvironmentVariableIsSet("BENCH_SPOOR");
        if (spoor) {
            const struct mallinfo2 mi = mallinfo2();
            std::fprintf(stderr, "spoor %-28s %7.1f MiB (peak %7.1f)  heap %6.1f in use %6.1f mmap %6.1f\n",
                         qPrintable(waar), mib(rssNu()), mib(statusKb(QStringLiteral("self"), "VmHWM")),
                         mi.arena / 1048576.0, mi.uordblks / 1048576.0, mi.hblkhd / 1048576.0);
        }
        return true;
    }

    // One step of the script: a control of a visible screen, and the screen that must then show.
    void stap(ScreenId van, const char* naam, ScreenId naar, int ms = 60) {
        if (!zichtbaar(van) || !klik(control(van, naam), ms) || !zichtbaar(naar)) {
            std::fprintf(stderr, "walk: %s.%s did not lead to %s\n", qPrintable(screenName(van)), naam,
                         qPrintable(screenName(naar)));
            ++fouten;
        }
    }

    // Answers every item of an exercise's round (the first answer box, or the
    // first picture to choose), with time for each fragment to start.
    void speelDoor(ScreenId id, int msPerItem) {
        static const char* const antwoorden[] = {"lblAntwoord1", "img1", "lblAntwoord2", "img2"};
        for (int i = 0; i < 80 && zichtbaar(id); ++i) {
            if (klikbaar(control(id, "cmdNogEens")))
                return;
            if (klik(control(id, "cmdVolgende"), msPerItem))
                continue;
            if (klik(control(id, "cmdControle")))
                continue;
            // The first control that answers: a label of a screen with pictures to choose does not.
            bool beantwoord = false;
            for (const char* a : antwoorden) {
                if (klik(control(id, a)) &&
                    (klikbaar(control(id, "cmdVolgende")) || klikbaar(control(id, "cmdNogEens")))) {
                    beantwoord = true;
                    break;
                }
            }
            if (!beantwoord)
                return; // nothing to answer (the matching exercise): Verder only
        }
    }

    void oefening(ScreenId id, ScreenId volgende, int msPerItem) {
        if (!zichtbaar(id)) {
            std::fprintf(stderr, "walk: %s is not showing\n", qPrintable(screenName(id)));
            ++fouten;
            return;
        }
        speelDoor(id, msPerItem);
        stap(id, "cmdVerder", volgende);
    }
};

class Antwoorden : public Dialogs {
  public:
    std::deque<bool> jaNee_;
    bool jaNee(QWidget*, const QString&, const QString&) override {
        if (jaNee_.empty())
            return false;
        const bool a = jaNee_.front();
        jaNee_.pop_front();
        return a;
    }
    void ok(QWidget*, const QString& t, const QString& m) override {
        std::fprintf(stderr, "[bericht] %s: %s\n", qPrintable(t), qPrintable(m));
    }
};

// CPU time of every thread of this process, by thread name (ns).
std::map<QString, long long> cpuPerDraad() {
    std::map<QString, long long> uit;
    const QDir taken(QStringLiteral("/proc/self/task"));
    for (const QString& tid : taken.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile naam(taken.filePath(tid + QStringLiteral("/comm")));
        QFile sched(taken.filePath(tid + QStringLiteral("/schedstat")));
        if (!naam.open(QIODevice::ReadOnly) || !sched.open(QIODevice::ReadOnly))
            continue;
        const QString sleutel =
            QString::fromUtf8(naam.readAll().trimmed()) + QStringLiteral(" (") + tid + u')';
        uit[sleutel] = sched.readAll().split(' ').value(0).toLongLong();
    }
    return uit;
}

double cpuSeconden() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The walk, in this process: the real start-up, the start screen with the tune,
// idle with the music off, then every screen. Prints its figures as
// "sleutel waarde" lines; the parent samples VmRSS from outside meanwhile.
int wandeling(int argc, char** argv) {
    QTemporaryFile cfg;
    kiesScherm(cfg);
    QApplication app(argc, argv);
    // Clicks at machine speed, each one taken.
    ScreenHost::instance().setKlok(ScreenHost::vlotteKlok());
    Antwoorden dlg;
    setDialogs(&dlg);
    auto& host = ScreenHost::instance();
    host.setEndAction([] {});
    Wandeling w;

    programma::start();
    // The splash's own 3 s; the sound starts meanwhile.
    QElapsedTimer t;
    t.start();
    while (!w.zichtbaar(ScreenId::frmInleiding) && t.elapsed() < 10000)
        w.wacht(10);
    w.stap(ScreenId::frmInleiding, "cmdEinde", ScreenId::frmStart);
    // The start screen with the tune playing.
    long start = 0;
    for (int i = 0; i < 40; ++i) {
        w.wacht(100);
        start = std::max(start, w.rssNu());
    }
    std::printf("start %ld\n", start);
    std::printf("startdelen %ld %ld %ld\n", statusKb(QStringLiteral("self"), "RssAnon"),
                statusKb(QStringLiteral("self"), "RssFile"), statusKb(QStringLiteral("self"), "RssShmem"));
    std::printf("tune %d\n", muziek::mediaPlayer1().playState());

    // Music off; once it has faded, nothing should run.
    w.stap(ScreenId::frmStart, "cmdUit", ScreenId::frmStart);
    // The name box has the focus, its cursor blinking, as a child would leave it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* naam = top->isVisible() ? top->findChild<QLineEdit*>(QStringLiteral("txtNaam")) : nullptr) {
            top->activateWindow();
            naam->setFocus();
        }
    w.wacht(2500);
    // Which timers still fire, by the class of what they belong to.
    // And what is painted, by widget: how often and how many pixels.
    struct Tijdtellers : QObject {
        std::map<QString, int> n;
        std::map<QString, std::pair<int, long long>> verf;
        bool eventFilter(QObject* o, QEvent* e) override {
            const QString naam = QString::fromLatin1(o->metaObject()->className()) + u'/' + o->objectName();
            if (e->type() == QEvent::Timer)
                ++n[naam];
            if (e->type() == QEvent::Paint) {
                auto& [keer, pixels] = verf[naam];
                ++keer;
                for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                    pixels += qint64(r.width()) * r.height();
            }
            return false;
        }
    } tellers;
    app.installEventFilter(&tellers);
    // The parent reads this process's CPU from outside between these two lines.
    std::printf("stilbegin\n");
    std::fflush(stdout);
    const auto draden0 = cpuPerDraad();
    const double c0 = cpuSeconden();
    const qint64 t0 = nowNs();
    // exit(), not quit(): quit() first asks every window to close, and screens refuse.
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    const double wall = (nowNs() - t0) / 1e9;
    std::printf("stileinde\n");
    std::fflush(stdout);
    std::printf("idle %.4f\n", (cpuSeconden() - c0) / wall * 100);
    app.removeEventFilter(&tellers);
    for (const auto& [naam, aantal] : tellers.n)
        std::printf("timer %s %d\n", qPrintable(QString(naam).replace(u' ', u'_')), aantal);
    for (const auto& [naam, v] : tellers.verf)
        std::printf("verf %s %d %lld\n", qPrintable(QString(naam).replace(u' ', u'_')), v.first, v.second);
    for (const auto& [naam, ns] : cpuPerDraad()) {
        const auto it = draden0.find(naam);
        const long long d = ns - (it == draden0.end() ? 0 : it->second);
        if (d > 0)
            std::printf("draad %s %.3f\n", qPrintable(QString(naam).replace(u' ', u'_')), d / 1e6);
    }
    w.stap(ScreenId::frmStart, "cmdAan", ScreenId::frmStart, 500);

    // The information screens and the maker's screen.
    w.stap(ScreenId::frmStart, "cmdInfo", ScreenId::frmInfo);
    w.stap(ScreenId::frmInfo, "Command1", ScreenId::frmInfo2);
    w.stap(ScreenId::frmInfo2, "cmdEinde", ScreenId::frmInfo);
    w.stap(ScreenId::frmInfo, "cmdEinde", ScreenId::frmStart);
    w.stap(ScreenId::frmStart, "cmdTervani", ScreenId::frmGebruik);
    w.stap(ScreenId::frmGebruik, "cmdSluit", ScreenId::frmStart);
    // The main menu, the glossary and its help.
    w.stap(ScreenId::frmStart, "cmdMenu4", ScreenId::frmMenu4);
    w.stap(ScreenId::frmMenu4, "cmdInfo", ScreenId::frmInfo);
    w.stap(ScreenId::frmInfo, "cmdEinde", ScreenId::frmMenu4);
    w.stap(ScreenId::frmMenu4, "cmdMenu1", ScreenId::frmLijst, 200);
    if (auto* zoek = w.control(ScreenId::frmLijst, "cboZoek"))
        QTest::keyClicks(zoek, QStringLiteral("viool"));
    w.klik(w.control(ScreenId::frmLijst, "cmdZoek"));
    w.stap(ScreenId::frmLijst, "cmdHelp", ScreenId::frmHelp);
    w.stap(ScreenId::frmHelp, "cmdEinde", ScreenId::frmLijst);
    w.stap(ScreenId::frmLijst, "cmdEinde", ScreenId::frmMenu4);
    // The listening guide (its own tune), with the glossary from its third screen.
    w.stap(ScreenId::frmMenu4, "Command1", ScreenId::frmLuisteren1, 300);
    w.stap(ScreenId::frmLuisteren1, "cmdEinde", ScreenId::frmLuisteren2);
    w.stap(ScreenId::frmLuisteren2, "cmdEinde", ScreenId::frmLuisteren3);
    w.stap(ScreenId::frmLuisteren3, "cmdLijst", ScreenId::frmLijst, 200);
    w.stap(ScreenId::frmLijst, "cmdEinde", ScreenId::frmLuisteren3);
    w.stap(ScreenId::frmLuisteren3, "cmdEinde", ScreenId::frmLuisteren4);
    w.stap(ScreenId::frmLuisteren4, "cmdEinde", ScreenId::frmLuisteren5);
    w.stap(ScreenId::frmLuisteren5, "cmdEinde", ScreenId::frmMenu4);
    // The test (its own tune): reading, with the reading aid and the glossary.
    w.stap(ScreenId::frmMenu4, "cmdMenu2", ScreenId::frmKwis1, 300);
    w.stap(ScreenId::frmKwis1, "cmdMenu1", ScreenId::frmKwis2);
    w.stap(ScreenId::frmKwis2, "cmdZoeken", ScreenId::frmKwis1b);
    w.stap(ScreenId::frmKwis1b, "Command2", ScreenId::frmKwis1b);
    w.stap(ScreenId::frmKwis1b, "Command1", ScreenId::frmKwis1b);
    w.stap(ScreenId::frmKwis1b, "cmdLijst", ScreenId::frmLijst, 200);
    w.stap(ScreenId::frmLijst, "cmdEinde", ScreenId::frmKwis1b);
    w.stap(ScreenId::frmKwis1b, "cmdEinde", ScreenId::frmKwis2);
    const ScreenId lezen[] = {ScreenId::frmKwis2, ScreenId::frmKwis3, ScreenId::frmKwis4, ScreenId::frmKwis5,
                              ScreenId::frmKwis6, ScreenId::frmKwis7, ScreenId::frmKwis1};
    for (int i = 0; i + 1 < 7; ++i)
        w.oefening(lezen[i], lezen[i + 1], 40);
    // Listening: every fragment is given time to sound.
    w.stap(ScreenId::frmKwis1, "Command1", ScreenId::frmKwis8, 300);
    const ScreenId luisteren[] = {ScreenId::frmKwis8,  ScreenId::frmKwis9,  ScreenId::frmKwis10,
                                  ScreenId::frmKwis11, ScreenId::frmKwis12, ScreenId::frmKwis13,
                                  ScreenId::frmKwis1};
    for (int i = 0; i + 1 < 7; ++i)
        w.oefening(luisteren[i], luisteren[i + 1], 300);
    // Looking.
    w.stap(ScreenId::frmKwis1, "cmdMenu2", ScreenId::frmKwis14);
    const ScreenId kijken[] = {ScreenId::frmKwis14, ScreenId::frmKwis15, ScreenId::frmKwis16,
                               ScreenId::frmKwis17, ScreenId::frmKwis18, ScreenId::frmKwis19,
                               ScreenId::frmKwis1};
    for (int i = 0; i + 1 < 7; ++i)
        w.oefening(kijken[i], kijken[i + 1], 60);
    w.stap(ScreenId::frmKwis1, "cmdEinde", ScreenId::frmMenu4);
    w.stap(ScreenId::frmMenu4, "cmdEinde", ScreenId::frmStart);
    // The way out with the results.
    dlg.jaNee_ = {true, true};
    w.stap(ScreenId::frmStart, "cmdEinde", ScreenId::frmScore);
    w.stap(ScreenId::frmScore, "cmdTotaal", ScreenId::frmScore);
    w.stap(ScreenId::frmScore, "cmdEinde", ScreenId::frmEinde, 300);

    std::printf("piek %ld\n", statusKb(QStringLiteral("self"), "VmHWM"));
    std::printf("einddelen %ld %ld %ld\n", statusKb(QStringLiteral("self"), "RssAnon"),
                statusKb(QStringLiteral("self"), "RssFile"), statusKb(QStringLiteral("self"), "RssShmem"));
    std::printf("stappen %d\n", w.stappen);
    std::printf("fouten %d\n", w.fouten);
    std::fflush(stdout);
    host.reset();
    // Let the parent read the figures, then leave without running static
    // destructors behind the audio thread's back.
    std::_Exit(0);
}

// ------------------------------------------------------------ the parent

QString g_self;

// Starts a process and returns the time until its stdout has a line holding
// `teken`; the process is then stopped. -1 when it never came.
double tijdTot(const QString& programma, const QStringList& args, const QByteArray& teken,
               const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 t0 = nowNs();
    p.start(programma, args);
    QByteArray uit;
    double ms = -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        if (!p.waitForReadyRead(20000) && p.state() == QProcess::NotRunning && !p.bytesAvailable())
            break;
        uit += p.readAllStandardOutput();
        if (uit.contains(teken)) {
            ms = (nowNs() - t0) / 1e6;
            break;
        }
        if (nowNs() - t0 > 20000000000LL)
            break;
    }
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return ms;
}

// The real program up to its introduction (the start screen loaded, the tune
// playing), its resident memory sampled from outside.
long echtProgramma(const QString& exe, long* hwm) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SONORIJN_STOP_NA"), QStringLiteral("frmInleiding"));
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(exe, {});
    if (!p.waitForStarted(5000))
        return 0;
    const QString pid = QString::number(p.processId());
    long rss = 0;
    bool getoond = false;
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 30000) {
        p.waitForReadyRead(10);
        if (p.readAllStandardOutput().contains("getoond"))
            getoond = true;
        if (getoond)
            rss = std::max(rss, statusKb(pid, "VmRSS"));
        if (getoond)
            *hwm = std::max(*hwm, statusKb(pid, "VmHWM"));
    }
    p.waitForFinished(3000);
    return rss;
}

int ouder(int runs) {
    const QString exe = QFileInfo(g_self).absolutePath() + QStringLiteral("/../sonorijn");
    const QString vloerExe = QFileInfo(g_self).absolutePath() + QStringLiteral("/minimaal_venster");
    for (const QString& e : {exe, vloerExe}) {
        if (!QFileInfo(e).isExecutable()) {
            std::fprintf(stderr, "%s not found\n", qPrintable(e));
            return 1;
        }
    }
    // Without a display, both run offscreen at the same size.
    QTemporaryFile cfg;
    kiesScherm(cfg);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::printf("platform: %s%s; load now: %s\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), "xcb")),
                env.contains(QStringLiteral("DISPLAY"))
                    ? qPrintable(QStringLiteral(" on ") + env.value(QStringLiteral("DISPLAY")))
                    : "",
                [] {
                    QFile f(QStringLiteral("/proc/loadavg"));
                    f.open(QIODevice::ReadOnly);
                    return f.readAll().trimmed().split(' ').mid(0, 3).join(' ').toStdString();
                }()
                    .c_str());

    // 1. Start-up, interleaved: the program to its painted splash, the minimal window to its first paint.
    QProcessEnvironment progEnv = env;
    progEnv.insert(QStringLiteral("SONORIJN_STOP_NA"), QStringLiteral("frmIntro"));
    Reeks prog, vloer, ratio;
    tijdTot(exe, {}, "getoond", progEnv); // warm the caches
    tijdTot(vloerExe, {}, "getoond", env);
    for (int i = 0; i < runs; ++i) {
        // Whichever starts right after the other pays for what the machine
        // still does for the one before (freeing its memory): the order
        // alternates, and each start waits for a quiet moment.
        double a = -1, b = -1;
        for (int k = 0; k < 2; ++k) {
            QThread::msleep(100);
            if ((i + k) % 2 == 0)
                a = tijdTot(exe, {}, "getoond", progEnv);
            else
                b = tijdTot(vloerExe, {}, "getoond", env);
        }
        if (a < 0 || b < 0)
            continue;
        prog.v.push_back(a);
        vloer.v.push_back(b);
        ratio.v.push_back(a / b);
    }
    std::printf("\nstart-up to the first painted window (%zu interleaved pairs; process start to paint, from "
                "outside)\n",
                ratio.v.size());
    std::printf("  %-30s %8s %8s %8s\n", "", "min", "median", "max");
    std::printf("  %-30s %6.1f ms %6.1f ms %6.1f ms\n", "program (splash)", prog.min(), prog.median(),
                prog.max());
    std::printf("  %-30s %6.1f ms %6.1f ms %6.1f ms\n", "minimal Qt window", vloer.min(), vloer.median(),
                vloer.max());
    std::printf("  %-30s %7.2fx %7.2fx %7.2fx   target <= 1.10x: %s\n", "ratio, pair by pair", ratio.min(),
                ratio.median(), ratio.max(), ratio.median() <= 1.1 ? "met" : "NOT met");

    // 2. The real program at its introduction, from outside.
    long hwmEcht = 0;
    const long echt = echtProgramma(exe, &hwmEcht);
    std::printf("\nthe real program, introduction shown, start screen loaded, tune playing (from outside)\n");
    std::printf("  resident %.1f MiB, peak so far %.1f MiB\n", mib(echt), mib(hwmEcht));

    // 3. The walk, sampled from outside every 5 ms.
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(g_self, {QStringLiteral("--kind=wandeling")});
    if (!p.waitForStarted(5000))
        return 1;
    const QString pid = QString::number(p.processId());
    long piekBuiten = 0;
    QByteArray uit;
    long long stilNs[2] = {-1, -1}, stilWand[2] = {0, 0};
    while (p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(5);
        uit += p.readAllStandardOutput();
        for (int i = 0; i < 2; ++i)
            if (stilNs[i] < 0 && uit.contains(i == 0 ? "stilbegin" : "stileinde")) {
                stilNs[i] = cpuNsVan(pid);
                stilWand[i] = nowNs();
            }
        piekBuiten = std::max(piekBuiten, statusKb(pid, "VmRSS"));
        if (uit.contains("fouten"))
            piekBuiten = std::max(piekBuiten, statusKb(pid, "VmHWM"));
    }
    uit += p.readAllStandardOutput();
    std::map<QByteArray, QByteArray> f;
    std::printf(
        "\nwalk through every screen (in the bench process, which runs the program's own start-up)\n");
    for (const QByteArray& l : uit.split('\n')) {
        const int sp = l.indexOf(' ');
        if (sp < 0)
            continue;
        if (l.startsWith("timer ")) {
            const QList<QByteArray> d = l.split(' ');
            std::printf("    timer events on %-30s %4s in 20 s\n", d.value(1).constData(),
                        d.value(2).constData());
            continue;
        }
        if (l.startsWith("verf ")) {
            const QList<QByteArray> d = l.split(' ');
            std::printf("    painted %-32s %4s times, %9s pixels in 20 s\n", d.value(1).constData(),
                        d.value(2).constData(), d.value(3).constData());
            continue;
        }
        if (l.startsWith("draad ")) {
            const QList<QByteArray> d = l.split(' ');
            std::printf("    thread %-28s %8s ms CPU\n", d.value(1).constData(), d.value(2).constData());
            continue;
        }
        f[l.left(sp)] = l.mid(sp + 1);
    }
    const double start = mib(f["start"].toLong());
    const double piek = mib(std::max(f["piek"].toLong(), piekBuiten));
    const double idle = f["idle"].toDouble();
    // The target is the real program's, seen from outside; the bench process
    // carries the test library and the walk's code on top.
    std::printf("  start screen, tune playing, real program: %6.1f MiB resident   target <= 90: %s\n",
                mib(echt), echt > 0 && mib(echt) <= 90 ? "met" : "NOT met");
    std::printf("  start screen, tune playing (state %s), bench process: %6.1f MiB resident\n",
                f["tune"].constData(), start);
    std::printf("  peak over the walk (VmHWM):          %6.1f MiB resident   target <= 120: %s\n", piek,
                piek <= 120 ? "met" : "NOT met");
    std::printf(
        "  idle, start screen, music off, name box focused, 20 s: %6.3f %% of a core  target <= 0.1: %s\n",
        idle, idle <= 0.1 ? "met" : "NOT met");
    if (stilNs[0] >= 0 && stilNs[1] >= 0 && stilWand[1] > stilWand[0])
        std::printf("  the same from outside (every thread's run time, /proc/PID/task/*/schedstat): %6.3f %% "
                    "of a core\n",
                    double(stilNs[1] - stilNs[0]) / double(stilWand[1] - stilWand[0]) * 100);
    std::printf("  (%s steps, %s of them went wrong)\n", f["stappen"].constData(), f["fouten"].constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--kind=wandeling")
            return wandeling(argc, argv);
    }
    g_self = QString::fromLocal8Bit(argv[0]);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    return ouder(argc > 1 ? std::max(1, atoi(argv[1])) : 25);
}
