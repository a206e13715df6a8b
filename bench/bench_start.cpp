// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and screen switches of the program, each beside the same figure for
// a minimal Qt Widgets window measured in the same run (the floor).
//   bench_start            runs everything and prints the figures
// Child modes (used by the parent): --kind=app|floor, prints one line.
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/programma.h"
#include "app/screenhost.h"
#include "app/sharedstate.h"
#include "benchkit.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using benchkit::nowNs;

double rssMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The time at which the widget has finished painting: pending events are
// delivered, then the widget paints at once (no waiting for the platform's
// next frame, which would add the same pacing delay to every figure).
qint64 paintedNow(QWidget* w) {
    QCoreApplication::processEvents();
    if (w)
        w->repaint();
    return nowNs();
}

class JaNee : public Dialogs {
  public:
    std::vector<bool> answers;
    size_t next = 0;
    bool jaNee(QWidget*, const QString&, const QString&) override {
        return next < answers.size() && answers[next++];
    }
    void ok(QWidget*, const QString&, const QString&) override {}
};

// The floor: a minimal Widgets window with one line of text.
struct Floor : QWidget {
    Floor() {
        auto* l = new QLabel(QStringLiteral("Sonorijn"), this);
        l->move(20, 20);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

// Notes the end of the first paint of any window.
struct FirstPaint : QObject {
    qint64 at = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!at && e->type() == QEvent::Paint && o->isWidgetType()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!at)
                        at = nowNs();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

int child(const QString& kind, int argc, char** argv) {
    const qint64 start = qEnvironmentVariableIsSet("BENCH_T0") ? qgetenv("BENCH_T0").toLongLong() : nowNs();
    QApplication app(argc, argv);
    // Clicks at machine speed, each one taken.
    ScreenHost::instance().setKlok(ScreenHost::vlotteKlok());
    FirstPaint fp;
    app.installEventFilter(&fp);
    if (kind == QLatin1String("rss")) {
        // The real start-up: the splash's own 3 s, then Verder; the soundfont has
        // loaded in the background meanwhile.
        programma::start();
        QElapsedTimer t;
        t.start();
        auto& host = ScreenHost::instance();
        while (!host.current(ScreenId::frmInleiding) && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (QWidget* inl = host.current(ScreenId::frmInleiding))
            QTest::mouseClick(inl->findChild<QAbstractButton*>(QStringLiteral("cmdEinde")), Qt::LeftButton);
        while (t.elapsed() < 6000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::printf("0 %.1f\n", rssMb());
        return 0;
    }
    if (kind == QLatin1String("floor")) {
        auto* w = new Floor;
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        w->resize(800, 600);
        w->show();
    } else {
        programma::start();
    }
    QElapsedTimer guard;
    guard.start();
    while (!fp.at && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::printf("%.2f %.1f\n", (fp.at - start) / 1e6, rssMb());
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString g_self;

std::pair<double, double> runChild(const QString& kind) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BENCH_T0"), QString::number(nowNs()));
    p.setProcessEnvironment(env);
    p.start(g_self, {QStringLiteral("--kind=") + kind});
    p.waitForFinished(20000);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--kind="))
            return child(QString::fromLatin1(argv[i] + 7), argc, argv);

    g_self = QString::fromLocal8Bit(argv[0]);
    const int runs = 15;
    std::vector<double> app, floor, appRss, floorRss;
    for (int i = 0; i < runs; ++i) {
        auto a = runChild(QStringLiteral("app"));
        auto f = runChild(QStringLiteral("floor"));
        app.push_back(a.first);
        floor.push_back(f.first);
        floorRss.push_back(f.second);
    }

    QApplication qapp(argc, argv);
    paths::vindInhoud();
    JaNee dlg;
    setDialogs(&dlg);
    auto& host = ScreenHost::instance();
    std::vector<double> splashToIntro, introToStart, stopToEnd, floorSwitch;
    double startRss = 0;
    for (int i = 0; i < 30; ++i) {
        host.reset();
        shared() = SharedState{};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.open(ScreenId::frmIntro);
        paintedNow(host.current(ScreenId::frmIntro));
        qint64 t0 = nowNs();
        QMetaObject::invokeMethod(
            host.current(ScreenId::frmIntro)->findChild<QTimer*>(QStringLiteral("Timer1")), "timeout");
        splashToIntro.push_back((paintedNow(host.current(ScreenId::frmInleiding)) - t0) / 1e6);

        auto* verder =
            host.current(ScreenId::frmInleiding)->findChild<QAbstractButton*>(QStringLiteral("cmdEinde"));
        t0 = nowNs();
        QTest::mouseClick(verder, Qt::LeftButton);
        introToStart.push_back((paintedNow(host.current(ScreenId::frmStart)) - t0) / 1e6);
        if (i == 0)
            startRss = rssMb();
        appRss.push_back(0);

        dlg.answers = {true, false};
        dlg.next = 0;
        auto* stop =
            host.current(ScreenId::frmStart)->findChild<QAbstractButton*>(QStringLiteral("cmdEinde"));
        t0 = nowNs();
        QTest::mouseClick(stop, Qt::LeftButton);
        stopToEnd.push_back((paintedNow(host.current(ScreenId::frmEinde)) - t0) / 1e6);

        // Floor: showing a new minimal window.
        t0 = nowNs();
        auto* w = new Floor;
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        w->resize(800, 600);
        w->show();
        floorSwitch.push_back((paintedNow(w) - t0) / 1e6);
        delete w;
    }
    host.reset();

    std::printf("Sonorijn start-up and screen switches (median; offscreen platform;\n"
                "switches: click to the new screen fully painted, without waiting for the next frame)\n");
    std::printf("%-38s %10s %10s %8s\n", "figure", "program", "floor", "ratio");
    std::printf("%-38s %8.1f ms %8.1f ms %7.2fx\n", "process start to splash painted", median(app),
                median(floor), median(app) / median(floor));
    std::printf("%-38s %8.2f ms %8.2f ms\n", "splash tick to introduction painted", median(splashToIntro),
                median(floorSwitch));
    std::printf("%-38s %8.2f ms %8.2f ms\n", "Verder to start screen painted", median(introToStart),
                median(floorSwitch));
    std::printf("%-38s %8.2f ms %8.2f ms\n", "Stoppen (Ja, Nee) to end screen painted", median(stopToEnd),
                median(floorSwitch));
    const double realRss = runChild(QStringLiteral("rss")).second;
    std::printf("%-38s %8.1f MB %8.1f MB\n", "resident memory at the start screen", realRss,
                median(floorRss));
    std::printf("%-38s %8.1f MB\n", "  of which before the soundfont loaded", startRss);
    const bool ok = median(app) <= 1.5 * median(floor) && median(splashToIntro) < 16 &&
                    median(introToStart) < 16 && median(stopToEnd) < 16;
    std::printf("targets (start-up <= 1.5x floor, switches < 16 ms): %s\n", ok ? "met" : "NOT met");
    return 0;
}
