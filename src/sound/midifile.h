// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading MIDI files: just enough to check one and to know its instruments.
#include <QByteArray>

namespace sound {

// FluidSynth accepts any bytes and fails only while playing: true when the
// header is sound and at least one whole track follows.
bool looksLikeMidi(const QByteArray& data);

} // namespace sound
