// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/questionfile.h"
#include "glossary/lijst.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

// A question line is a few hundred bytes; anything beyond this is not a
// question file and is refused rather than loaded.
constexpr qsizetype kMaxRegel = 1024 * 1024;
constexpr qint64 kBlok = 16 * 1024;

// The file as the child's teacher would find it: relative to the current
// directory where it lies under it, else the full path.
QString naamVoorBericht(const QString& path) {
    const QString rel = QDir::current().relativeFilePath(path);
    return rel.startsWith(QLatin1String("..")) ? QDir::cleanPath(path) : rel;
}

QuestionLine mislukt(QString bericht) {
    QuestionLine q;
    q.fout = std::move(bericht);
    return q;
}

QString geenRegel(const QString& naam, qint32 n) {
    return QStringLiteral("Het bestand %1 heeft geen regel %2.").arg(naam).arg(n);
}

} // namespace

QuestionLine ReadQuestionLine(const QString& path, qint32 n) {
    const QString naam = naamVoorBericht(path);
    const QFileInfo info(path);
    if (!info.exists())
        return mislukt(QStringLiteral("Het bestand %1 is niet gevonden.").arg(naam));
    if (n < 1)
        return mislukt(geenRegel(naam, n));

    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return mislukt(QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(naam));

    // Skip n − 1 lines by counting line feeds block by block, then collect
    // line n; only that line is ever held in memory.
    qint32 regel = 1;
    QByteArray bytes;
    bool gevonden = false; // line n has begun
    bool compleet = false; // its line feed was seen
    char blok[kBlok];
    while (!compleet) {
        const qint64 gelezen = file.read(blok, kBlok);
        if (gelezen < 0)
            return mislukt(QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(naam));
        if (gelezen == 0)
            break;
        const char* p = blok;
        const char* const einde = blok + gelezen;
        while (p < einde && regel < n) {
            const void* lf = std::memchr(p, '\n', size_t(einde - p));
            if (!lf) {
                p = einde;
                break;
            }
            p = static_cast<const char*>(lf) + 1;
            ++regel;
        }
        if (regel < n || p == einde)
            continue;
        gevonden = true;
        const void* lf = std::memchr(p, '\n', size_t(einde - p));
        const char* tot = lf ? static_cast<const char*>(lf) : einde;
        if (bytes.size() + (tot - p) > kMaxRegel + 1)
            return mislukt(QStringLiteral("Regel %1 van %2 is te lang.").arg(n).arg(naam));
        bytes.append(p, tot - p);
        compleet = lf != nullptr;
        // Later blocks continue the same line: make the skipping loop a no-op.
        regel = n;
    }
    file.close();

    // After the last line feed there is no further line, even an empty one.
    if (!gevonden)
        return mislukt(geenRegel(naam, n));
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.size() > kMaxRegel)
        return mislukt(QStringLiteral("Regel %1 van %2 is te lang.").arg(n).arg(naam));

    QuestionLine q;
    q.ok = true;
    if (!bytes.isEmpty()) {
        q.fields = woordenlijst::vanWindows1252(bytes).split(u'|', Qt::KeepEmptyParts);
    }
    return q;
}

QuestionLine ReadQuestionLine(const QString& path, qint32 n, int velden) {
    QuestionLine q = ReadQuestionLine(path, n);
    if (q.ok && q.size() < velden) {
        q.ok = false;
        q.fout = QStringLiteral("Regel %1 van %2 heeft te weinig delen (%3 in plaats van %4).")
                     .arg(n)
                     .arg(naamVoorBericht(path))
                     .arg(q.size())
                     .arg(velden);
    }
    return q;
}
