#include "app/programma.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    programma::start();
    return app.exec();
}
