// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/totalen.h"
#include <QLocale>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace totalen {

namespace {
qint16 binnen16(double v) {
    if (!std::isfinite(v))
        return 0;
    constexpr double lo = std::numeric_limits<qint16>::min(), hi = std::numeric_limits<qint16>::max();
    return qint16(std::clamp(v, lo, hi));
}

// Rounds to the nearest integer, a tie to the even one, whatever rounding
// mode someone else left behind.
double naarEven(double v) {
    const int oud = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(oud);
    return r;
}
} // namespace

qint16 geheleWaarde(const QString& tekst) {
    const QString t = tekst.trimmed();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    if (!ok)
        return 0;
    return binnen16(std::floor(v));
}

qint16 som(qint16 a, qint16 b) {
    return binnen16(double(a) + double(b));
}

Reeks reeks(const std::array<qint16, 6>& w, qint16 maxZesde) {
    Reeks r;
    for (int i = 0; i < 6; ++i) {
        if (w[i] > 0)
            r.maximum = som(r.maximum, i == 5 ? maxZesde : qint16(10));
        r.punten = som(r.punten, w[i]);
    }
    return r;
}

std::optional<Gemiddelde> gemiddelde(qint16 punten, qint16 maxima) {
    if (maxima < 1)
        return std::nullopt;
    // The maxima are a multiple of 10: h is the number of scored exercises,
    // the matching exercise counting twice.
    const qint16 h = binnen16(naarEven(maxima / 10.0));
    if (h < 1)
        return std::nullopt;
    Gemiddelde g;
    g.gemiddelde = float(double(punten) / h);
    g.schaal = float(double(maxima) / h);
    // Ten times a float is exact in a double, so a tie stays a tie.
    g.gemiddeldeTekst = alsTekst(naarEven(double(g.gemiddelde) * 10.0) / 10.0);
    g.schaalTekst = alsTekst(double(g.schaal));
    return g;
}

QString alsTekst(double waarde) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(waarde, 'g', QLocale::FloatingPointShortest);
}

} // namespace totalen
