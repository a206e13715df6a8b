// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

// Interleaved stereo from a lower rate (44100 Hz MP3s) to the device rate,
// with a Lanczos kernel of four lobes: flat through the audible band and cheap
// enough to run while the sound plays, so a fragment is kept at its own rate
// and sounds as soon as it is decoded. Outside the sound is silence.

// Frames at the new rate of a sound of `frames` frames.
std::size_t upsampledFrames(std::size_t frames, int fromRate, int toRate);

// Frames [first, first + count) of the sound at the new rate, times `scale`,
// into `out` (2 × count floats).
void upsampleInto(const float* in, std::size_t frames, int fromRate, int toRate, std::size_t first,
                  std::size_t count, float* out, float scale = 1.0f);
void upsampleInto(const std::int16_t* in, std::size_t frames, int fromRate, int toRate, std::size_t first,
                  std::size_t count, float* out, float scale);

// The whole sound at the new rate.
std::vector<float> upsampleStereo(const std::vector<float>& in, int fromRate, int toRate);

} // namespace sound
