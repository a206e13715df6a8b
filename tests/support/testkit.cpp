// SPDX-License-Identifier: GPL-3.0-or-later
#include "testkit.h"
#include "app/widgets.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace testkit {

FakeDialogs& reset() {
    static FakeDialogs fake;
    fake = FakeDialogs{};
    setDialogs(&fake);
    ScreenHost::instance().reset();
    // A child's click comes well after the screen appeared. Tests of the
    // quiet time after a screen appears set a clock of their own.
    ScreenHost::instance().setKlok(ScreenHost::vlotteKlok());
    shared() = SharedState{};
    flush();
    return fake;
}

void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Screen* scherm(ScreenId id) {
    return ScreenHost::instance().current(id);
}

bool klik(QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    flush();
    return true;
}

bool klik(ScreenId id, const QString& name) {
    return klik(control(id, name));
}

void tik(QTimer* t) {
    QVERIFY(t);
    QMetaObject::invokeMethod(t, "timeout");
    flush();
}

Screen* open(ScreenId id) {
    auto& host = ScreenHost::instance();
    host.loadHidden(ScreenId::frmStart);
    return host.open(id);
}

bool zichtbaar(ScreenId id) {
    Screen* s = scherm(id);
    return s && s->isVisible();
}

QString tekstVan(ScreenId id, const QString& name) {
    Screen* s = scherm(id);
    if (!s)
        return QStringLiteral("<geen scherm>");
    QObject* o = s->findChild<QObject*>(name);
    if (auto* c = qobject_cast<Caption*>(o))
        return c->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* l = qobject_cast<QLineEdit*>(o))
        return l->text();
    if (auto* t = qobject_cast<TextBox*>(o))
        return t->text();
    if (auto* st = qobject_cast<StateText*>(o))
        return st->text();
    return QStringLiteral("<geen control %1>").arg(name);
}

void naarStartscherm() {
    ScreenHost::instance().open(ScreenId::frmIntro);
    tik(control<QTimer>(ScreenId::frmIntro, QStringLiteral("Timer1")));
    QVERIFY(klik(ScreenId::frmInleiding, QStringLiteral("cmdEinde")));
    QVERIFY(zichtbaar(ScreenId::frmStart));
}

int elkScherm(const std::function<void(ScreenId, Screen*)>& doe) {
    auto& host = ScreenHost::instance();
    int geopend = 0;
    for (int i = 0; i < kScreenCount && !QTest::currentTestFailed(); ++i) {
        const ScreenId id = ScreenId(i);
        if (!host.isAvailable(id))
            continue;
        reset();
        if (id != ScreenId::frmStart && id != ScreenId::frmIntro)
            host.loadHidden(ScreenId::frmStart);
        Screen* s = host.open(id);
        if (!QTest::qVerify(s != nullptr, "host.open", qPrintable(screenName(id)), __FILE__, __LINE__))
            break;
        ++geopend;
        doe(id, s);
    }
    return geopend;
}

} // namespace testkit
