// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/svg.h"

#include "app/modules.h"

#include <QDebug>

#include <future>

namespace svgbeeld {

namespace {
LeesSvg module() {
    // Opened once, by whichever thread asks first; the others wait for it.
    static const LeesSvg lees = [] {
        QString fout;
        auto f = reinterpret_cast<LeesSvg>(
            modules::open(QStringLiteral("libsonorijn-svg.so"), "sonorijn_lees_svg", &fout));
        if (!f) {
            const QString bibliotheek = modules::ontbrekendeBibliotheek(fout);
            qWarning().noquote()
                << "pictures:"
                << (!bibliotheek.isEmpty()
                        ? QStringLiteral("the library %1 cannot be opened; no SVG drawings").arg(bibliotheek)
                    : fout.isEmpty()
                        ? QStringLiteral("the SVG module (sonorijn-svg) is not installed; no SVG drawings")
                        : QStringLiteral("the SVG module cannot be opened (%1); no SVG drawings").arg(fout));
        }
        return f;
    }();
    return lees;
}
} // namespace

std::shared_ptr<Tekening> lees(const QString& path) {
    const LeesSvg f = module();
    return std::shared_ptr<Tekening>(f ? f(path) : nullptr);
}

void laadVooruit() {
    // Waited for at exit, so that the module is never half open when the program ends.
    static const std::future<void> bezig = std::async(std::launch::async, [] { module(); });
}

} // namespace svgbeeld
