// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk through the whole program (tests/support/zwerver.h): the
// steps and input events it makes per second, the screens it reached, and the
// first broken rule with its seed, step and last actions; and the resident
// memory after 1,000, 10,000 and 100,000 input events, which should stay close
// (within 10 MiB from 1,000 to 10,000): at rest on the screen in front then,
// after a pause (it depends on that screen: its pictures, and the instruments
// of a listening series under way are some 20 MB), and with the program ended
// there and started again, after a pause, where every round is alike: that
// figure is held to the target; with what the heap holds: in use, free within
// it (resident or given back), and mapped apart.
//   cd content && ../build/bench/bench_zwerver [zaad] [stappen] [BxH]
// defaults: 1, 30000, 800x600 (about 3,000 steps make 10,000 events).
// The heap is the program's own, as on a display: the offscreen platform's
// habit of keeping paint-buffer-sized blocks is switched off (see
// ScreenHost::setVerfbuffersInHeap). Every 300 steps the child sits still for
// a moment (reads, listens), as children do, so that what the program does
// when left alone happens here too; those pauses are not in the rates.
#include "app/screen.h"
#include "app/screenhost.h"
#include "benchkit.h"
#include "zwerver.h"
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {
// Resident memory in MiB: the second field of /proc/self/statm, in pages.
double residentMiB() {
    long pagina = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pagina, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the process holds: resident, and the heap's blocks in use, free
// within it (resident or given back) and mapped apart.
struct Meting {
    double resident = 0, inGebruik = 0, vrij = 0, apart = 0;
};

Meting meet() {
    const struct mallinfo2 m = mallinfo2();
    const double mib = 1024.0 * 1024.0;
    return {residentMiB(), double(m.uordblks) / mib, double(m.fordblks) / mib, double(m.hblkhd) / mib};
}

// A child who sits still for a moment (reads, listens): the program gets no
// input, and what it does when left alone happens (its event loop runs).
// Returns how long it took.
qint64 pauze() {
    const qint64 t0 = benchkit::nowNs();
    QEventLoop stil;
    QTimer::singleShot(1500, &stil, &QEventLoop::quit);
    stil.exec();
    return benchkit::nowNs() - t0;
}

// The memory at a number of input events: at rest on whatever screen is in
// front then; and where every round is alike, when the program has been
// ended there and started again (the round's screens gone), after a pause.
struct Punt {
    qint64 gebeurtenissen;
    Meting bezig, opnieuw;
    QString scherm; // in front at the first measurement
};

void druk(const Punt& p) {
    std::printf(
        "na %6lld: %.1f MiB op %s, opnieuw gestart %.1f MiB; heap daar %.1f in gebruik, %.1f vrij, %.1f "
        "apart gemapt; opnieuw gestart %.1f, %.1f, %.1f\n",
        p.gebeurtenissen, p.bezig.resident, qPrintable(p.scherm), p.opnieuw.resident, p.bezig.inGebruik,
        p.bezig.vrij, p.bezig.apart, p.opnieuw.inGebruik, p.opnieuw.vrij, p.opnieuw.apart);
}
} // namespace

int main(int argc, char* argv[]) {
    // Headless and silent unless the caller chose otherwise.
    QTemporaryFile scherm;
    const QList<QByteArray> maat = (argc > 3 ? QByteArray(argv[3]) : QByteArray("800x600")).split('x');
    benchkit::offscreenScherm(scherm, maat.value(0).toInt(), maat.value(1).toInt(), true);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const quint32 zaad = argc > 1 ? QByteArray(argv[1]).toUInt() : 1;
    const int stappen = argc > 2 ? QByteArray(argv[2]).toInt() : 30000;

    const qint64 begin = benchkit::nowNs();
    ScreenHost::instance().setVerfbuffersInHeap(false);
    Zwerver z(zaad);
    bool goed = true;
    std::vector<Punt> punten{{1000, {}, {}, {}}, {10000, {}, {}, {}}, {100000, {}, {}, {}}};
    qint64 gepauzeerd = 0;
    for (int i = 0; i < stappen && goed; ++i) {
        if (i > 0 && i % 300 == 0)
            gepauzeerd += pauze();
        goed = z.loop(1);
        for (Punt& p : punten) {
            if (!goed || p.bezig.resident || z.gebeurtenissen() < p.gebeurtenissen)
                continue;
            const Screen* voor = ScreenHost::instance().opZicht();
            p.scherm = voor ? voor->objectName() : QStringLiteral("(geen)");
            gepauzeerd += pauze();
            p.bezig = meet();
            goed = z.herstart();
            gepauzeerd += pauze();
            p.opnieuw = meet();
        }
    }
    const double s = double(benchkit::nowNs() - begin - gepauzeerd) / 1e9;

    std::printf("zwerver: zaad %u, %d stappen in %.1f s (en %.0f s pauze): %.0f stappen/s, %.0f "
                "invoergebeurtenissen/s\n",
                zaad, z.stappen(), s, double(gepauzeerd) / 1e9, z.stappen() / s,
                double(z.gebeurtenissen()) / s);
    std::printf("schermen bereikt: %d van %d%s%s\n", int(z.bereikt().size()), kScreenCount,
                z.nietBereikt().isEmpty() ? "" : ", niet: ", qPrintable(z.nietBereikt().join(u' ')));
    std::printf("het programma eindigde %d keer; %d berichten beantwoord\n", z.rondes(), z.berichten());
    for (const Punt& p : punten)
        if (p.opnieuw.resident)
            druk(p);
    const Punt &a = punten[0], &b = punten[1], &c = punten[2];
    if (b.opnieuw.resident) {
        const double groei = b.opnieuw.resident - a.opnieuw.resident;
        std::printf("geheugen: %.1f MiB na 1000 invoergebeurtenissen, %.1f MiB na 10000 (%+.1f MiB, elk op "
                    "zijn scherm); na een herstart %.1f en %.1f MiB (%+.1f MiB)\n",
                    a.bezig.resident, b.bezig.resident, b.bezig.resident - a.bezig.resident,
                    a.opnieuw.resident, b.opnieuw.resident, groei);
        std::printf(
            "doel: na 10000 binnen 10 MiB van na 1000, in dezelfde toestand (na een herstart): %+.1f MiB, "
            "%s\n",
            groei, groei <= 10.0 ? "gehaald" : "NIET gehaald");
    }
    if (c.opnieuw.resident)
        std::printf(
            "geheugen: %.1f MiB na 100000 (%+.1f MiB na 10000); na een herstart %.1f MiB (%+.1f MiB)\n",
            c.bezig.resident, c.bezig.resident - b.bezig.resident, c.opnieuw.resident,
            c.opnieuw.resident - b.opnieuw.resident);
    if (!goed) {
        std::printf("FOUT %s", qPrintable(z.rapport()));
        return 1;
    }
    return 0;
}
