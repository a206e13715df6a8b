// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/lijst.h"
#include <QDir>
#include <QFile>

namespace woordenlijst {

QString vanWindows1252(const QByteArray& bytes) {
    // 0x80–0x9F; the five unassigned bytes keep their own code, as Windows does.
    static const char16_t hoog[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString uit(bytes.size(), Qt::Uninitialized);
    QChar* d = uit.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(hoog[b - 0x80]) : QChar(b);
    }
    return uit;
}

Lijst ontleed(const QByteArray& inhoud) {
    Lijst lijst;
    const QString tekst = vanWindows1252(inhoud);
    qsizetype begin = 0;
    int nummer = 0;
    while (begin < tekst.size()) {
        qsizetype eind = tekst.indexOf(u'\n', begin);
        const qsizetype volgende = eind < 0 ? tekst.size() : eind + 1;
        if (eind < 0)
            eind = tekst.size();
        if (eind > begin && tekst.at(eind - 1) == u'\r')
            --eind;
        const QStringView regel = QStringView(tekst).mid(begin, eind - begin);
        begin = volgende;
        ++nummer;

        const qsizetype streep = regel.indexOf(u'|');
        if (streep < 0) { // also an empty line
            if (lijst.overgeslagen++ == 0)
                lijst.eersteOvergeslagen = nummer;
            continue;
        }
        // Field 1 ends at the next "|"; further fields are ignored.
        const qsizetype tweede = regel.indexOf(u'|', streep + 1);
        lijst.woorden << regel.left(streep).toString();
        lijst.betekenissen << regel.mid(streep + 1, tweede < 0 ? -1 : tweede - streep - 1).toString();
    }
    return lijst;
}

Lijst lees(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        Lijst leeg;
        leeg.gevonden = false;
        return leeg;
    }
    return ontleed(f.readAll());
}

QString bericht(const Lijst& lijst, const QString& pad) {
    const QString naam = QDir::toNativeSeparators(pad);
    if (!lijst.gevonden) {
        return QStringLiteral(
                   "De woordenlijst kan niet geopend worden.\n\nHet bestand\n%1\nis er niet of kan niet "
                   "gelezen worden. Daarom is de lijst leeg.\n\nVraag hulp aan je leerkracht.")
            .arg(naam);
    }
    if (lijst.overgeslagen > 0) {
        const QString wat =
            lijst.overgeslagen == 1
                ? QStringLiteral("is 1 regel niet in orde (regel %1)").arg(lijst.eersteOvergeslagen)
                : QStringLiteral("zijn %1 regels niet in orde (de eerste is regel %2)")
                      .arg(lijst.overgeslagen)
                      .arg(lijst.eersteOvergeslagen);
        return QStringLiteral(
                   "Er is iets mis met de woordenlijst.\n\nIn het bestand\n%1\n%2: een lege regel of een "
                   "regel zonder \"|\" tussen het woord en de betekenis.\n\n%3 De andere woorden staan "
                   "wel in de lijst.")
            .arg(naam, wat,
                 lijst.overgeslagen == 1 ? QStringLiteral("Die regel wordt overgeslagen.")
                                         : QStringLiteral("Die regels worden overgeslagen."));
    }
    if (lijst.woorden.isEmpty()) {
        return QStringLiteral(
                   "De woordenlijst is leeg.\n\nHet bestand\n%1\nbevat geen woorden.\n\nVraag hulp aan je "
                   "leerkracht.")
            .arg(naam);
    }
    return QString();
}

Zoeker::Zoeker(const QStringList& woorden) {
    m_gevouwen.reserve(woorden.size());
    for (const QString& w : woorden)
        m_gevouwen.push_back(w.toCaseFolded());
}

int Zoeker::eerste(const QString& begin) const {
    const QString gezocht = begin.toCaseFolded();
    if (gezocht.isEmpty())
        return m_gevouwen.empty() ? -1 : 0;
    const QChar eersteTeken = gezocht.front();
    for (size_t i = 0; i < m_gevouwen.size(); ++i) {
        const QString& w = m_gevouwen[i];
        // The first character settles almost every word without a call.
        if (!w.isEmpty() && w.front() == eersteTeken && w.startsWith(gezocht))
            return int(i);
    }
    return -1;
}

} // namespace woordenlijst
