// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary reader on any bytes: every line is a word with its meaning or
// is counted as skipped, the message fits what was read, and the search finds
// the first word that begins with what was typed.
#include "fuzzkit.h"
#include "glossary/lijst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray inhoud(reinterpret_cast<const char*>(data), qsizetype(size));
    const woordenlijst::Lijst lijst = woordenlijst::ontleed(inhoud);

    qsizetype regels = inhoud.count('\n');
    if (!inhoud.isEmpty() && !inhoud.endsWith('\n'))
        ++regels;
    FUZZ_EIS(lijst.woorden.size() == lijst.betekenissen.size());
    FUZZ_EIS(lijst.woorden.size() + lijst.overgeslagen == regels);
    FUZZ_EIS((lijst.overgeslagen == 0) == (lijst.eersteOvergeslagen == 0));
    FUZZ_EIS(lijst.eersteOvergeslagen <= regels);
    for (const QString& w : lijst.woorden)
        FUZZ_EIS(!w.contains(u'\n') && !w.contains(u'|'));

    const QString bericht = woordenlijst::bericht(lijst, QStringLiteral("Data/Lijst.txt"));
    FUZZ_EIS(bericht.isEmpty() == (lijst.overgeslagen == 0 && !lijst.woorden.isEmpty()));

    // What a child types: the beginning of one of the words, or of the input.
    const woordenlijst::Zoeker zoeker(lijst.woorden);
    QString begin = woordenlijst::vanWindows1252(inhoud.left(size ? data[0] % 4 : 0));
    if (!lijst.woorden.isEmpty() && size > 1)
        begin = lijst.woorden.at(data[1] % lijst.woorden.size()).left(1 + data[0] % 3);
    const int i = zoeker.eerste(begin);
    const QString gevouwen = begin.toCaseFolded();
    int verwacht = -1;
    for (int k = 0; k < lijst.woorden.size() && verwacht < 0; ++k)
        if (lijst.woorden.at(k).toCaseFolded().startsWith(gevouwen))
            verwacht = k;
    FUZZ_EIS(i == verwacht);
    return 0;
}
