// SPDX-License-Identifier: GPL-3.0-or-later
// The note-naming exercises at 1920 × 1080: a typed answer checked with JUIST ?
// to the verdict painted, and VOLGENDE to the next staff painted (the dirty
// parts, as the program paints), on frmKwis17 (one note) and frmKwis19 (three).
// Prints medians in milliseconds.
//   bench_kijken [rondes]      default: 30 rounds of ten items
// Without the note pictures in the content folder, stand-ins of the same size
// are written to a temporary folder, and the figures say so.
#include "app/paths.h"
#include "app/screenhost.h"
#include "app/widgets.h"
#include "benchkit.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using benchkit::klikOp;
using benchkit::median;
using benchkit::nowNs;

benchkit::Verfteller g_verf;

// Pending events delivered: the dirty parts of the window are painted.
void paint() {
    QCoreApplication::processEvents();
}

// A copy of the question file with stand-in pictures for every picture it names.
bool maakVervanging(QTemporaryDir& dir) {
    QFile f(QStringLiteral("Data/vragen8.txt"));
    if (!dir.isValid() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhoud = f.readAll();
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    QFile kopie(dir.path() + QStringLiteral("/Data/vragen8.txt"));
    if (!kopie.open(QIODevice::WriteOnly))
        return false;
    kopie.write(inhoud);
    kopie.close();
    for (const QByteArray& regel : inhoud.split('\n'))
        for (const QByteArray& veld : regel.trimmed().split('|')) {
            if (!veld.endsWith(".svg"))
                continue;
            const QString pad = dir.path() + u'/' + QString::fromLatin1(veld);
            QDir().mkpath(QFileInfo(pad).path());
            QFile svg(pad);
            if (!svg.open(QIODevice::WriteOnly))
                return false;
            QByteArray lijnen;
            for (int y = 40; y <= 80; y += 10)
                lijnen += "<line x1=\"0\" x2=\"48\" y1=\"" + QByteArray::number(y) + "\" y2=\"" +
                          QByteArray::number(y) + "\" stroke=\"black\"/>";
            svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"120\" viewBox=\"0 0 "
                      "48 120\">" +
                      lijnen + "<ellipse cx=\"24\" cy=\"65\" rx=\"6.5\" ry=\"4.8\"/></svg>");
        }
    return QDir::setCurrent(dir.path());
}

struct Meting {
    std::vector<double> controle, volgende;
    std::vector<double> controleAlles, volgendeAlles; // the whole window repainted, for comparison
    int zonderVerf = 0;
};

Meting meet(ScreenId id, int rondes) {
    Meting m;
    auto& host = ScreenHost::instance();
    Screen* s = host.open(id);
    if (!s)
        return m;
    paint();
    auto* vak = s->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"));
    auto* controle = s->findChild<QPushButton*>(QStringLiteral("cmdControle"));
    auto* volgende = s->findChild<QPushButton*>(QStringLiteral("cmdVolgende"));
    auto* nogEens = s->findChild<QPushButton*>(QStringLiteral("cmdNogEens"));
    auto* verwacht = s->findChild<StateText*>(QStringLiteral("txtVraag2"));
    for (int r = 0; r < rondes; ++r) {
        const bool alles = r % 2 == 1; // every other round: the whole window
        auto verf = [&] {
            paint();
            if (alles)
                s->repaint();
        };
        for (int k = 1; k <= 10; ++k) {
            // Half right, half wrong: both verdicts are painted.
            vak->setText(k % 2 ? verwacht->text() : QStringLiteral("x"));
            paint();
            int geverfd = g_verf.n;
            qint64 t0 = nowNs();
            controle->click();
            verf();
            (alles ? m.controleAlles : m.controle).push_back((nowNs() - t0) / 1e6);
            m.zonderVerf += g_verf.n == geverfd;
            if (k == 10)
                break; // the round is over: NOG EENS
            geverfd = g_verf.n;
            t0 = nowNs();
            volgende->click();
            verf();
            (alles ? m.volgendeAlles : m.volgende).push_back((nowNs() - t0) / 1e6);
            m.zonderVerf += g_verf.n == geverfd;
        }
        if (!nogEens->isVisible())
            volgende->click(); // the bass-clef screen ends through VOLGENDE
        nogEens->click();
        paint();
    }
    host.close(s);
    paint();
    return m;
}

} // namespace

int main(int argc, char* argv[]) {
    const int rondes = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryFile cfg;
    benchkit::offscreenScherm(cfg, 1920, 1080, true);
    QApplication app(argc, argv);
    if (!paths::vindInhoud()) {
        std::fprintf(stderr, "geen map met Data gevonden\n");
        return 1;
    }
    QTemporaryDir vervanging;
    const bool echt = QFileInfo::exists(QStringLiteral("Beeld/noten/g_c4.svg"));
    if (!echt && !maakVervanging(vervanging)) {
        std::fprintf(stderr, "geen notenplaatjes en geen vervanging mogelijk\n");
        return 1;
    }
    app.installEventFilter(&g_verf);
    benchkit::StilleDialogs stil;
    setDialogs(&stil);
    ScreenHost::instance().loadHidden(ScreenId::frmStart);

    std::printf("note pictures: %s\n",
                echt ? "the shipped ones" : "stand-ins of the same size (none shipped yet)");
    for (ScreenId id : {ScreenId::frmKwis17, ScreenId::frmKwis19}) {
        const Meting m = meet(id, rondes);
        if (m.controle.empty()) {
            std::fprintf(stderr, "%s bestaat niet in deze build\n", qPrintable(screenName(id)));
            return 1;
        }
        if (m.zonderVerf)
            std::printf("warning: %d steps painted nothing\n", m.zonderVerf);
        std::printf("%s JUIST ? -> verdict painted:   median %.3f ms (n=%zu)\n", qPrintable(screenName(id)),
                    median(m.controle), m.controle.size());
        std::printf("%s VOLGENDE -> next staff painted: median %.3f ms (n=%zu)\n", qPrintable(screenName(id)),
                    median(m.volgende), m.volgende.size());
        std::printf("%s   the same, whole window repainted: JUIST ? %.3f ms, VOLGENDE %.3f ms\n",
                    qPrintable(screenName(id)), median(m.controleAlles), median(m.volgendeAlles));
    }
    return 0;
}
