// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an SVG of the program's own at a given size, as the program itself
// would, into raw premultiplied ARGB32 pixels (the program's QImage format):
// the splash shows its logo without reading an SVG first.
//   voorteken in.svg breedte hoogte uit
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "gebruik: voorteken in.svg breedte hoogte uit\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QSize px(std::atoi(argv[2]), std::atoi(argv[3]));
    if (!svg.isValid() || px.isEmpty()) {
        std::fprintf(stderr, "voorteken: %s is geen geldige SVG, of de maat is leeg\n", argv[1]);
        return 1;
    }
    QImage beeld(px, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    {
        // The hints of the program's own drawing (Picture).
        QPainter c(&beeld);
        c.setRenderHint(QPainter::SmoothPixmapTransform);
        c.setRenderHint(QPainter::Antialiasing);
        svg.render(&c, QRectF(QPointF(0, 0), QSizeF(px)));
    }
    QSaveFile uit(QString::fromLocal8Bit(argv[4]));
    if (!uit.open(QIODevice::WriteOnly) ||
        uit.write(reinterpret_cast<const char*>(beeld.constBits()), beeld.sizeInBytes()) !=
            beeld.sizeInBytes() ||
        !uit.commit()) {
        std::fprintf(stderr, "voorteken: %s kan niet worden geschreven\n", argv[4]);
        return 1;
    }
    return 0;
}
