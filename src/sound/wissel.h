// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sound/mediaplayer.h"
#include <QString>

namespace muziek {

// The decision of the music toggle on a given switch value and player:
// switch "1" and playing → Silence; switch "1" and stopped → Play; switch
// "1" and any other state → nothing; any other switch → Silence. The state
// is read once for each of the two tests.
void wissel(const QString& txtMuziek, MediaPlayer& player);

} // namespace muziek
