// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the benchmarks share.
#include "app/dialogs.h"
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QString>
#include <QTemporaryFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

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

// Counts paint events of the windows and controls it filters.
struct Verfteller : QObject {
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            ++n;
        return false;
    }
};

// A left click at the centre of a control, delivered at once.
inline void klikOp(QWidget* w) {
    const QPointF p = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Before QApplication exists: an offscreen display of the given size, through
// a temporary config file that must outlive the application. With
// `onlyIfUnset`, a platform chosen by the caller's environment is kept.
inline void offscreenScherm(QTemporaryFile& cfg, int breedte, int hoogte, bool onlyIfUnset = false) {
    if (onlyIfUnset && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    cfg.open();
    cfg.write(QStringLiteral("{\"screens\":[{\"name\":\"s1\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                             "\"logicalDpi\":96,\"dpr\":1}]}")
                  .arg(breedte)
                  .arg(hoogte)
                  .toUtf8());
    cfg.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + cfg.fileName()).toUtf8());
}

} // namespace benchkit
