// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/midifile.h"
#include "sound/player.h"

#include <cstring>

namespace sound {

namespace {

quint32 bigEndian32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

} // namespace

bool looksLikeMidi(const QByteArray& data) {
    if (data.size() < 14 || !data.startsWith("MThd"))
        return false;
    const quint32 headerLength = bigEndian32(data.constData() + 4);
    if (headerLength < 6 || headerLength > quint32(data.size()))
        return false;
    const int tracks = (quint8(data[10]) << 8) | quint8(data[11]);
    const int division = (quint8(data[12]) << 8) | quint8(data[13]);
    if (tracks < 1 || division == 0)
        return false;
    qint64 pos = 8 + qint64(headerLength);
    while (pos + 8 <= data.size()) {
        const quint32 length = bigEndian32(data.constData() + pos + 4);
        if (std::memcmp(data.constData() + pos, "MTrk", 4) == 0 && pos + 8 + qint64(length) <= data.size())
            return true;
        pos += 8 + qint64(length);
    }
    return false;
}

namespace {

// A variable-length quantity of a MIDI file; false past the end.
bool readVarLen(const unsigned char*& p, const unsigned char* end, quint32& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (p >= end)
            return false;
        const unsigned char b = *p++;
        value = (value << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

} // namespace

// Each program change (with the bank selected before it) and, for notes before
// any program change, the channel's default (piano, or the standard kit on
// channel 10). Channels are followed per track, so a file that changes
// programs in one track and plays in another yields a few presets too many,
// never one too few.
std::set<std::pair<int, int>> midiPresets(const QByteArray& data) {
    std::set<std::pair<int, int>> presets;
    if (!looksLikeMidi(data))
        return presets;
    const auto* begin = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* end = begin + data.size();
    const auto* p = begin + 8 + bigEndian32(data.constData() + 4);
    while (p + 8 <= end) {
        const quint32 length = bigEndian32(reinterpret_cast<const char*>(p) + 4);
        const bool track = std::memcmp(p, "MTrk", 4) == 0;
        p += 8;
        const unsigned char* trackEnd = (quint64(end - p) < length) ? end : p + length;
        if (track) {
            int bank[16] = {}, program[16] = {};
            unsigned char status = 0;
            const unsigned char* q = p;
            quint32 n = 0;
            while (q < trackEnd && readVarLen(q, trackEnd, n) && q < trackEnd) {
                if (*q & 0x80)
                    status = *q++;
                if (status == 0xff || status == 0xf0 || status == 0xf7) {
                    if (status == 0xff && q++ >= trackEnd)
                        break;
                    if (!readVarLen(q, trackEnd, n) || quint64(trackEnd - q) < n)
                        break;
                    q += n;
                    status = 0; // running status ends with a meta or system event
                    continue;
                }
                if (status < 0x80)
                    break; // data without a status: the rest of the track is unreadable
                const int kind = status & 0xf0, channel = status & 0x0f;
                const int size = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (trackEnd - q < size)
                    break;
                const bool drums = channel == 9;
                if (kind == 0xb0 && q[0] == 0)
                    bank[channel] = q[1];
                else if (kind == 0xc0) {
                    program[channel] = q[0];
                    presets.emplace(drums ? 128 : bank[channel], q[0]);
                } else if (kind == 0x90 && q[1] > 0)
                    presets.emplace(drums ? 128 : bank[channel], program[channel]);
                q += size;
            }
        }
        p = trackEnd;
    }
    return presets;
}

} // namespace sound
