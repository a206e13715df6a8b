// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly the drag follows the hand on frmKwis7: from a pointer movement
// (through the platform's own event path) to the finished repaint, beside the
// same measurement on a bare window that only draws a dashed frame.
//   bench_sleep              both 800x600 and 1920x1080
//   bench_sleep 1920x1080    one display size
#include "app/screenhost.h"
#include "app/widgets.h"
#include "benchkit.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

int tijd = 0;
void muis(QWidget* w, QEvent::Type type, const QPointF& p, Qt::MouseButtons knoppen, Qt::MouseButton knop) {
    qt_handleMouseEvent(w->windowHandle(), p, w->mapToGlobal(p), knoppen, knop, type, Qt::NoModifier,
                        tijd += 16);
}

class Tellers : public QObject {
  public:
    int verven = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++verven;
        return false;
    }
};

// The floor: a window that follows the pointer with a dashed frame, nothing else.
class Kaal : public QWidget {
  public:
    QRect kader{0, 0, 270, 61};

  protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        QRect nieuw = kader;
        nieuw.moveCenter(e->position().toPoint());
        update(ring(kader) + ring(nieuw));
        kader = nieuw;
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(0xC0, 0xFF, 0xC0));
        QPen pen(Qt::black, 3, Qt::DashLine);
        p.setPen(pen);
        p.drawRect(QRectF(kader).adjusted(1.5, 1.5, -1.5, -1.5));
    }

  private:
    static QRegion ring(const QRect& r) {
        return QRegion(r.adjusted(-1, -1, 1, 1)) - QRegion(r.adjusted(4, 4, -4, -4));
    }
};

struct Cijfers {
    double mediaan = 0, p99 = 0, slechtste = 0;
    int verven = 0, n = 0;
};

Cijfers samenvatten(std::vector<double> ms, int verven) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), verven, int(ms.size())};
}

// A zigzag over the area between the columns (design units), never over a definition.
std::vector<QPointF> pad() {
    std::vector<QPointF> p;
    for (int i = 0; i < 600; ++i) {
        const double t = i % 100 / 100.0;
        const bool terug = (i / 100) % 2;
        p.emplace_back(200 + 320 * (terug ? 1 - t : t), 130 + 330 * (i % 37) / 37.0);
    }
    return p;
}

Cijfers meetKaal(const QSize& maat) {
    Kaal w;
    w.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    w.setGeometry(QRect(QPoint(0, 0), maat));
    w.show();
    QCoreApplication::processEvents();
    Tellers t;
    w.installEventFilter(&t);
    const double s = std::min(maat.width() / 800.0, maat.height() / 600.0);
    muis(&w, QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
    std::vector<double> ms;
    QElapsedTimer klok;
    for (const QPointF& d : pad()) {
        klok.start();
        muis(&w, QEvent::MouseMove, d * s, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }
    muis(&w, QEvent::MouseButtonRelease, pad().back() * s, Qt::NoButton, Qt::LeftButton);
    return samenvatten(ms, t.verven);
}

struct Sleep {
    Cijfers volgen, oordelen;
};

Sleep meetScherm() {
    auto& host = ScreenHost::instance();
    Screen* k7 = host.open(ScreenId::frmKwis7);
    if (!k7) {
        std::fprintf(stderr, "frmKwis7 ontbreekt\n");
        std::exit(1);
    }
    QCoreApplication::processEvents();
    auto* omtrek = k7->findChild<QWidget*>(QStringLiteral("omtrek"));
    Tellers t;
    omtrek->installEventFilter(&t);
    auto midden = [&](const QString& naam) {
        return dynamic_cast<Scaled*>(k7->findChild<QWidget*>(naam))->designRect().center();
    };
    auto op = [&](const QPointF& ontwerp) { return k7->toWidget(ontwerp); };

    // Following the pointer: one long drag of term 1 over the picture.
    Sleep uit;
    std::vector<double> ms;
    QElapsedTimer klok;
    muis(k7, QEvent::MouseButtonPress, op(midden(QStringLiteral("lbl1"))), Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& d : pad()) {
        klok.start();
        muis(k7, QEvent::MouseMove, op(d), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }
    muis(k7, QEvent::MouseButtonRelease, op(pad().back()), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("BENCH_DETAIL")) {
        for (size_t i = 0; i < ms.size(); ++i)
            if (ms[i] > 3)
                std::printf("    move %zu: %.3f ms\n", i, ms[i]);
    }
    uit.volgen = samenvatten(ms, t.verven);

    // Moves that judge: entering a definition and leaving it, ten times each.
    ms.clear();
    for (int n = 1; n <= 10; ++n) {
        const QPointF doel = midden(QStringLiteral("lbl%1A").arg(n));
        muis(k7, QEvent::MouseButtonPress, op(midden(QStringLiteral("lbl%1").arg(n))), Qt::LeftButton,
             Qt::LeftButton);
        QCoreApplication::processEvents();
        for (const QPointF& d : {doel, doel + QPointF(3, 2)}) {
            klok.start();
            muis(k7, QEvent::MouseMove, op(d), Qt::LeftButton, Qt::NoButton);
            QCoreApplication::processEvents();
            ms.push_back(klok.nsecsElapsed() / 1e6);
        }
        muis(k7, QEvent::MouseButtonRelease, op(doel + QPointF(3, 2)), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    uit.oordelen = samenvatten(ms, 0);
    const QString score = k7->findChild<Caption*>(QStringLiteral("lblScore"))->text() + " op " +
                          k7->findChild<Caption*>(QStringLiteral("lblMaxScore"))->text();
    std::printf("  (after ten placements the score reads %s)\n", qPrintable(score));
    host.close(k7);
    return uit;
}

int meetEen(int argc, char** argv, const QString& maatTekst) {
    const QStringList m = maatTekst.split(u'x');
    const QSize maat(m.value(0).toInt(), m.value(1).toInt());
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, maat.width(), maat.height());
    QApplication app(argc, argv);
    QApplication::setFont(arial(pointsToPixels(9.75)));

    // Warm up both once (fonts, glyph caches, the SVG), then measure.
    meetKaal(maat);
    meetScherm();
    const Cijfers kaal = meetKaal(maat);
    const Sleep sleep = meetScherm();

    std::printf("display %dx%d, pointer move to finished repaint (ms):\n", maat.width(), maat.height());
    std::printf("  floor, bare window with a dashed frame   median %6.3f  p99 %6.3f  worst %6.3f  (%d moves, "
                "%d paints)\n",
                kaal.mediaan, kaal.p99, kaal.slechtste, kaal.n, kaal.verven);
    std::printf("  frmKwis7, outline following the pointer  median %6.3f  p99 %6.3f  worst %6.3f  (%d moves, "
                "%d paints)\n",
                sleep.volgen.mediaan, sleep.volgen.p99, sleep.volgen.slechtste, sleep.volgen.n,
                sleep.volgen.verven);
    std::printf(
        "  frmKwis7, moves that judge a placement   median %6.3f  p99 %6.3f  worst %6.3f  (%d moves)\n",
        sleep.oordelen.mediaan, sleep.oordelen.p99, sleep.oordelen.slechtste, sleep.oordelen.n);
    std::printf("  target: median under 8 ms -> %s\n", sleep.volgen.mediaan < 8 ? "met" : "NOT MET");
    return sleep.volgen.mediaan < 8 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return meetEen(argc, argv, QString::fromLocal8Bit(argv[1]));
    int rc = 0;
    for (const char* maat : {"800x600", "1920x1080"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(maat)});
        p.waitForFinished(-1);
        rc |= p.exitCode();
    }
    return rc;
}
