// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SVG drawings, read and drawn by a module of their own (libsonorijn-svg.so,
// linked against Qt SVG). Loading Qt SVG before the first window cost some
// 570 symbol lookups and its pages, and nothing on the splash needs it: its
// logo was drawn when the program was built (tools/voorteken.cpp). The module
// is opened once the splash is on view.
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QThread;

namespace svgbeeld {

// One drawing, read and checked.
class Tekening {
  public:
    virtual ~Tekening() = default;
    // The size the file declares.
    virtual QSize defaultSize() const = 0;
    // Draws the whole drawing over `r`.
    virtual void render(QPainter* p, const QRectF& r) = 0;
    // The thread that draws it from now on (it was read on another one).
    virtual void verhuis(QThread* naar) = 0;
};

// Reads the SVG file at `path`; null when it is not a valid SVG, or when the
// module cannot be opened (said once in the log). Any thread; the first call
// opens the module.
std::shared_ptr<Tekening> lees(const QString& path);

// Opens the module on a thread of its own, so that the first drawing after
// the splash does not wait for it. Returns at once.
void laadVooruit();

} // namespace svgbeeld

// The module's one entry point: the drawing, or null for a file that is no valid SVG.
extern "C" {
using LeesSvg = svgbeeld::Tekening* (*)(const QString& path);
svgbeeld::Tekening* sonorijn_lees_svg(const QString& path);
}
