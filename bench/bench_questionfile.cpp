// SPDX-License-Identifier: GPL-3.0-or-later
// Time of reading one item: line 10 of a typical question file, opened,
// skipped to and closed anew every time, as the exercise screens do.
//   bench_questionfile [question file]   (default: a 30-line file like vragen1.txt)
#include "quiz/questionfile.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    QString pad;
    if (argc > 1) {
        pad = QString::fromLocal8Bit(argv[1]);
    } else {
        // Fourteen fields of about the length the shipped files use, CR LF, some accents.
        pad = dir.filePath(QStringLiteral("vragen.txt"));
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int k = 1; k <= 30; ++k) {
            QByteArray regel = "In welke periode leefde componist nummer " + QByteArray::number(k) + "?";
            regel +=
                "|De middeleeuwen|De barok|De romantiek|2|Hij leefde in de barok, van 1685 tot 1750; zijn "
                "muziek is rijk aan melodie\xEBn die door elkaar lopen.";
            regel += "|Een symfonie is een groot werk voor orkest.|1";
            regel += "|Welk instrument heeft pedalen?|De harp|De viool|De trompet|1|De harp heeft zeven "
                     "pedalen.\r\n";
            f.write(regel);
        }
    }

    constexpr int kRondes = 5000;
    std::vector<qint64> tijden;
    tijden.reserve(kRondes);
    QElapsedTimer t;
    int velden = 0;
    for (int i = 0; i < kRondes + 200; ++i) {
        t.start();
        const QuestionLine q = ReadQuestionLine(pad, 10);
        const qint64 ns = t.nsecsElapsed();
        if (!q.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(q.fout));
            return 1;
        }
        velden = q.size();
        if (i >= 200)
            tijden.push_back(ns); // the first reads warm the caches
    }
    std::sort(tijden.begin(), tijden.end());
    auto us = [&](double fractie) { return tijden[size_t(fractie * double(tijden.size() - 1))] / 1000.0; };
    std::printf("ReadQuestionLine, line 10 (%d fields), %d reads: median %.1f us, p10 %.1f us, p90 %.1f us\n",
                velden, kRondes, us(0.5), us(0.1), us(0.9));
    return 0;
}
