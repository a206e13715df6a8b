// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/leesknop.h"
#include <QPainter>
#include <QPainterPath>

LeesKnop::LeesKnop(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("cmdLeesVoor"));
    setAccessibleName(QStringLiteral("Lees voor"));
    setAccessibleDescription(QStringLiteral("Leest de tekst van dit scherm voor (F2)"));
    setToolTip(QStringLiteral("Lees voor (F2)"));
    setCursor(Qt::PointingHandCursor);
}

void LeesKnop::zetSpreekt(bool spreekt) {
    if (m_spreekt == spreekt)
        return;
    m_spreekt = spreekt;
    update();
}

void LeesKnop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Design units: the button is 40 × 40.
    p.scale(width() / 40.0, height() / 40.0);
    const QColor blauw(0, 0, 255);
    p.setPen(QPen(isDown() ? Qt::black : blauw, 2));
    p.setBrush(m_spreekt ? QColor(0xFF, 0xFF, 0x80) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 7, 7);
    // The speaker: a box and its cone.
    QPainterPath luidspreker;
    luidspreker.moveTo(9, 16);
    luidspreker.lineTo(14, 16);
    luidspreker.lineTo(21, 10);
    luidspreker.lineTo(21, 30);
    luidspreker.lineTo(14, 24);
    luidspreker.lineTo(9, 24);
    luidspreker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(blauw);
    p.drawPath(luidspreker);
    // Its sound: two arcs, three while it speaks.
    p.setPen(QPen(blauw, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const int bogen = m_spreekt ? 3 : 2;
    for (int i = 0; i < bogen; ++i) {
        const double r = 5 + 4.5 * i;
        p.drawArc(QRectF(21 - r, 20 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}
