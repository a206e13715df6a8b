// SPDX-License-Identifier: GPL-3.0-or-later
// The question-file reader on any bytes. The first byte is the line asked for
// (as a signed number, so 0 and negative lines come too), the second the number
// of fields the screen needs; the rest is the file. Besides never crashing, the
// reader must give what a plain split of the whole file gives.
#include "fuzzkit.h"
#include "quiz/questionfile.h"
#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const qint32 n = static_cast<int8_t>(data[0]);
    const int velden = data[1] % 20;
    const QByteArray inhoud(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString pad = fuzzkit::alsBestand(data + 2, size - 2, QStringLiteral("vragen.txt"));

    const QuestionLine q = ReadQuestionLine(pad, n, velden);

    // The same line the slow way: every line feed ends a line, and after the
    // last one there is no further line.
    QList<QByteArray> regels = inhoud.split('\n');
    if (inhoud.isEmpty() || inhoud.endsWith('\n'))
        regels.removeLast();
    if (n < 1 || n > regels.size()) {
        FUZZ_EIS(!q.ok && !q.fout.isEmpty());
        return 0;
    }
    QByteArray regel = regels.at(n - 1);
    if (regel.endsWith('\r'))
        regel.chop(1);
    QStringList velden0;
    if (!regel.isEmpty())
        velden0 = QString(QStringDecoder("Windows-1252").decode(regel)).split(u'|');
    FUZZ_EIS(q.fields == velden0);
    FUZZ_EIS(q.ok == (velden0.size() >= velden));
    FUZZ_EIS(q.ok || !q.fout.isEmpty());
    return 0;
}
