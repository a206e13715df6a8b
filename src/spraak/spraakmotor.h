// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech engine behind the "Lees voor" button, in a module of its own
// (libsonorijn-spraak.so) that is opened once the splash is on view: the
// speech library brings some thirty libraries the rest of the program does not
// need, and without it the program simply does not read aloud.
#include <cstdint>
#include <vector>

class SpraakMotor {
  public:
    virtual ~SpraakMotor() = default;
    // Samples per second of what zeg() delivers (mono).
    virtual int sampleRate() const = 0;
    // Synthesises one sentence (UTF-8; text between [[ ]] is phonemes) and
    // hands the samples over in pieces as they are made; `deel` returns false
    // to stop. Returns false when the engine failed.
    using Deel = bool (*)(const std::int16_t* samples, int count, void* context);
    virtual bool zeg(const char* utf8, Deel deel, void* context) = 0;
};

// The module's one entry point. Returns null and a reason (Dutch-free, for
// the log) in `waarom` when the library or its Dutch voice is missing.
extern "C" {
using MaakSpraakMotor = SpraakMotor* (*)(char* waarom, int waaromLengte);
SpraakMotor* sonorijn_maak_spraakmotor(char* waarom, int waaromLengte);
}
