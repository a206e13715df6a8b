// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk through the whole program (tests/support/zwerver.h): the
// steps and input events it makes per second, the screens it reached, and the
// first broken rule with its seed, step and last actions; and the resident
// memory after 1,000, 10,000 and 100,000 input events, which should stay close.
//   cd content && ../build/bench/bench_zwerver [zaad] [stappen]    defaults: 1, 30000
#include "benchkit.h"
#include "zwerver.h"
#include <QApplication>
#include <cstdio>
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
} // namespace

int main(int argc, char* argv[]) {
    // Headless and silent unless the caller chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const quint32 zaad = argc > 1 ? QByteArray(argv[1]).toUInt() : 1;
    const int stappen = argc > 2 ? QByteArray(argv[2]).toInt() : 30000;

    const qint64 begin = benchkit::nowNs();
    Zwerver z(zaad);
    bool goed = true;
    double na1000 = 0, na10000 = 0, na100000 = 0;
    for (int i = 0; i < stappen && goed; ++i) {
        goed = z.loop(1);
        if (!na1000 && z.gebeurtenissen() >= 1000)
            na1000 = residentMiB();
        if (!na10000 && z.gebeurtenissen() >= 10000)
            na10000 = residentMiB();
        if (!na100000 && z.gebeurtenissen() >= 100000)
            na100000 = residentMiB();
    }
    const double s = double(benchkit::nowNs() - begin) / 1e9;

    std::printf("zwerver: zaad %u, %d stappen in %.1f s: %.0f stappen/s, %.0f invoergebeurtenissen/s\n", zaad,
                z.stappen(), s, z.stappen() / s, double(z.gebeurtenissen()) / s);
    std::printf("schermen bereikt: %d van %d%s%s\n", int(z.bereikt().size()), kScreenCount,
                z.nietBereikt().isEmpty() ? "" : ", niet: ", qPrintable(z.nietBereikt().join(u' ')));
    std::printf("het programma eindigde %d keer; %d berichten beantwoord\n", z.rondes(), z.berichten());
    if (na10000 > 0)
        std::printf("geheugen: %.1f MiB na 1000 invoergebeurtenissen, %.1f MiB na 10000 (%+.1f MiB)\n",
                    na1000, na10000, na10000 - na1000);
    if (na100000 > 0)
        std::printf("geheugen: %.1f MiB na 100000 (%+.1f MiB na 10000)\n", na100000, na100000 - na10000);
    if (!goed) {
        std::printf("FOUT %s", qPrintable(z.rapport()));
        return 1;
    }
    return 0;
}
