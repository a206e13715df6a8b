// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the glossary's list follows the typing: from a typed letter to the
// list scrolled and repainted, at the shipped list (or 650 generated words)
// and at 100,000 generated words. Targets: median under 5 ms and under 16 ms.
#include "app/dialogs.h"
#include "app/paths.h"
#include "app/screenhost.h"
#include "benchkit.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

using benchkit::StilleDialogs;

// Random words in random order, so nothing can rely on sorting.
QByteArray maakLijst(int aantal, quint32 zaad) {
    QRandomGenerator rnd(zaad);
    QByteArray b;
    b.reserve(aantal * 90);
    for (int i = 0; i < aantal; ++i) {
        const int lengte = 4 + int(rnd.bounded(11));
        for (int k = 0; k < lengte; ++k)
            b += char('a' + rnd.bounded(26));
        b += "|een betekenis van een woord, lang genoeg om op een gewone uitleg te lijken.\r\n";
    }
    return b;
}

struct Meting {
    double mediaan, p95, max;
    int fout; // keystrokes after which the first match was not on top
};

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

Meting meet(const QByteArray& inhoud, const char* naam, double doel) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    QFile f(dir.path() + QStringLiteral("/Data/Lijst.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(inhoud);
    f.close();
    const QString oud = QDir::currentPath();
    QDir::setCurrent(dir.path());

    auto& host = ScreenHost::instance();
    QElapsedTimer laad;
    laad.start();
    Screen* s = host.open(ScreenId::frmLijst);
    QCoreApplication::processEvents();
    const double laadMs = ms(laad.nsecsElapsed());
    auto* zoek = s->findChild<QLineEdit*>(QStringLiteral("cboZoek"));
    auto* lijst = s->findChild<QListView*>(QStringLiteral("lstZoek"));
    const int n = lijst->model()->rowCount();
    QStringList woorden;
    for (int i = 0; i < n; ++i)
        woorden << lijst->model()->index(i, 0).data().toString().toLower();

    QRandomGenerator rnd(7);
    std::vector<qint64> tijden;
    int fout = 0;
    for (int proef = 0; proef < 150; ++proef) {
        zoek->clear();
        QCoreApplication::processEvents();
        // Mostly the beginning of a real word; every fifth try a text no word begins with.
        QString doelTekst = woorden.at(int(rnd.bounded(n))).left(4);
        if (proef % 5 == 4)
            doelTekst = doelTekst.left(2) + QStringLiteral("#");
        QString getypt;
        for (const QChar c : doelTekst) {
            getypt += c;
            QKeyEvent druk(QEvent::KeyPress,
                           c.isLetter() ? Qt::Key_A + (c.unicode() - 'a') : Qt::Key_NumberSign,
                           Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, druk.key(), Qt::NoModifier, QString(c));
            QElapsedTimer t;
            t.start();
            QApplication::sendEvent(zoek, &druk);
            QApplication::sendEvent(zoek, &los);
            QCoreApplication::processEvents(); // the repaint of the scrolled list
            tijden.push_back(t.nsecsElapsed());

            int verwacht = 0;
            for (int i = 0; i < n; ++i)
                if (woorden.at(i).startsWith(getypt)) {
                    verwacht = i;
                    break;
                }
            const int boven = lijst->indexAt(QPoint(2, 2)).row();
            // Near the end the list cannot scroll further: then the match need only be in view.
            const bool bijHetEinde = boven < verwacht && lijst->verticalScrollBar()->value() ==
                                                             lijst->verticalScrollBar()->maximum();
            if (boven != verwacht && !bijHetEinde)
                ++fout;
        }
    }
    host.close(s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(oud);

    std::sort(tijden.begin(), tijden.end());
    const Meting m{ms(tijden[tijden.size() / 2]), ms(tijden[tijden.size() * 95 / 100]), ms(tijden.back()),
                   fout};
    std::printf(
        "%-28s %7d woorden  openen %7.1f ms  letter→lijst: mediaan %6.3f ms  p95 %6.3f ms  max %6.3f ms  "
        "(%zu letters, doel < %.0f ms: %s)%s\n",
        naam, n, laadMs, m.mediaan, m.p95, m.max, tijden.size(), doel,
        m.mediaan < doel ? "gehaald" : "NIET gehaald",
        fout ? qPrintable(QStringLiteral("  FOUT bovenaan: %1").arg(fout)) : "");
    return m;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StilleDialogs stil;
    setDialogs(&stil);

    // The shipped list when it can be found, otherwise 650 generated words.
    QByteArray gewoon;
    const char* naam = "meegeleverde lijst";
    if (paths::vindInhoud()) {
        QFile f(paths::underCurrentDir(QStringLiteral("\\Data\\Lijst.txt")));
        if (f.open(QIODevice::ReadOnly))
            gewoon = f.readAll();
    }
    if (gewoon.isEmpty()) {
        gewoon = maakLijst(650, 1);
        naam = "650 gemaakte woorden";
    }
    const Meting klein = meet(gewoon, naam, 5);
    const Meting groot = meet(maakLijst(100000, 2), "100.000 gemaakte woorden", 16);
    return klein.mediaan < 5 && groot.mediaan < 16 && klein.fout == 0 && groot.fout == 0 ? 0 : 1;
}
