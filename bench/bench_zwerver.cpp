// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk through the whole program (tests/support/zwerver.h): the
// steps and input events it makes per second, the screens it reached, and the
// first broken rule with its seed, step and last actions; and the resident
// memory after 1,000, 10,000 and 100,000 input events, which should stay close,
// with what the heap holds then: in use, free but kept, and mapped apart.
//   cd content && ../build/bench/bench_zwerver [zaad] [stappen] [BxH]
// defaults: 1, 30000, 800x600 (about 3,000 steps make 10,000 events).
// The heap is the program's own, as on a display: the offscreen platform's
// habit of keeping paint-buffer-sized blocks is switched off (see
// ScreenHost::setVerfbuffersInHeap).
#include "app/screenhost.h"
#include "benchkit.h"
#include "zwerver.h"
#include <QApplication>
#include <QTemporaryFile>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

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

struct Meting {
    double resident = 0, inGebruik = 0, vrij = 0, apart = 0;
};

Meting meet() {
    const struct mallinfo2 m = mallinfo2();
    const double mib = 1024.0 * 1024.0;
    return {residentMiB(), double(m.uordblks) / mib, double(m.fordblks) / mib, double(m.hblkhd) / mib};
}

QString heap(const Meting& m) {
    return QString::asprintf("heap: %.1f in gebruik, %.1f vrij maar vastgehouden, %.1f apart gemapt",
                                m.inGebruik, m.vrij, m.apart);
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
    Meting na1000, na10000, na100000;
    for (int i = 0; i < stappen && goed; ++i) {
        goed = z.loop(1);
        if (!na1000.resident && z.gebeurtenissen() >= 1000)
            na1000 = meet();
        if (!na10000.resident && z.gebeurtenissen() >= 10000)
            na10000 = meet();
        if (!na100000.resident && z.gebeurtenissen() >= 100000)
            na100000 = meet();
    }
    const double s = double(benchkit::nowNs() - begin) / 1e9;

    std::printf("zwerver: zaad %u, %d stappen in %.1f s: %.0f stappen/s, %.0f invoergebeurtenissen/s\n", zaad,
                z.stappen(), s, z.stappen() / s, double(z.gebeurtenissen()) / s);
    std::printf("schermen bereikt: %d van %d%s%s\n", int(z.bereikt().size()), kScreenCount,
                z.nietBereikt().isEmpty() ? "" : ", niet: ", qPrintable(z.nietBereikt().join(u' ')));
    std::printf("het programma eindigde %d keer; %d berichten beantwoord\n", z.rondes(), z.berichten());
    if (na1000.resident > 0)
        std::printf("na 1000:   %s\n", qPrintable(heap(na1000)));
    if (na10000.resident > 0) {
        std::printf("na 10000:  %s\n", qPrintable(heap(na10000)));
        std::printf("geheugen: %.1f MiB na 1000 invoergebeurtenissen, %.1f MiB na 10000 (%+.1f MiB)\n",
                    na1000.resident, na10000.resident, na10000.resident - na1000.resident);
    }
    if (na100000.resident > 0) {
        std::printf("na 100000: %s\n", qPrintable(heap(na100000)));
        std::printf("geheugen: %.1f MiB na 100000 (%+.1f MiB na 10000)\n", na100000.resident,
                    na100000.resident - na10000.resident);
    }
    if (!goed) {
        std::printf("FOUT %s", qPrintable(z.rapport()));
        return 1;
    }
    return 0;
}
