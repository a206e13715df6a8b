// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/look.h"

QFont arial(int pixelSize, bool bold, bool underline) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setUnderline(underline);
    // Unhinted outlines keep advances proportional, so text laid out at the design
    // size and scaled breaks into the same lines at every size.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
