// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/scoreregistry.h"
#include "app/screenhost.h"
#include <QLineEdit>

namespace ScoreRegistry {

namespace {
QLineEdit* vak(Screen* score, int slot) {
    return score ? score->findChild<QLineEdit*>(QStringLiteral("txt%1").arg(slot)) : nullptr;
}
} // namespace

void schrijf(int slot, const QString& tekst) {
    if (slot < 1 || slot > 18)
        return;
    auto& host = ScreenHost::instance();
    Screen* score = host.current(ScreenId::frmScore);
    if (!score)
        score = host.loadHidden(ScreenId::frmScore);
    if (QLineEdit* v = vak(score, slot))
        v->setText(tekst);
}

QString lees(int slot) {
    QLineEdit* v = vak(ScreenHost::instance().current(ScreenId::frmScore), slot);
    return v ? v->text() : QStringLiteral("0");
}

int maximum(int slot) {
    return slot == 6 ? 20 : 10;
}

} // namespace ScoreRegistry
