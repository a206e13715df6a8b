// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QStringList>
#include <QTextOption>

// The lines `tekst` breaks into at `breedte` in `font` (one empty line for an
// empty text); the pieces together are the whole text.
QStringList breekInRegels(const QString& tekst, const QFont& font, qreal breedte, const QTextOption& opt);
