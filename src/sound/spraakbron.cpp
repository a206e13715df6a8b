// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/spraakbron.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace sound {

bool SpraakBron::schrijf(const float* stereo, int frames, std::uint32_t beurt) {
    const std::uint32_t w = m_schrijf.load(std::memory_order_relaxed);
    if (w - m_lees.load(std::memory_order_acquire) >= kBlokken)
        return false;
    Blok& b = m_ring[w % kBlokken];
    b.frames = std::min(frames, kBlokFrames);
    b.beurt = beurt;
    std::memcpy(b.data.data(), stereo, sizeof(float) * 2 * b.frames);
    m_schrijf.store(w + 1, std::memory_order_release);
    return true;
}

bool SpraakBron::heeftWachtend() const {
    const std::uint32_t nu = beurt();
    for (std::uint32_t r = m_lees.load(std::memory_order_acquire),
                       w = m_schrijf.load(std::memory_order_acquire);
         r != w; ++r)
        if (m_ring[r % kBlokken].beurt == nu)
            return true;
    return false;
}

bool SpraakBron::busy() const {
    return m_bezig.load(std::memory_order_acquire) || heeftWachtend();
}

bool SpraakBron::render(float* stereo, int frames) {
    const std::uint32_t nu = beurt();
    if (nu != m_laatsteBeurt) {
        // Speech cut off mid-word would click: its last sample is faded out.
        m_uitfaden = m_staart[0] != 0.0f || m_staart[1] != 0.0f;
        m_laatsteBeurt = nu;
        m_gespeeld.store(0, std::memory_order_relaxed);
        m_eersteKlank.store(0, std::memory_order_release);
    }
    bool iets = false;
    int gedaan = 0;
    std::uint32_t r = m_lees.load(std::memory_order_relaxed);
    const std::uint32_t w = m_schrijf.load(std::memory_order_acquire);
    while (gedaan < frames && r != w) {
        const Blok& b = m_ring[r % kBlokken];
        if (b.beurt != nu) { // a block of speech that was stopped
            m_positie = 0;
            m_lees.store(++r, std::memory_order_release);
            continue;
        }
        if (!iets) {
            std::memset(stereo, 0, sizeof(float) * 2 * frames);
            iets = true;
        }
        const int n = std::min(frames - gedaan, b.frames - m_positie);
        std::memcpy(stereo + 2 * gedaan, b.data.data() + 2 * m_positie, sizeof(float) * 2 * n);
        gedaan += n;
        m_positie += n;
        if (m_positie >= b.frames) {
            m_positie = 0;
            m_lees.store(++r, std::memory_order_release);
        }
    }
    if (m_uitfaden) {
        if (!iets)
            std::memset(stereo, 0, sizeof(float) * 2 * frames);
        const int n = std::min(frames, kUitfaden);
        for (int f = 0; f < n; ++f) {
            const float g = 1.0f - float(f + 1) / float(kUitfaden);
            stereo[2 * f] += m_staart[0] * g;
            stereo[2 * f + 1] += m_staart[1] * g;
        }
        m_uitfaden = false;
        m_staart[0] = m_staart[1] = 0.0f;
        if (!iets) {
            // Only the fade: nothing of this turn counts as sounded yet.
            return true;
        }
    }
    if (iets) {
        m_staart[0] = stereo[2 * (frames - 1)];
        m_staart[1] = stereo[2 * (frames - 1) + 1];
    }
    if (iets && m_gespeeld.fetch_add(gedaan, std::memory_order_relaxed) == 0)
        m_eersteKlank.store(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count(),
                            std::memory_order_release);
    return iets;
}

} // namespace sound
