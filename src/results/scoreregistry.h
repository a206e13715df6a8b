#pragma once
#include <QString>

// The 18 score slots of the results screen ("0" at first). Writing into a
// slot creates and loads the results screen hidden when it has no instance.
namespace ScoreRegistry {
void schrijf(int slot, const QString& tekst); // slot 1..18 (txt1..txt18)
QString lees(int slot);                       // "0" when the results screen has no instance
} // namespace ScoreRegistry
