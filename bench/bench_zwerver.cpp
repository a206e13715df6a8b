// A long random walk through the whole program (tests/support/zwerver.h): the
// steps and input events it makes per second, the screens it reached, and the
// first broken rule with its seed, step and last actions.
//   cd content && ../build/bench/bench_zwerver [zaad] [stappen]    defaults: 1, 30000
#include "zwerver.h"
#include "benchkit.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Headless and silent unless the caller chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const quint32 zaad = argc > 1 ? QByteArray(argv[1]).toUInt() : 1;
    const int stappen = argc > 2 ? QByteArray(argv[2]).toInt() : 30000;

    const qint64 begin = benchkit::nowNs();
    Zwerver z(zaad);
    const bool goed = z.loop(stappen);
    const double s = double(benchkit::nowNs() - begin) / 1e9;

    std::printf("zwerver: zaad %u, %d stappen in %.1f s: %.0f stappen/s, %.0f invoergebeurtenissen/s\n", zaad,
                z.stappen(), s, z.stappen() / s, double(z.gebeurtenissen()) / s);
    std::printf("schermen bereikt: %d van %d%s%s\n", int(z.bereikt().size()), kScreenCount,
                z.nietBereikt().isEmpty() ? "" : ", niet: ", qPrintable(z.nietBereikt().join(u' ')));
    std::printf("het programma eindigde %d keer; %d berichten beantwoord\n", z.rondes(), z.berichten());
    if (!goed) {
        std::printf("FOUT %s", qPrintable(z.rapport()));
        return 1;
    }
    return 0;
}
