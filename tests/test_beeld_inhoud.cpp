// SPDX-License-Identifier: GPL-3.0-or-later
// The picture library as the screens load it: every picture a shipped question
// file names is drawn by the program's own picture widget; the notation pieces
// share one staff so that they join without a seam.
#include "app/paths.h"
#include "app/svg.h"
#include "app/widgets.h"
#include "quiz/questionfile.h"
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// Draws a picture the way a screen does: through Picture, at the given size.
QImage teken(const QString& pad, QSize maat = {}) {
    Picture p(nullptr);
    p.setSource(pad);
    if (p.isEmpty())
        return {};
    p.resize(maat.isValid() ? maat : p.eigenMaat());
    QImage beeld(p.size(), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    p.render(&beeld, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
    return beeld;
}

int zichtbarePixels(const QImage& beeld) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += qAlpha(beeld.pixel(x, y)) > 0;
    return n;
}

struct Veld {
    QString bestand, waar, pad;
};

// The fields that name a picture, per question file, and the lines the screens read.
struct Beeldvelden {
    const char* bestand;
    int regels;
    QList<int> velden;
};
const QList<Beeldvelden> kBeeldvelden{
    {"vragen3.txt", 10, {10, 11, 12, 13}},
    {"vragen4.txt", 10, {10, 11, 12, 13}},
    {"vragen5.txt", 10, {5, 6, 7, 8}},
    {"vragen7.txt", 10, {4, 11}},
    {"vragen8.txt", 10, {5, 6, 9, 11, 13, 14, 15}},
};

// Every picture field of every line the screens read; a line that cannot be
// read, or a field left empty, comes back with an empty path.
QList<Veld> beeldvelden() {
    QList<Veld> uit;
    for (const Beeldvelden& b : kBeeldvelden) {
        const QString naam = QString::fromLatin1(b.bestand);
        const QString pad = paths::underCurrentDir(QStringLiteral("\\Data\\") + naam);
        for (int n = 1; n <= b.regels; ++n) {
            const QuestionLine q = ReadQuestionLine(pad, n);
            for (int v : b.velden)
                uit.append({naam, QStringLiteral("%1 line %2 field %3").arg(naam).arg(n).arg(v), q.field(v)});
        }
    }
    return uit;
}

// The notation pieces and the width each kind has.
QList<QPair<QString, int>> notenstukken() {
    QList<QPair<QString, int>> uit;
    for (const QString& n :
         QDir(QStringLiteral("Beeld/noten")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        uit.append({QStringLiteral("Beeld/noten/") + n, 48});
    uit.append({QStringLiteral(":/beelden/noten/g_sleutel.svg"), 64});
    uit.append({QStringLiteral(":/beelden/noten/f_sleutel.svg"), 64});
    uit.append({QStringLiteral(":/beelden/noten/slot.svg"), 32});
    uit.append({QStringLiteral(":/beelden/noten/hulp_g.svg"), 424});
    uit.append({QStringLiteral(":/beelden/noten/hulp_f.svg"), 424});
    return uit;
}

} // namespace

class BeeldInhoudTest : public QObject {
    Q_OBJECT
  private slots:
    void questionFilePictures_data() {
        QTest::addColumn<QString>("pad");
        for (const Veld& v : beeldvelden())
            QTest::newRow(qPrintable(v.waar + u' ' + v.pad)) << v.pad;
    }
    // Found under the content folder and drawn, at its own size and stretched.
    void questionFilePictures() {
        QFETCH(QString, pad);
        QVERIFY2(!pad.isEmpty(), "no picture named (or the line cannot be read)");
        const QString bestand = paths::vraagBeeld(pad);
        QVERIFY2(QFileInfo(bestand).isFile(), qPrintable(bestand + QStringLiteral(" is missing")));
        QVERIFY2(!QDir::isAbsolutePath(bestand), "pictures are named relative to the content folder");
        const QImage eigen = teken(bestand);
        QVERIFY2(!eigen.isNull() && !eigen.size().isEmpty(), "the picture widget cannot load it");
        QVERIFY2(zichtbarePixels(eigen) > eigen.width() * eigen.height() / 50, "draws (almost) nothing");
        const QImage gerekt = teken(bestand, {200, 125});
        QVERIFY(zichtbarePixels(gerekt) > 200 * 125 / 50);
    }

    // Teachers edit the files by hand: "Beeld\x.svg" and "Beeld/x.svg" are one picture.
    void bothSeparators() {
        QStringList paden;
        for (const Veld& v : beeldvelden())
            paden << v.pad;
        paden << QStringLiteral("Beeld/vlaggen/nederland.svg") << QStringLiteral("Beeld/noten/g_c4.svg");
        paden.removeDuplicates();
        for (const QString& pad : paden) {
            QString achter = pad, voor = pad;
            achter.replace(u'/', u'\\');
            voor.replace(u'\\', u'/');
            const QImage a = teken(paths::vraagBeeld(achter), {96, 60});
            const QImage b = teken(paths::vraagBeeld(voor), {96, 60});
            QVERIFY2(!a.isNull() && a == b, qPrintable(pad));
        }
    }

    // One staff for all pieces: 120 high, five lines at y = 40..80 reaching both
    // edges (so neighbours join), nothing else on the line rows' neighbours at the
    // edges, and the declared width of each kind.
    void notationPiecesShareOneStaff_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("breedte");
        const auto stukken = notenstukken();
        for (const auto& [pad, breedte] : stukken)
            QTest::newRow(qPrintable(pad)) << pad << breedte;
    }
    void notationPiecesShareOneStaff() {
        QFETCH(QString, pad);
        QFETCH(int, breedte);
        const auto tekening = svgbeeld::lees(pad);
        QVERIFY(tekening);
        QCOMPARE(tekening->defaultSize(), QSize(breedte, 120));
        // Twice the design size: a line of 1 unit covers two whole pixel rows.
        const QImage beeld = teken(pad, QSize(2 * breedte, 240));
        QVERIFY(!beeld.isNull());
        const auto inkt = [&](int x, int y) { return qAlpha(beeld.pixel(x, y)) > 128; };
        for (int x : {0, 1, beeld.width() - 2, beeld.width() - 1}) {
            if (pad.endsWith(QLatin1String("slot.svg")) && x >= beeld.width() - 2)
                continue; // final bar line
            for (int lijn = 40; lijn <= 80; lijn += 10) {
                QVERIFY2(inkt(x, 2 * lijn - 1) && inkt(x, 2 * lijn),
                         qPrintable(QStringLiteral("line %1 at x=%2").arg(lijn).arg(x)));
                QVERIFY2(!inkt(x, 2 * lijn - 4) && !inkt(x, 2 * lijn + 3),
                         qPrintable(QStringLiteral("line %1 at x=%2 is too thick").arg(lijn).arg(x)));
            }
            QVERIFY(!inkt(x, 2 * 30) && !inkt(x, 2 * 90)); // no staff beyond the five lines
        }
    }

    // Every note the question file may name exists, for both clefs.
    void everyNotePieceExists() {
        const QStringList g = QStringLiteral("c4 d4 e4 f4 g4 a4 b4 c5 d5 e5 f5 g5 a5 b5 c6").split(u' ');
        const QStringList f = QStringLiteral("e2 f2 g2 a2 b2 c3 d3 e3 f3 g3 a3 b3 c4 d4 e4").split(u' ');
        for (const QString& n : g)
            QVERIFY2(QFileInfo::exists(QStringLiteral("Beeld/noten/g_") + n + QStringLiteral(".svg")),
                     qPrintable(n));
        for (const QString& n : f)
            QVERIFY2(QFileInfo::exists(QStringLiteral("Beeld/noten/f_") + n + QStringLiteral(".svg")),
                     qPrintable(n));
    }
};

QTEST_MAIN(BeeldInhoudTest)
#include "test_beeld_inhoud.moc"
