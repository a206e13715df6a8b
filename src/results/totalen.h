// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>
#include <optional>

// The arithmetic of the results screen, apart from its controls. Values are
// 16-bit like the screen's own variables; a sum that would leave that range
// stops at its edge instead of wrapping round.
namespace totalen {

// The whole value of a box's text: the number rounded down, 0 when the text
// holds no number.
qint16 geheleWaarde(const QString& tekst);

// Adds two 16-bit values, held within the 16-bit range.
qint16 som(qint16 a, qint16 b);

// One series of six exercises: its points, and the maximum of the exercises
// that scored (10 each, the sixth `maxZesde`).
struct Reeks {
    qint16 punten = 0;
    qint16 maximum = 0;
};
Reeks reeks(const std::array<qint16, 6>& w, qint16 maxZesde);

// The average on a scale of 10 over the scored exercises, as shown.
struct Gemiddelde {
    float gemiddelde = 0;    // points per scored exercise
    float schaal = 0;        // always 10
    QString gemiddeldeTekst; // rounded to one decimal, ties to even, shortest form
    QString schaalTekst;
};
// Nothing when no exercise scored (maxima below 1).
std::optional<Gemiddelde> gemiddelde(qint16 punten, qint16 maxima);

// A number in its shortest decimal form with the decimal separator of the
// default locale (7,2 in Dutch, 7.2 in English, 8 without decimals).
QString alsTekst(double waarde);

} // namespace totalen
