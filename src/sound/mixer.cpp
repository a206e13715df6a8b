// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sound {

float gainFromVolume(int hundredthsOfDb) {
    return static_cast<float>(std::pow(10.0, hundredthsOfDb / 2000.0));
}

void mix(float* out, std::size_t samples, const float* const* inputs, const float* gains,
         std::size_t inputCount) {
    std::memset(out, 0, samples * sizeof(float));
    for (std::size_t i = 0; i < inputCount; ++i) {
        const float* in = inputs[i];
        if (!in)
            continue;
        const float g = gains[i];
        for (std::size_t s = 0; s < samples; ++s)
            out[s] += in[s] * g;
    }
    for (std::size_t s = 0; s < samples; ++s)
        out[s] = std::clamp(out[s], -1.0f, 1.0f);
}

} // namespace sound
