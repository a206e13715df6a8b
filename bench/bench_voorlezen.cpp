// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: F2 on a question of frmKwis2 to the first sample of the voice
// in the output, with the real speech module and the Dutch voice. Prints the
// median and the worst of 40 requests, each after a random pause, as a child
// would press F2.
//
// Run from the content folder: cd content && ../build/bench/bench_voorlezen
#include "app/screenhost.h"
#include "app/voorlezen.h"
#include "benchkit.h"
#include "sound/audiooutput.h"
#include "sound/laden.h"
#include "sound/muziek.h"
#include <QApplication>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

int main(int argc, char** argv) {
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, 1920, 1080, true);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchkit::StilleDialogs stil;
    setDialogs(&stil);
    geluid::gebruik(sonorijn_maak_geluid); // the output measured here is this program's own
    muziek::initialise();
    voorlezen::start();
    for (int i = 0; i < 400 && !voorlezen::beschikbaar() && voorlezen::waaromNiet().isEmpty(); ++i)
        QThread::msleep(10);
    if (!voorlezen::beschikbaar()) {
        std::printf("voorlezen: niet beschikbaar: %s\n", qPrintable(voorlezen::waaromNiet()));
        return 1;
    }
    sound::AudioOutput::instance().waitIdle(10000);
    Screen* s = ScreenHost::instance().open(ScreenId::frmKwis2);
    QApplication::processEvents();

    std::mt19937 kans(7);
    std::vector<double> ms;
    int gemist = 0;
    for (int i = 0; i < 40; ++i) {
        // Let the output fall asleep now and then, as it does between requests.
        QThread::msleep(std::uniform_int_distribution<int>(5, i % 8 == 0 ? 400 : 60)(kans));
        const qint64 t0 = benchkit::nowNs();
        s->leesVoor(); // what F2 and the speaker button run
        double eerste = -1;
        while (benchkit::nowNs() - t0 < 2'000'000'000LL) {
            QApplication::processEvents();
            eerste = voorlezen::eersteKlankMs();
            if (eerste >= 0)
                break;
            QThread::usleep(200);
        }
        if (eerste < 0)
            ++gemist;
        else
            ms.push_back(eerste);
        QThread::msleep(std::uniform_int_distribution<int>(50, 300)(kans));
        s->leesVoor(); // stops
    }
    std::sort(ms.begin(), ms.end());
    const double mediaan = ms.empty() ? 0 : ms[ms.size() / 2];
    const double slechtste = ms.empty() ? 0 : ms.back();
    std::printf(
        "voorlezen: F2 tot eerste klank: mediaan %.1f ms, slechtste %.1f ms (%zu keer, %d zonder klank)\n",
        mediaan, slechtste, ms.size(), gemist);
    ScreenHost::instance().reset();
    return gemist == 0 ? 0 : 1;
}
