// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sound {

// The sound libraries that cannot be opened, by file name, comma-separated;
// empty when all are there. Opens them (they are otherwise opened at their
// first use).
QString missingLibraries();

} // namespace sound
