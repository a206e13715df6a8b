// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up figures: a minimal Qt Widgets window of the splash's
// size with one line of text, linked against Qt Widgets only. Prints one line
// once it has painted, and stays until it is stopped.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <cstdio>

namespace {
struct Venster : QWidget {
    bool gemeld = false;
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::lightGray);
        if (gemeld)
            return;
        gemeld = true;
        // Queued: the paint and its children's paints are done by then.
        QMetaObject::invokeMethod(
            this,
            [] {
                std::printf("venster getoond\n");
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Venster w;
    auto* l = new QLabel(QStringLiteral("Sonorijn"), &w);
    l->move(20, 20);
    w.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    w.resize(510, 420);
    w.show();
    return app.exec();
}
