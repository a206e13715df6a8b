// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opdrachtregel.h"
#include "app/programma.h"
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <future>

int main(int argc, char* argv[]) {
    // --help, --version and --controleer need no display.
    if (const int klaar = opdrachtregel::voerUit(argc, argv); klaar >= 0)
        return klaar;
    // Fontconfig reads its configuration and font caches (8-11 ms) on the
    // second core while Qt starts; the splash's first text needs them.
    auto fontconfig = std::async(std::launch::async, [] { FcInit(); });
    QApplication app(argc, argv);
    // Loaded once: Qt would otherwise load it a second time beside it.
    fontconfig.wait();
    programma::start();
    return app.exec();
}
