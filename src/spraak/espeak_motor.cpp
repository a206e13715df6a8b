// SPDX-License-Identifier: GPL-3.0-or-later
// The speech engine: espeak-ng with its Dutch voice, synthesising into memory
// (no audio device of its own, no files, no speech daemon).
#include "spraak/spraakmotor.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstring>

namespace {

struct Opdracht {
    SpraakMotor::Deel deel;
    void* context;
    bool gestopt;
};

int terugroep(short* samples, int count, espeak_EVENT* events) {
    auto* o = static_cast<Opdracht*>(events ? events->user_data : nullptr);
    if (!o || o->gestopt)
        return 1;
    if (samples && count > 0 && !o->deel(samples, count, o->context)) {
        o->gestopt = true;
        return 1;
    }
    return 0;
}

class EspeakMotor : public SpraakMotor {
  public:
    explicit EspeakMotor(int rate) : m_rate(rate) {}
    ~EspeakMotor() override { espeak_Terminate(); }
    int sampleRate() const override { return m_rate; }
    bool zeg(const char* utf8, Deel deel, void* context) override {
        Opdracht o{deel, context, false};
        const espeak_ERROR e = espeak_Synth(utf8, std::strlen(utf8) + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &o);
        return e == EE_OK;
    }

  private:
    int m_rate;
};

} // namespace

extern "C" SpraakMotor* sonorijn_maak_spraakmotor(char* waarom, int waaromLengte) {
    // Pieces of 40 ms: the first words sound while the rest of the sentence is made.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 40, nullptr, 0);
    if (rate <= 0) {
        std::snprintf(waarom, waaromLengte, "espeak-ng cannot start (no espeak-ng-data?)");
        return nullptr;
    }
    if (espeak_SetVoiceByName("nl") != EE_OK) {
        espeak_Terminate();
        std::snprintf(waarom, waaromLengte, "espeak-ng has no Dutch voice (nl)");
        return nullptr;
    }
    // A little slower than its default (175 words a minute) for children who read slowly.
    espeak_SetParameter(espeakRATE, 150, 0);
    espeak_SetSynthCallback(terugroep);
    return new EspeakMotor(rate);
}
