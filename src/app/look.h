// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QString>

// Colours are written as stored, &H00BBGGRR&: lowest byte red, then green, then blue.
constexpr QRgb bgr(quint32 v) {
    return 0xff000000u | ((v & 0xffu) << 16) | (v & 0xff00u) | ((v >> 16) & 0xffu);
}
inline QColor kleur(quint32 bbggrr) {
    return QColor::fromRgb(bgr(bbggrr));
}

namespace kleuren {
constexpr quint32 lichtgroen = 0x00C0FFC0, lichtgrijs = 0x00E0E0E0, blauw = 0x00FF0000, rood = 0x000000FF,
                  groen = 0x00008000, donkergroen = 0x00004000, donkerrood = 0x00000080, paars = 0x00800080,
                  lichtgeel = 0x00C0FFFF, geel = 0x0000FFFF, lichtblauw = 0x00FFC0C0, felgroen = 0x0000FF00,
                  roze = 0x00FF80FF, lichtcyaan = 0x00FFFF80, zwart = 0;
}

// A font size in points at 96 dpi, as the screens were designed.
inline int pointsToPixels(double pt) {
    return qRound(pt * 96.0 / 72.0);
}

// Arial (Liberation Sans where Arial itself is not installed) at a design pixel size.
QFont arial(int pixelSize, bool bold = false, bool underline = false);

// How a piece of text looks: size in points, weight, colours, alignment.
struct TextStyle {
    double pt = 9.75;
    bool bold = false;
    QColor kleur = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QColor grond;      // invalid: transparent / the screen colour
    bool rand = false; // a thin border
    bool onderstreept = false;

    int pixels() const { return pointsToPixels(pt); }
    QFont font() const { return arial(pixels(), bold, onderstreept); }
};

inline TextStyle stijl(double pt, bool bold, quint32 bbggrr,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    TextStyle s;
    s.pt = pt;
    s.bold = bold;
    s.kleur = kleur(bbggrr);
    s.align = align;
    return s;
}

// Window title of the main screens.
inline const char* const kVensterTitel = "SONORIJN - DEEL 3 - KENNISTEST";
