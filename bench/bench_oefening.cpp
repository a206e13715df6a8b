// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise cycle on frmKwis2 at 1920 × 1080: answer click to feedback
// painted, and VOLGENDE to the next item painted (the dirty parts, as the program paints), beside the floor
// (a minimal full-screen widget asked to paint once). Prints medians in milliseconds.
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/widgets.h"
#include "benchkit.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using benchkit::klikOp;
using benchkit::median;
using benchkit::nowNs;

benchkit::Verfteller g_verf;

// Pending events delivered: the dirty parts of the window are painted, as the
// program would paint them.
void paint(QWidget*) {
    QCoreApplication::processEvents();
}

// The whole window painted again, for comparison.
void paintAll(QWidget* w) {
    QCoreApplication::processEvents();
    w->repaint();
}

struct Floor : QWidget {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, 1920, 1080, true);
    QApplication app(argc, argv);
    if (!paths::vindInhoud()) {
        std::fprintf(stderr, "geen map met Data gevonden\n");
        return 1;
    }
    app.installEventFilter(&g_verf);
    benchkit::StilleDialogs stil;
    setDialogs(&stil);

    constexpr int kRondes = 30;
    std::vector<double> floor, antwoord, volgende, antwoordAlles, volgendeAlles;
    int zonderVerf = 0;

    Floor f;
    f.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    f.setGeometry(0, 0, 1920, 1080);
    f.show();
    paint(&f);
    for (int i = 0; i < kRondes * 10; ++i) {
        const qint64 t0 = nowNs();
        f.update();
        paint(&f);
        floor.push_back((nowNs() - t0) / 1e6);
    }
    f.hide();

    auto& host = ScreenHost::instance();
    Screen* s = host.open(ScreenId::frmKwis2);
    if (!s) {
        std::fprintf(stderr, "frmKwis2 bestaat niet in deze build\n");
        return 1;
    }
    paint(s);
    auto* volgendeKnop = s->findChild<QPushButton*>(QStringLiteral("cmdVolgende"));
    auto* nogEens = s->findChild<QPushButton*>(QStringLiteral("cmdNogEens"));
    for (int r = 0; r < kRondes; ++r) {
        for (int k = 1; k <= 10; ++k) {
            auto* vak = s->findChild<Caption*>(QStringLiteral("lblAntwoord%1").arg(k % 3 + 1));
            const bool alles = r % 2 == 1; // every other round: the whole window
            int verf = g_verf.n;
            qint64 t0 = nowNs();
            klikOp(vak);
            alles ? paintAll(s) : paint(s);
            (alles ? antwoordAlles : antwoord).push_back((nowNs() - t0) / 1e6);
            zonderVerf += g_verf.n == verf;

            verf = g_verf.n;
            t0 = nowNs();
            volgendeKnop->click();
            alles ? paintAll(s) : paint(s);
            if (k < 10)
                (alles ? volgendeAlles : volgende).push_back((nowNs() - t0) / 1e6);
            zonderVerf += g_verf.n == verf;
        }
        nogEens->click();
        paint(s);
    }

    if (zonderVerf)
        std::printf("warning: %d steps painted nothing\n", zonderVerf);
    std::printf("floor (minimal widget, 1920x1080 repaint): median %.3f ms (n=%zu)\n", median(floor),
                floor.size());
    std::printf("answer click -> feedback painted:        median %.3f ms (n=%zu)\n", median(antwoord),
                antwoord.size());
    std::printf("VOLGENDE -> next item painted:           median %.3f ms (n=%zu)\n", median(volgende),
                volgende.size());
    std::printf("  the same, whole window repainted:      answer %.3f ms, VOLGENDE %.3f ms\n",
                median(antwoordAlles), median(volgendeAlles));
    return 0;
}
