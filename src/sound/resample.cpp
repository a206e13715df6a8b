// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/resample.h"

#include <array>
#include <cmath>

namespace sound {

namespace {

constexpr int kLobes = 4;
constexpr int kTaps = 2 * kLobes;
constexpr int kPhases = 512;

double lanczos(double t) {
    if (t == 0)
        return 1;
    if (std::abs(t) >= kLobes)
        return 0;
    const double pt = M_PI * t;
    return kLobes * std::sin(pt) * std::sin(pt / kLobes) / (pt * pt);
}

// Weights for a position `phase / kPhases` past an input sample, taps at
// offsets -3 .. +4; each row sums to one, so a constant stays constant.
using Tabel = std::array<std::array<float, kTaps>, kPhases + 1>;
const Tabel& gewichten() {
    static const Tabel t = [] {
        Tabel w{};
        for (int p = 0; p <= kPhases; ++p) {
            const double frac = double(p) / kPhases;
            double som = 0;
            for (int k = 0; k < kTaps; ++k)
                som += lanczos(frac - (k - kLobes + 1));
            for (int k = 0; k < kTaps; ++k)
                w[p][k] = float(lanczos(frac - (k - kLobes + 1)) / som);
        }
        return w;
    }();
    return t;
}

// Float and 16-bit samples alike.
template <class T>
void upsample(const T* in, std::size_t frames, int fromRate, int toRate, std::size_t first, std::size_t count,
              float* out, float scale) {
    const Tabel& w = gewichten();
    for (std::size_t j = first; j < first + count; ++j) {
        // Exact integer arithmetic for the position, so long files do not drift.
        const unsigned long long teller = (unsigned long long)j * unsigned(fromRate);
        const std::size_t i0 = std::size_t(teller / unsigned(toRate));
        const int fase =
            int(((teller % unsigned(toRate)) * kPhases + unsigned(toRate) / 2) / unsigned(toRate));
        const std::array<float, kTaps>& g = w[std::size_t(fase)];
        // Taps at input frames i0 - 3 .. i0 + 4.
        float l = 0, r = 0;
        if (i0 >= kLobes - 1 && i0 + kLobes < frames) {
            const T* s = in + 2 * (i0 - (kLobes - 1));
            for (int k = 0; k < kTaps; ++k) {
                l += g[k] * float(s[2 * k]);
                r += g[k] * float(s[2 * k + 1]);
            }
        } else {
            for (int k = 0; k < kTaps; ++k) {
                const long long i = (long long)i0 - (kLobes - 1) + k;
                if (i < 0 || i >= (long long)frames)
                    continue;
                l += g[k] * float(in[2 * std::size_t(i)]);
                r += g[k] * float(in[2 * std::size_t(i) + 1]);
            }
        }
        *out++ = l * scale;
        *out++ = r * scale;
    }
}

} // namespace

std::size_t upsampledFrames(std::size_t frames, int fromRate, int toRate) {
    if (frames == 0 || fromRate <= 0 || toRate <= 0)
        return 0;
    return std::size_t((long double)frames * toRate / fromRate + 0.5L);
}

void upsampleInto(const float* in, std::size_t frames, int fromRate, int toRate, std::size_t first,
                  std::size_t count, float* out, float scale) {
    upsample(in, frames, fromRate, toRate, first, count, out, scale);
}

void upsampleInto(const std::int16_t* in, std::size_t frames, int fromRate, int toRate, std::size_t first,
                  std::size_t count, float* out, float scale) {
    upsample(in, frames, fromRate, toRate, first, count, out, scale);
}

std::vector<float> upsampleStereo(const std::vector<float>& in, int fromRate, int toRate) {
    const std::size_t frames = in.size() / 2;
    std::vector<float> out(upsampledFrames(frames, fromRate, toRate) * 2);
    upsample(in.data(), frames, fromRate, toRate, 0, out.size() / 2, out.data(), 1.0f);
    return out;
}

} // namespace sound
