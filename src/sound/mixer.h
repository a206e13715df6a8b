// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace sound {

// Linear gain for a volume in hundredths of a decibel (0 = full, -200 = 2 dB softer).
float gainFromVolume(int hundredthsOfDb);

// Writes into `out` the sum of every input times its gain, clamped to [-1, 1].
// A null input is a player that is not sounding. Works on plain buffers, so it
// runs the same inside the audio callback and in a unit test.
void mix(float* out, std::size_t samples, const float* const* inputs, const float* gains,
         std::size_t inputCount);

} // namespace sound
