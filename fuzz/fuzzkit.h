// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the fuzz targets share.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzkit {

// The readers take a path: each input is written to the same file in a
// folder of this process's own, under the given name.
inline QString alsBestand(const uint8_t* data, size_t size, const QString& naam) {
    static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/sonorijn-fuzz-XXXXXX"));
    const QString pad = map.filePath(naam);
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return pad;
}

// A broken rule is a crash the fuzzer keeps, with the input that caused it.
#define FUZZ_EIS(voorwaarde)                                                                                 \
    do {                                                                                                     \
        if (!(voorwaarde)) {                                                                                 \
            std::fprintf(stderr, "eis gebroken: %s (%s:%d)\n", #voorwaarde, __FILE__, __LINE__);             \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

} // namespace fuzzkit
