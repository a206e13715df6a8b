#pragma once

namespace programma {
// Finds the content, starts the sound and shows the splash: the only screen
// created at start-up.
void start();
} // namespace programma
