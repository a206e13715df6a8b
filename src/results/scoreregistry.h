// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The 18 score slots of the results screen ("0" at first). Writing into a
// slot creates and loads the results screen hidden when it has no instance.
namespace ScoreRegistry {
void schrijf(int slot, const QString& tekst); // slot 1..18 (txt1..txt18)
QString lees(int slot);                       // "0" when the results screen has no instance
// The highest score of a slot's exercise: 20 for the sixth of "Lezen" (twenty
// judgements), 10 for every other (the melody exercise: two items of 5).
int maximum(int slot);
} // namespace ScoreRegistry
