// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The third voice of the mixer: speech made on the speech thread, handed to
// the audio thread in blocks through a ring that needs no lock. While it
// sounds, the output turns the other voices down by 12 dB.
#include "sound/audiooutput.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace sound {

class SpraakBron : public Source {
  public:
    static constexpr int kBlokFrames = 2048;
    static constexpr int kBlokken = 96;   // about 4 s of speech ahead of the output
    static constexpr int kUitfaden = 240; // 5 ms

    // Speech thread: a block of stereo frames (at most kBlokFrames) of speech
    // number `beurt`. Returns false when the ring is full (try again shortly).
    bool schrijf(const float* stereo, int frames, std::uint32_t beurt);
    // Any thread: from now on only speech of `beurt` sounds; older blocks are dropped.
    void zetBeurt(std::uint32_t beurt) { m_beurt.store(beurt, std::memory_order_release); }
    std::uint32_t beurt() const { return m_beurt.load(std::memory_order_acquire); }
    // Speech thread: more is coming for the current turn (keeps the source busy between sentences).
    void zetBezig(bool b) { m_bezig.store(b, std::memory_order_release); }
    // Frames of speech that went to the output since the last zetBeurt (tests, measurements).
    long long gespeeld() const { return m_gespeeld.load(std::memory_order_relaxed); }
    // When the current turn's first frames went to the output (steady clock, ns); 0 before.
    std::int64_t eersteKlankNs() const { return m_eersteKlank.load(std::memory_order_acquire); }
    // True while blocks of the current turn wait to sound.
    bool heeftWachtend() const;

    // Audio thread (and the worker, for busy()).
    bool render(float* stereo, int frames) TS_REQUIRES(mixLock) override;
    float gain() const override { return 1.0f; }
    bool busy() const TS_REQUIRES(mixLock) override;
    bool ducks() const override { return true; }

  private:
    struct Blok {
        std::array<float, kBlokFrames * 2> data;
        int frames = 0;
        std::uint32_t beurt = 0;
    };
    std::array<Blok, kBlokken> m_ring;
    std::atomic<std::uint32_t> m_schrijf{0}; // blocks written (speech thread)
    std::atomic<std::uint32_t> m_lees{0};    // blocks read (audio thread)
    int m_positie = 0;                       // frames used of the block at m_lees (audio thread)
    std::atomic<std::uint32_t> m_beurt{0};
    std::atomic<bool> m_bezig{false};
    std::atomic<long long> m_gespeeld{0};
    std::atomic<std::int64_t> m_eersteKlank{0};
    std::uint32_t m_laatsteBeurt = 0; // audio thread: turn of the last block played
    float m_staart[2] = {0, 0};       // audio thread: the last frame it gave, faded out when cut off
    bool m_uitfaden = false;
};

} // namespace sound
