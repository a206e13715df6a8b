#pragma once
// Small pieces the benchmarks share.
#include "app/dialogs.h"
#include <QString>
#include <cstdio>
#include <ctime>

namespace benchkit {

// A monotonic clock shared by processes, in nanoseconds.
inline qint64 nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Message boxes that never wait: Yes/No answers No, OK boxes are printed.
class StilleDialogs : public Dialogs {
public:
    bool jaNee(QWidget*, const QString&, const QString&) override { return false; }
    void ok(QWidget*, const QString& t, const QString& m) override {
        std::fprintf(stderr, "[bericht] %s: %s\n", qPrintable(t), qPrintable(m));
    }
};

} // namespace benchkit
