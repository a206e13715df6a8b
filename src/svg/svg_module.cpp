// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG module (see app/svg.h): Qt SVG behind the program's one small interface.
#include "app/svg.h"

#include <QSvgRenderer>

namespace {

class QtTekening final : public svgbeeld::Tekening {
  public:
    explicit QtTekening(const QString& path) : m_renderer(path) {}
    bool isValid() const { return m_renderer.isValid(); }
    QSize defaultSize() const override { return m_renderer.defaultSize(); }
    void render(QPainter* p, const QRectF& r) override { m_renderer.render(p, r); }
    void verhuis(QThread* naar) override { m_renderer.moveToThread(naar); }

  private:
    QSvgRenderer m_renderer;
};

} // namespace

extern "C" Q_DECL_EXPORT svgbeeld::Tekening* sonorijn_lees_svg(const QString& path) {
    auto t = std::make_unique<QtTekening>(path);
    return t->isValid() ? t.release() : nullptr;
}
