// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a line of text as the outline of its glyphs, as SVG path data, so that
// a drawing needs no font to be shown (and no text layout at start-up).
//   tekst_als_pad FONT.ttf PIXELS "TEKST" X Y [start|middle|end]
// X and Y place the text as SVG's <text x y text-anchor> would.
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "gebruik: tekst_als_pad FONT.ttf PIXELS TEKST X Y [start|middle|end]\n");
        return 2;
    }
    const QRawFont font(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toDouble());
    if (!font.isValid()) {
        std::fprintf(stderr, "tekst_als_pad: %s is geen lettertype\n", argv[1]);
        return 1;
    }
    const QString tekst = QString::fromUtf8(argv[3]);
    const QList<quint32> glyphs = font.glyphIndexesForString(tekst);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    qreal breedte = 0;
    for (const QPointF& a : advances)
        breedte += a.x();
    const QByteArray anker = argc > 6 ? QByteArray(argv[6]) : QByteArray("start");
    qreal x = QString::fromLocal8Bit(argv[4]).toDouble();
    const qreal y = QString::fromLocal8Bit(argv[5]).toDouble();
    if (anker == "middle")
        x -= breedte / 2;
    else if (anker == "end")
        x -= breedte;
    QPainterPath pad;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        pad.addPath(font.pathForGlyph(glyphs[i]).translated(x, y));
        x += advances[i].x();
    }
    // Two decimals are far below a pixel at any size the drawing is shown at.
    auto getal = [](qreal v) { return QByteArray::number(v, 'f', 2); };
    QByteArray d;
    for (int i = 0; i < pad.elementCount(); ++i) {
        const QPainterPath::Element e = pad.elementAt(i);
        if (e.isMoveTo())
            d += (d.isEmpty() ? "M" : "ZM") + getal(e.x) + ',' + getal(e.y);
        else if (e.isLineTo())
            d += 'L' + getal(e.x) + ',' + getal(e.y);
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = pad.elementAt(i + 1), p = pad.elementAt(i + 2);
            d += 'C' + getal(e.x) + ',' + getal(e.y) + ' ' + getal(c2.x) + ',' + getal(c2.y) + ' ' +
                 getal(p.x) + ',' + getal(p.y);
            i += 2;
        }
    }
    if (!d.isEmpty())
        d += 'Z';
    std::printf("%s\n", d.constData());
    return 0;
}
