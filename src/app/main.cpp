// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opdrachtregel.h"
#include "app/programma.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    // --help, --version and --controleer need no display.
    if (const int klaar = opdrachtregel::voerUit(argc, argv); klaar >= 0)
        return klaar;
    QApplication app(argc, argv);
    programma::start();
    return app.exec();
}
