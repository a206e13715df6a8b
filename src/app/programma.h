// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace programma {
// Finds the content, starts the sound and shows the splash: the only screen
// created at start-up.
void start();
// Qt's own texts (a text box's menu, standard buttons) in Dutch, when the
// translations are installed; false when they are not.
bool laadQtVertalingen();
} // namespace programma
