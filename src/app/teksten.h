// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The long texts of the screens, compiled into the program (UTF-8).
// Returns "" when the text does not exist.
QString tekst(const QString& naam);
